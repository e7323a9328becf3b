#include "game/CustomInputSystem/VirtualDevices/VirtualDevicesInitializer.h"

#include "game/CustomInputSystem/VirtualDevices/MobileVirtualDevice.h"
#include "game/CustomInputSystem/VirtualDevices/MouseVirtualDevice.h"

namespace game {

void VirtualDevicesInitializer::Initialize() {
    // These two only register; the input system makes the devices that deliver input.
    MouseVirtualDevice mouse;
    MobileVirtualDevice mobile;
    mouse.Initialize();
    mobile.Initialize();
}

} // namespace game
