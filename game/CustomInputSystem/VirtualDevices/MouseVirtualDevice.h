#pragma once

#include "game/CustomInputSystem/VirtualDevices/MouseVirtualDeviceState.h"
#include "game/CustomInputSystem/VirtualDevices/ScreenVirtualDevice.h"

#include "engine/input/InputControlLayout.h"

namespace game {

// Swipes of the primary mouse button, as a device bindings address as <MouseVirtualDevice>/swipe.
// While any touch is on the screen the mouse is ignored.
class MouseVirtualDevice : public ScreenVirtualDevice<MouseVirtualDeviceState> {
public:
    static constexpr const char* LAYOUT_NAME = "MouseVirtualDevice";
    static constexpr const char* INTERFACE_NAME = "MouseVirtual";
    static constexpr const char* PRODUCT = "Mouse Virtual Device";

    static engine::InputControlLayout CreateLayout();

    engine::InputControl* swipe() const { return _swipe; }

protected:
    void RegisterDevice() override;
    void AddDevice() override;
    void OnFinishedSetup() override;
    void Update() override;

private:
    void HandleMouseInput();

    engine::InputControl* _swipe = nullptr;
};

} // namespace game
