#pragma once

#include "engine/input/InputControlLayout.h"
#include "engine/input/InputValue.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class InputDevice;

// One control of a device (a key, a stick, a stick's axis), reading its value from the device's
// current state record. Owned by its device; lives as long as the device.
class InputControl {
public:
    // Built by the device from a layout item; `parent` is null for a top-level control.
    InputControl(InputDevice& device, InputControl* parent, const InputControlItem& item);

    const std::string& name() const { return _name; }
    const std::string& displayName() const { return _displayName; }
    // "/<device name>/stick/x".
    const std::string& path() const { return _path; }
    InputDevice& device() const { return *_device; }
    InputControl* parent() const { return _parent; }
    const std::vector<InputControl*>& children() const { return _children; }
    const std::vector<std::string>& usages() const { return _usages; }
    bool HasUsage(std::string_view usage) const;
    InputControlKind kind() const { return _kind; }
    FourCC format() const { return _format; }
    std::uint32_t offset() const { return _offset; }
    std::uint32_t bit() const { return _bit; }
    bool resetsEachFrame() const { return _resetsEachFrame; }
    // The direct child with this name (case-insensitive), or null.
    InputControl* GetChild(std::string_view name) const;

    // The value in the device's current state, parameters applied.
    InputValue ReadValue() const { return ReadValueFrom(CurrentState()); }
    // The value in another state record of the same layout.
    InputValue ReadValueFrom(const std::uint8_t* state) const;
    // The number of floats the value has (1 for buttons and axes, 2 for sticks).
    int dimensions() const;
    // True while a button-like value is at or above its press point.
    bool IsPressed() const;
    float pressPoint() const;

    // Writes `value` into `state` as raw storage (parameters are not inverted). Vectors write their
    // x and y children, a d-pad its four buttons; false for a container.
    bool WriteValueInto(std::uint8_t* state, const InputValue& value) const;
    // The bytes of the state record this control's storage covers.
    std::uint32_t StateBegin() const;
    std::uint32_t StateEnd() const;

    // Parses a parameter string of a layout item; false (with `error`) for an unknown parameter.
    bool SetParameters(std::string_view parameters, std::string& error);

private:
    friend class InputDevice;

    float ReadFloat(const std::uint8_t* state) const;
    const std::uint8_t* CurrentState() const;
    void AddChild(InputControl* child);

    InputDevice* _device = nullptr;
    InputControl* _parent = nullptr;
    std::vector<InputControl*> _children;
    std::string _name;
    std::string _displayName;
    std::string _path;
    std::vector<std::string> _usages;
    InputControlKind _kind = InputControlKind::Button;
    FourCC _format;
    std::uint32_t _offset = 0;
    std::uint32_t _bit = 0;
    bool _resetsEachFrame = false;
    bool _normalize = false;
    float _normalizeMin = 0.0f;
    float _normalizeMax = 1.0f;
    float _normalizeZero = 0.0f;
    bool _invert = false;
    bool _clamp = false;
    float _clampMin = 0.0f;
    float _clampMax = 1.0f;
    float _scaleFactor = 1.0f;
    float _pressPoint = -1.0f; // below 0: the system's default press point
    // Children a vector-like control reads, found once the device is built.
    InputControl* _x = nullptr;
    InputControl* _y = nullptr;
    InputControl* _up = nullptr;
    InputControl* _down = nullptr;
    InputControl* _left = nullptr;
    InputControl* _right = nullptr;
};

} // namespace engine
