/*
 * Two sources write the device's one shared state record: the joystick signal sets the stick
 * bytes, and the first touch goes through the base class's press and release handling to become a
 * swipe. Start-up subscribes to the signal before the record is reset, and the later setup step
 * looks up the built controls and sets the pointer options. The stick handler is static, so it
 * works on the record without needing a particular device object.
 */
#include "game/CustomInputSystem/VirtualDevices/MobileVirtualDevice.h"

#include "game/CustomInputSystem/VirtualDevices/JoyStickHandler.h"

#include "engine/input/InputSystem.h"
#include "engine/input/PointerPolling.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// (v + 1) / 2 of the byte range, rounded half to even.
std::uint8_t StickByte(float v) {
    // An input of -1 gives 0 and 1 gives 255; an exact 0 gives 127.5, which rounds to the even
    // 128, one above NEUTRAL.
    const float scaled = std::nearbyint((v + 1.0f) * 0.5f * 255.0f);
    return static_cast<std::uint8_t>(std::clamp(scaled, 0.0f, 255.0f));
}

} // namespace

engine::InputControlLayout MobileVirtualDevice::CreateLayout() { return MobileVirtualDeviceState::Layout(LAYOUT_NAME); }

void MobileVirtualDevice::OnJoystickValueChanged(const engine::Vector2& value) {
    _state = MobileVirtualDeviceState{};
    // The squared length is compared, so a push shorter than 0.1 counts as rest.
    if (value.SqrMagnitude() < 0.01f) {
        _state.x = NEUTRAL;
        _state.y = NEUTRAL;
        return;
    }
    _state.x = StickByte(value.x);
    _state.y = StickByte(value.y);
}

void MobileVirtualDevice::ResetToNeutral() {
    _state.x = NEUTRAL;
    _state.y = NEUTRAL;
}

void MobileVirtualDevice::OnInitializeStarted() {
    // Subscribed exactly once however often the devices are initialised.
    JoyStickHandler::OnMove.Unsubscribe(_joystickSubscription);
    _joystickSubscription = JoyStickHandler::OnMove.Subscribe(&MobileVirtualDevice::OnJoystickValueChanged);
    _state = MobileVirtualDeviceState{};
    ResetToNeutral();
}

void MobileVirtualDevice::RegisterDevice() {
    engine::InputSystem::RegisterLayout<MobileVirtualDevice>(INTERFACE_NAME);
}

void MobileVirtualDevice::AddDevice() {
    if (engine::InputSystem::GetDevice<MobileVirtualDevice>()) return;
    engine::InputSystem::AddDevice(engine::InputDeviceDescription{INTERFACE_NAME, PRODUCT});
}

void MobileVirtualDevice::OnInitializeFinished() { engine::InputSystem::Update(); }

void MobileVirtualDevice::OnFinishedSetup() {
    _stick = GetControl("stick");
    _swipe = GetControl("swipe");
    engine::PointerPolling::SetSimulateMouseWithTouches(true);
    engine::PointerPolling::SetMultiTouchEnabled(true);
    // Zero bytes mean -1 on both axes, not rest, so a record still at its zero defaults is moved
    // to the middle.
    if (_state.x == 0 && _state.y == 0) ResetToNeutral();
}

void MobileVirtualDevice::Update() { HandleTouchInput(); }

void MobileVirtualDevice::HandleTouchInput() {
    if (engine::PointerPolling::touchCount() == 0) return;
    const engine::Touch touch = engine::PointerPolling::GetTouch(0);
    if (touch.phase == engine::TouchPhase::Began) {
        OnMouseDown(touch.position);
    } else if (touch.phase == engine::TouchPhase::Ended && IsSwiping()) {
        OnMouseUp(touch.position);
    }
}

} // namespace game
