/*
 * Scales a recorded swipe back to unit steps, so (-127, 0) comes out as (-1, 0).
 */
#include "game/CustomInputSystem/VirtualDevices/VirtualDeviceUtils.h"

namespace game {

engine::Vector2 VirtualDeviceUtils::ClampVector2(const engine::InputAction::CallbackContext& context) {
    const engine::Vector2 value = context.ReadValue<engine::Vector2>();
    return {value.x / 127.0f, value.y / 127.0f};
}

} // namespace game
