/*
 * Reads an on-screen stick each frame and relays its direction through JoyStickHandler.
 */
#include "game/CustomInputSystem/VirtualDevices/JoystickVIrtualDeviceListener.h"

#include "game/CustomInputSystem/VirtualDevices/JoyStickHandler.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace game {

void JoystickVIrtualDeviceListener::Awake() {
    // A component that is set but is not a stick fails the cast just as an unset one does, so both
    // fall back to this object's own stick.
    if (!dynamic_cast<IOnScreenStick*>(joystick.Get())) {
        joystick = dynamic_cast<engine::Component*>(gameObject()->GetComponent<IOnScreenStick>());
    }
    if (!joystick) engine::Log::Warning("[JoystickVIrtualDeviceListener] '{}' has no on-screen stick; nothing is forwarded", name());
}

void JoystickVIrtualDeviceListener::Update() {
    // The cast is repeated each frame because joystick is public and may be replaced after waking.
    const auto* stick = dynamic_cast<const IOnScreenStick*>(joystick.Get());
    if (!stick) return;
    _value = stick->Direction();
    JoyStickHandler::RaiseAction(_value);
}

} // namespace game
