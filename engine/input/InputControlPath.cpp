/*
 * Finds the controls that a binding path names. Resolve splits the path at its slashes, tests the
 * first component against each device and hands the rest to Collect, which descends one level of
 * children per component. Matches answers the reverse question by running Resolve on the control's
 * own device. Nothing is cached, so each call walks the control tree again.
 */
#include "engine/input/InputControlPath.h"

#include "engine/input/InputControl.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputParameters.h"

#include <cctype>

namespace engine {

namespace {

bool DeviceMatches(std::string_view component, bool byName, const InputDevice& device) {
    if (byName) return InputControlPath::MatchesPattern(component, device.name());
    if (component == "*") return true;
    if (component.size() >= 2 && component.front() == '<' && component.back() == '>') {
        return device.IsLayout(component.substr(1, component.size() - 2));
    }
    return false; // device usages ("<XRController>{RightHand}") name no device here
}

bool ControlMatches(std::string_view component, const InputControl& control) {
    if (component.size() >= 2 && component.front() == '{' && component.back() == '}') {
        return control.HasUsage(component.substr(1, component.size() - 2));
    }
    return InputControlPath::MatchesPattern(component, control.name());
}

void Collect(const std::vector<std::string_view>& components, std::size_t index,
             const std::vector<InputControl*>& level, std::vector<InputControl*>& out) {
    for (InputControl* control : level) {
        if (!ControlMatches(components[index], *control)) continue;
        if (index + 1 == components.size()) {
            out.push_back(control);
        } else {
            Collect(components, index + 1, control->children(), out);
        }
    }
}

} // namespace

// After a mismatch the last '*' takes one more character and matching resumes behind it. For
// "a*bc" and "abbc", the star first takes nothing, 'c' fails against the second 'b', then the star
// takes the first 'b' and the rest fits. Earlier stars need no retry.
bool InputControlPath::MatchesPattern(std::string_view pattern, std::string_view name) {
    // Iterative glob with backtracking on the last '*'.
    std::size_t p = 0;
    std::size_t n = 0;
    std::size_t star = std::string_view::npos;
    std::size_t mark = 0;
    const auto same = [](char a, char b) {
        // std::tolower is undefined for negative values, which a plain char can hold, hence the
        // casts.
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    };
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            mark = n;
        } else if (p < pattern.size() && same(pattern[p], name[n])) {
            ++p;
            ++n;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            n = ++mark;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // Leftover pattern text other than stars means the name was too short: "touch*" matches
    // "touch", "touch3" does not.
    return p == pattern.size();
}

void InputControlPath::Resolve(std::string_view path, const std::vector<InputDevice*>& devices,
                               std::vector<InputControl*>& out) {
    // Has to be read from the whole path, because Split drops the empty item before a leading
    // slash.
    const bool byName = !path.empty() && path.front() == '/';
    const std::vector<std::string_view> components = InputParameters::Split(path, '/');
    // A device without a control part names no control.
    if (components.size() < 2) return;
    for (InputDevice* device : devices) {
        if (!DeviceMatches(components[0], byName, *device)) continue;
        Collect(components, 1, device->children(), out);
    }
}

bool InputControlPath::Matches(std::string_view path, const InputControl& control) {
    std::vector<InputControl*> found;
    std::vector<InputDevice*> devices{&control.device()};
    Resolve(path, devices, found);
    for (InputControl* candidate : found) {
        if (candidate == &control) return true;
    }
    return false;
}

} // namespace engine
