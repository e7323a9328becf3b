#pragma once

#include "game/CustomInputSystem/VirtualDevices/IOnScreenStick.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

namespace game {

// Forwards its on-screen stick's direction to JoyStickHandler every frame, also at rest.
class JoystickVIrtualDeviceListener : public engine::Component {
public:
    // The stick to read (a component implementing IOnScreenStick); when left unset, the first
    // such component of this object.
    engine::Ref<engine::Component> joystick;

    // The direction forwarded last.
    const engine::Vector2& value() const { return _value; }

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Vector2 _value;
};

} // namespace game
