/*
 * Hands stick directions to the listeners of one signal shared by the whole process.
 */
#include "game/CustomInputSystem/VirtualDevices/JoyStickHandler.h"

namespace game {

void JoyStickHandler::RaiseAction(const engine::Vector2& direction) {
    if (OnMove.HasHandlers()) OnMove.Invoke(direction);
}

} // namespace game
