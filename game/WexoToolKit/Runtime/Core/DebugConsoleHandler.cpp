#include "game/WexoToolKit/Runtime/Core/DebugConsoleHandler.h"

namespace game {

DebugConsoleHandler& DebugConsoleHandler::Instance() {
    static DebugConsoleHandler instance;
    return instance;
}

} // namespace game
