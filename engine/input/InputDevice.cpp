/*
 * Turns a layout into a working device and answers lookups on it. Build creates the controls in
 * layout order, using GetControl on the part of the tree already made to find each parent, and
 * fills the state bytes with the defaults. _controls owns the controls, while _children and
 * _resetControls hold raw pointers to them, so the three must be cleared and rebuilt together.
 */
#include "engine/input/InputDevice.h"

#include "engine/input/InputParameters.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <cstring>

namespace engine {

InputDevice::~InputDevice() = default;

bool InputDevice::IsLayout(std::string_view layout) const {
    return std::any_of(_layoutChain.begin(), _layoutChain.end(),
                       [&](const std::string& own) { return InputParameters::NameEquals(own, layout); });
}

InputControl* InputDevice::GetControl(std::string_view path) const {
    InputControl* found = nullptr;
    const std::vector<InputControl*>* level = &_children;
    for (std::string_view part : InputParameters::Split(path, '/')) {
        // Without this reset, a missing child would yield the parent found one level up.
        found = nullptr;
        for (InputControl* control : *level) {
            if (InputParameters::NameEquals(control->name(), part)) {
                found = control;
                break;
            }
        }
        if (!found) return nullptr;
        // A leaf has an empty list, so a path that goes on below it ends in null.
        level = &found->children();
    }
    return found;
}

bool InputDevice::Build(const InputControlLayout& layout, const std::vector<std::string>& layoutChain) {
    _layout = layout.name();
    _layoutChain = layoutChain;
    _stateFormat = layout.stateFormat();
    _state.assign(layout.stateSize(), 0);
    _controls.clear();
    _children.clear();
    _resetControls.clear();
    for (const InputControlItem& item : layout.controls()) {
        InputControl* parent = nullptr;
        // The last slash separates parent from child: for "touch0/position/x" the parent is
        // "touch0/position". A name without a slash is a top-level control.
        const std::size_t slash = item.name.rfind('/');
        if (slash != std::string::npos) {
            parent = GetControl(std::string_view(item.name).substr(0, slash));
            if (!parent) {
                Log::Error("[InputDevice] Layout '{}': control '{}' comes before its parent", _layout, item.name);
                return false;
            }
        }
        auto control = std::make_unique<InputControl>(*this, parent, item);
        std::string error;
        if (!control->SetParameters(item.parameters, error)) {
            Log::Error("[InputDevice] Layout '{}': control '{}': {}", _layout, item.name, error);
            return false;
        }
        // Must come before the default is written, since that write goes into _state at the
        // control's place.
        if (control->StateEnd() > layout.stateSize()) {
            Log::Error("[InputDevice] Layout '{}': control '{}' lies outside the {}-byte state", _layout, item.name,
                       layout.stateSize());
            return false;
        }
        if (item.defaultState != 0.0) {
            InputValue raw = InputValue::FromFloat(static_cast<float>(item.defaultState));
            if (item.format == StateFormat::BYTE) {
                // A byte default is stored as the raw number, limited to what a byte holds: 127 is
                // stored as 127, 300 as 255.
                _state[item.offset] = static_cast<std::uint8_t>(std::clamp(item.defaultState, 0.0, 255.0));
            } else {
                control->WriteValueInto(_state.data(), raw);
            }
        }
        // Taken before ownership moves into _controls; the pointer stays valid when that vector
        // grows, as the control itself does not move.
        InputControl* raw = control.get();
        if (parent) {
            parent->AddChild(raw);
        } else {
            _children.push_back(raw);
        }
        if (raw->resetsEachFrame()) _resetControls.push_back(raw);
        _controls.push_back(std::move(control));
    }
    // All three records start out equal, so the defaults do not show up as a change between
    // previous and current state.
    _previousState = _state;
    _pendingState = _state;
    return true;
}

} // namespace engine
