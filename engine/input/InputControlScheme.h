#pragma once

#include <string>
#include <vector>

namespace engine {

// A named set of devices a player may use, and the binding group its bindings carry.
struct InputControlScheme {
    struct DeviceRequirement {
        std::string controlPath; // "<Gamepad>"
        bool isOptional = false;
        bool isOR = false;
    };

    std::string name;
    std::string bindingGroup;
    std::vector<DeviceRequirement> deviceRequirements;
};

} // namespace engine
