#pragma once

#include "engine/input/InputAction.h"
#include "engine/math/Vector3.h"

namespace game {

class VirtualDeviceUtils {
public:
    // Swipe values are whole steps of 127: the action's Vector2 with both components divided by
    // 127 (not clamped).
    static engine::Vector2 ClampVector2(const engine::InputAction::CallbackContext& context);
};

} // namespace game
