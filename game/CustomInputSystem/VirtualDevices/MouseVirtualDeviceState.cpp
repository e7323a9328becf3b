/*
 * Describes the mouse record to the input system as a single two-float control that starts at
 * offset 0.
 */
#include "game/CustomInputSystem/VirtualDevices/MouseVirtualDeviceState.h"

namespace game {

engine::InputControlLayout MouseVirtualDeviceState::Layout(const char* layoutName) {
    engine::InputControlLayout layout(layoutName, FORMAT, sizeof(MouseVirtualDeviceState));
    layout.AddVector2("swipe", 0).displayName = "Mouse Swipe";
    return layout;
}

} // namespace game
