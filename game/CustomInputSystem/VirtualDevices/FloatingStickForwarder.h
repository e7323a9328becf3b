#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/ui/OnScreenStick.h"

namespace game {

// Forwards the floating on-screen stick on its own object to JoyStickHandler every frame, also at
// rest. The stick must be on the same object when this wakes; without one it warns and forwards
// nothing.
class FloatingStickForwarder : public engine::Component {
public:
    // The stick taken when this woke, or null.
    engine::FloatingOnScreenStick* joystick() const { return _joystick.Get(); }
    // The direction forwarded last ((0, 0) before the first frame).
    const engine::Vector2& value() const { return _value; }

protected:
    // Takes the stick of its own object.
    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::FloatingOnScreenStick> _joystick;
    engine::Vector2 _value;
};

} // namespace game
