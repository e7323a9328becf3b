#pragma once

namespace game {

// A virtual device that registers itself with the input system when asked.
class IDeviceInitializeCallbackReceiver {
public:
    virtual ~IDeviceInitializeCallbackReceiver() = default;
    // Registers the device's layout and adds the device (once per run).
    virtual void Initialize() = 0;
};

} // namespace game
