/*
 * Finds the floating on-screen stick once, on waking, and then relays its direction through
 * JoyStickHandler every frame.
 */
#include "game/CustomInputSystem/VirtualDevices/FloatingStickForwarder.h"

#include "game/CustomInputSystem/VirtualDevices/JoyStickHandler.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace game {

void FloatingStickForwarder::Awake() {
    // The lookup is not repeated, so a stick added to the object later is not picked up.
    _joystick = engine::Ref<engine::FloatingOnScreenStick>(gameObject()->GetComponent<engine::FloatingOnScreenStick>());
    if (!_joystick) engine::Log::Warning("[FloatingStickForwarder] '{}' has no floating on-screen stick; nothing is forwarded", name());
}

void FloatingStickForwarder::Update() {
    const engine::FloatingOnScreenStick* stick = _joystick.Get();
    // Without a stick _value keeps the last direction.
    if (!stick) return;
    _value = stick->Direction();
    JoyStickHandler::RaiseAction(_value);
}

} // namespace game
