#pragma once

#include "engine/math/Vector3.h"
#include "engine/signals/Signal.h"

namespace game {

// The relay between on-screen sticks and the mobile virtual device.
class JoyStickHandler {
public:
    // Raised with each stick direction (-1..1 per axis).
    static inline engine::Signal<const engine::Vector2&> OnMove;

    // Passes the direction to OnMove's handlers, if any.
    static void RaiseAction(const engine::Vector2& direction);
};

} // namespace game
