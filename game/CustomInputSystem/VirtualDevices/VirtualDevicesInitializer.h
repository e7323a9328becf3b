#pragma once

namespace game {

// Registers the two virtual devices; the game runs it once before the first scene loads.
class VirtualDevicesInitializer {
public:
    // Registers and adds MouseVirtualDevice, then MobileVirtualDevice; a second run adds no
    // second device.
    static void Initialize();
};

} // namespace game
