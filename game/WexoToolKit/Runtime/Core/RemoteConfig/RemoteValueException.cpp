/*
 * Turns a failed read into one debug line and returns normally, so the caller must still supply a
 * value.
 */
#include "game/WexoToolKit/Runtime/Core/RemoteConfig/RemoteValueException.h"

#include "game/WexoToolKit/Runtime/Core/WexoGamesLoger.h"

namespace game {

void RemoteValueException::Show(const std::string& className, const std::exception& exception, const std::string& id) {
    WexoGamesLoger::DebugLog("[" + className + "] incorrect Id " + exception.what() + " id: " + id);
}

} // namespace game
