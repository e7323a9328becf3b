#pragma once

#include "engine/input/FourCC.h"
#include "engine/input/InputControl.h"
#include "engine/input/InputControlLayout.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// What a device says about itself when it is added; layouts are chosen by its interface name.
struct InputDeviceDescription {
    std::string interfaceName; // "MobileVirtual", "SDL"
    std::string product;       // "Sample Product", the controller's name
};

// A device of the input system: a state record (the bytes its controls read) and its controls,
// built from a layout. The system owns every added device; holders keep raw pointers only while
// the device is added (InputSystem::deviceRemoved says when it goes).
class InputDevice {
public:
    InputDevice() = default;
    virtual ~InputDevice();
    InputDevice(const InputDevice&) = delete;
    InputDevice& operator=(const InputDevice&) = delete;

    // Unique among the devices of a run; 0 until added.
    int deviceId() const { return _deviceId; }
    // "Keyboard", "Gamepad2": the layout name, numbered from the second device of a layout on.
    const std::string& name() const { return _name; }
    const std::string& layout() const { return _layout; }
    const InputDeviceDescription& description() const { return _description; }
    // True when `layout` is this device's layout or one it derives from (case-insensitive).
    bool IsLayout(std::string_view layout) const;
    bool added() const { return _added; }

    const std::vector<InputControl*>& children() const { return _children; }
    const std::vector<std::unique_ptr<InputControl>>& allControls() const { return _controls; }
    // The control at a path below the device ("stick/x", case-insensitive), or null.
    InputControl* GetControl(std::string_view path) const;

    FourCC stateFormat() const { return _stateFormat; }
    std::uint32_t stateSize() const { return static_cast<std::uint32_t>(_state.size()); }
    // The state the controls read now.
    const std::uint8_t* currentState() const { return _state.data(); }
    // The state as it stood at the start of the current update.
    const std::uint8_t* previousState() const { return _previousState.data(); }
    // The time of the last state event applied (unscaled seconds).
    double lastUpdateTime() const { return _lastUpdateTime; }

protected:
    // The controls are built and the device is about to be added.
    virtual void FinishSetup() {}
    // The device became the current one of its kind (when it is added).
    virtual void MakeCurrent() {}
    // The device has been taken out of the system and is about to be destroyed.
    virtual void OnRemoved() {}

private:
    friend class InputSystem;

    // Makes the controls and a default state from `layout`; false (logged) for a broken layout.
    bool Build(const InputControlLayout& layout, const std::vector<std::string>& layoutChain);

    int _deviceId = 0;
    std::string _name;
    std::string _layout;
    std::vector<std::string> _layoutChain;
    InputDeviceDescription _description;
    bool _added = false;
    FourCC _stateFormat;
    std::vector<std::uint8_t> _state;
    std::vector<std::uint8_t> _previousState;
    std::vector<std::uint8_t> _pendingState; // the state once every queued event is applied
    std::vector<std::unique_ptr<InputControl>> _controls;
    std::vector<InputControl*> _children;
    std::vector<InputControl*> _resetControls;
    double _lastUpdateTime = 0.0;
};

// A device that runs work before every input update (queueing its own state, for example).
class IInputUpdateCallbackReceiver {
public:
    virtual ~IInputUpdateCallbackReceiver() = default;
    // Called once per input update, before queued events are applied.
    virtual void OnUpdate() = 0;
};

} // namespace engine
