#pragma once

#include <string_view>
#include <vector>

namespace engine {

class InputControl;
class InputDevice;

// Control paths of bindings: "<Layout>/control/child" ("<Gamepad>/dpad/up"), "*" for any
// device, "{Usage}" for a control by usage ("*/{Submit}"), "*" inside names as a wildcard
// ("<Touchscreen>/touch*/press"), "/DeviceName/control" by device name. Names match without
// regard to case.
class InputControlPath {
public:
    // Appends every control of `devices` that `path` names, in device then control order.
    static void Resolve(std::string_view path, const std::vector<InputDevice*>& devices, std::vector<InputControl*>& out);
    // True when `path` names `control`.
    static bool Matches(std::string_view path, const InputControl& control);
    // Wildcard match of a name ("touch*" matches "touch3"), case-insensitive.
    static bool MatchesPattern(std::string_view pattern, std::string_view name);
};

} // namespace engine
