/*
 * Tests a binding against a mask, which is itself an InputBinding whose empty fields match
 * anything.
 */
#include "engine/input/InputBinding.h"

#include "engine/input/InputParameters.h"

namespace engine {

bool InputBinding::HasGroup(std::string_view group) const {
    for (std::string_view own : InputParameters::Split(groups, ';')) {
        if (InputParameters::NameEquals(own, group)) return true;
    }
    return false;
}

// Ids must be equal to the letter, while the other compared fields go through NameEquals.
// Interactions, processors and the composite flags are not compared.
bool InputBinding::Matches(const InputBinding& mask) const {
    if (!mask.name.empty() && !InputParameters::NameEquals(mask.name, name)) return false;
    if (!mask.id.empty() && mask.id != id) return false;
    if (!mask.path.empty() && !InputParameters::NameEquals(mask.path, path)) return false;
    if (!mask.action.empty() && !InputParameters::NameEquals(mask.action, action)) return false;
    if (!mask.groups.empty()) {
        bool shared = false;
        // One common group is enough: the mask "Touch;Gamepad" accepts a binding in
        // "Keyboard&Mouse;Gamepad".
        for (std::string_view group : InputParameters::Split(mask.groups, ';')) shared = shared || HasGroup(group);
        if (!shared) return false;
    }
    return true;
}

InputBinding InputBinding::MaskByGroup(std::string group) {
    InputBinding mask;
    mask.groups = std::move(group);
    return mask;
}

} // namespace engine
