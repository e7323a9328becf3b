#pragma once

#include "engine/input/FourCC.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// What a control is and how its value is made.
enum class InputControlKind {
    Button,     // a float that counts as pressed from its press point (0.5) on
    Axis,       // a float
    Integer,    // an integer read as a float
    Vector2,    // (x, y) from its "x" and "y" children
    Stick,      // a Vector2 with "up", "down", "left" and "right" children
    Dpad,       // (right - left, up - down) from its four button children
    Vector3,    // three floats
    Quaternion, // four floats
    Container,  // holds children only (a touch)
};

// One control of a layout, placed in the device's state record.
struct InputControlItem {
    std::string name;            // path below the device: "stick" or "stick/x"
    InputControlKind kind = InputControlKind::Button;
    FourCC format = StateFormat::BIT;
    std::uint32_t offset = 0;    // byte offset in the state record
    std::uint32_t bit = 0;       // bit within the byte at `offset` (BIT only)
    // Value parameters, applied in this order: "normalize,normalizeMin=0,normalizeMax=1,
    // normalizeZero=0.5", "invert", "clamp=1,clampMin=0,clampMax=1", "scale,scaleFactor=2",
    // "pressPoint=0.5".
    std::string parameters;
    std::vector<std::string> usages; // matched by "{Usage}" in binding paths
    std::string displayName;
    double defaultState = 0.0;   // the raw value written into a new device's state
    bool resetsEachFrame = false; // deltas and scrolls: back to 0 at the start of every update
};

// The shape of a device kind: its state record and controls, and the layouts it derives from (so
// "<Pointer>" matches mice and touchscreens). Built in code; custom devices describe their state
// record with one.
class InputControlLayout {
public:
    InputControlLayout() = default;
    InputControlLayout(std::string name, FourCC stateFormat, std::uint32_t stateSize, std::vector<std::string> baseLayouts = {})
        : _name(std::move(name)), _baseLayouts(std::move(baseLayouts)), _stateFormat(stateFormat), _stateSize(stateSize) {}

    // Adds a control; parents come before their children ("stick" before "stick/x").
    InputControlItem& AddControl(InputControlItem item);
    InputControlItem& AddButton(std::string name, std::uint32_t offset, std::uint32_t bit, std::vector<std::string> usages = {});
    InputControlItem& AddAxis(std::string name, std::uint32_t offset, std::string parameters = {});
    // A float stick at `offset` (x) and `offset + 4` (y), with x, y, up, down, left and right.
    InputControlItem& AddStick(std::string name, std::uint32_t offset, std::vector<std::string> usages = {});
    // Two floats at `offset` with "x" and "y" children.
    InputControlItem& AddVector2(std::string name, std::uint32_t offset, std::vector<std::string> usages = {});
    // A direction pad of four bits (up, down, left, right) from `firstBit` of the byte at `offset` on.
    InputControlItem& AddDpad(std::string name, std::uint32_t offset, std::uint32_t firstBit);

    const std::string& name() const { return _name; }
    const std::vector<std::string>& baseLayouts() const { return _baseLayouts; }
    FourCC stateFormat() const { return _stateFormat; }
    std::uint32_t stateSize() const { return _stateSize; }
    const std::vector<InputControlItem>& controls() const { return _controls; }

private:
    // Adds a two-float control of `kind` at `offset` with its "x" and "y" axes; returns its index.
    std::size_t AddTwoAxisControl(const std::string& name, InputControlKind kind, std::uint32_t offset,
                                  std::vector<std::string> usages);

    std::string _name;
    std::vector<std::string> _baseLayouts;
    FourCC _stateFormat;
    std::uint32_t _stateSize = 0;
    std::vector<InputControlItem> _controls;
};

} // namespace engine
