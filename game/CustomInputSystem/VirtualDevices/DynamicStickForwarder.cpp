/*
 * Passes the direction of a dynamic on-screen stick to JoyStickHandler every frame, also at rest.
 */
#include "game/CustomInputSystem/VirtualDevices/DynamicStickForwarder.h"

#include "game/CustomInputSystem/VirtualDevices/JoyStickHandler.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace game {

void DynamicStickForwarder::Awake() {
    if (auto* own = gameObject()->GetComponent<engine::DynamicOnScreenStick>()) {
        // A stick on the same object replaces one set before; the earlier reference counts only
        // when the object has none.
        joystick = engine::Ref<engine::DynamicOnScreenStick>(own);
        return;
    }
    engine::Log::Warning("[DynamicStickForwarder] '{}' has no dynamic on-screen stick of its own; {}", name(),
                         joystick ? "the one set before is forwarded" : "nothing is forwarded");
}

void DynamicStickForwarder::Update() {
    const engine::DynamicOnScreenStick* stick = joystick.Get();
    // Without a stick nothing is raised and _value keeps the last direction.
    if (!stick) return;
    _value = stick->Direction();
    JoyStickHandler::RaiseAction(_value);
}

} // namespace game
