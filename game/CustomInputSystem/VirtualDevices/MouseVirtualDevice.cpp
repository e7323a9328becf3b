/*
 * Polls the primary mouse button on each Update and passes its press and release positions to the
 * base class, which turns them into a swipe in the state record. A release counts only after a
 * press seen here.
 */
#include "game/CustomInputSystem/VirtualDevices/MouseVirtualDevice.h"

#include "engine/input/InputSystem.h"
#include "engine/input/PointerPolling.h"

namespace game {

engine::InputControlLayout MouseVirtualDevice::CreateLayout() { return MouseVirtualDeviceState::Layout(LAYOUT_NAME); }

void MouseVirtualDevice::RegisterDevice() { engine::InputSystem::RegisterLayout<MouseVirtualDevice>(INTERFACE_NAME); }

void MouseVirtualDevice::AddDevice() {
    if (engine::InputSystem::GetDevice<MouseVirtualDevice>()) return;
    engine::InputSystem::AddDevice(engine::InputDeviceDescription{INTERFACE_NAME, PRODUCT});
}

void MouseVirtualDevice::OnFinishedSetup() { _swipe = GetControl("swipe"); }

void MouseVirtualDevice::Update() { HandleMouseInput(); }

void MouseVirtualDevice::HandleMouseInput() {
    // MobileVirtualDevice turns on mouse simulation by touches, so without this check a finger
    // could be recorded as a swipe here too.
    if (engine::PointerPolling::touchCount() > 0) return;
    if (engine::PointerPolling::GetMouseButtonDown(0)) {
        OnMouseDown(engine::PointerPolling::mousePosition());
    } else if (engine::PointerPolling::GetMouseButtonUp(0) && IsSwiping()) {
        OnMouseUp(engine::PointerPolling::mousePosition());
    }
}

} // namespace game
