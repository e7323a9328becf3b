#include "game/WexoToolKit/Runtime/Core/WexoGamesLoger.h"

namespace game {

void WexoGamesLoger::DebugLog(std::string_view) {}

void WexoGamesLoger::DebugError(std::string_view) {}

} // namespace game
