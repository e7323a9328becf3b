/*
 * Turns the state of input devices into action phases and callbacks for one map. AddBinding checks
 * each binding and stores it in _bindings and _states, which share their indexes; ResolveBindings
 * then finds the controls while the map is enabled. A device change runs through Evaluate, which
 * compares fresh readings with the cached ones, and on to Process, which picks the strongest
 * binding, moves the phase and fires. Callbacks run in the middle of this and may disable the map,
 * so steps that continue after one check _enabled or the phase again. Actions and bindings can be
 * added only while the map is disabled.
 */
#include "engine/input/InputActionMap.h"

#include "engine/input/InputActionAsset.h"
#include "engine/input/InputControl.h"
#include "engine/input/InputControlPath.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputParameters.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"

#include <algorithm>

namespace engine {

namespace {

// Gives ControlsOf an empty list that outlives the call, since it returns a reference.
const std::vector<InputControl*> NO_CONTROLS;

// The phases that still owe a Canceled when the input stops or the map is disabled.
bool IsActive(InputActionPhase phase) {
    return phase == InputActionPhase::Started || phase == InputActionPhase::Performed;
}

std::string_view StripBraces(std::string_view id) {
    if (id.size() >= 2 && id.front() == '{' && id.back() == '}') return id.substr(1, id.size() - 2);
    return id;
}

} // namespace

InputActionMap::InputActionMap(std::string name, std::string id) : _name(std::move(name)), _id(std::move(id)) {}

// Runs before the members are destroyed, so Canceled callbacks still find the actions alive, and
// InputSystem is told to drop the map before it is gone.
InputActionMap::~InputActionMap() { Disable(); }

InputAction* InputActionMap::AddAction(std::string name, InputActionType type, std::string expectedControlType,
                                       std::string id) {
    // An enabled map fires callbacks while looping over _actionList; growing the list from one of
    // them would invalidate that loop.
    if (_enabled) {
        Log::Error("[InputActionMap] Cannot add action '{}' to '{}' while the map is enabled; disable it first", name, _name);
        return nullptr;
    }
    // FindAction compares ids too, so a name equal to another action's id also counts as taken.
    if (FindAction(name)) {
        Log::Error("[InputActionMap] Map '{}' already has an action named '{}'", _name, name);
        return nullptr;
    }
    _actions.push_back(std::make_unique<InputAction>(*this, std::move(name), type, std::move(expectedControlType),
                                                     std::move(id)));
    // _actions owns the objects and _actionList mirrors it in the same order. The raw pointers
    // survive growth because each action is allocated on its own.
    _actionList.push_back(_actions.back().get());
    return _actionList.back();
}

// Nothing is stored until all checks have passed, so a false result leaves the map as it was. The
// cause goes to the log.
bool InputActionMap::AddBinding(const InputBinding& binding) {
    if (_enabled) {
        Log::Error("[InputActionMap] Cannot add a binding to '{}' while the map is enabled; disable it first", _name);
        return false;
    }
    BindingState state;
    state.isComposite = binding.isComposite;
    state.isPart = binding.isPartOfComposite;
    std::string error;
    if (!InputProcessorList::Parse(binding.processors, state.processors, error)) {
        Log::Error("[InputActionMap] Map '{}', binding '{}': {}", _name, binding.path, error);
        return false;
    }
    if (state.isPart) {
        int composite = -1;
        // Walks back over sibling parts to their composite. With composite 0 and parts 1 and 2, a
        // new part 3 passes 2 and 1 and stops at 0. A plain binding in between ends the search, so
        // a part cannot attach across it.
        for (int i = static_cast<int>(_states.size()) - 1; i >= 0; --i) {
            if (_states[i].isComposite) {
                composite = i;
                break;
            }
            if (!_states[i].isPart) break;
        }
        if (composite < 0) {
            Log::Error("[InputActionMap] Map '{}': part '{}' ({}) has no composite before it", _name, binding.name, binding.path);
            return false;
        }
        // The order is fixed: ReadComposite reads slot 0 as up, 1 as down, 2 as left and 3 as
        // right.
        const char* slots[] = {"up", "down", "left", "right"};
        for (int slot = 0; slot < 4; ++slot) {
            if (InputParameters::NameEquals(binding.name, slots[slot])) state.partSlot = slot;
        }
        if (state.partSlot < 0) {
            Log::Error("[InputActionMap] Map '{}': a 2D Vector has no part named '{}'", _name, binding.name);
            return false;
        }
        state.composite = composite;
        // The current size is the index this part gets when it is pushed below.
        _states[composite].parts.push_back(static_cast<int>(_states.size()));
    } else {
        // Only plain bindings and composites need an action. A part feeds its composite, so its
        // own action field is not looked at.
        InputAction* action = FindAction(binding.action);
        if (!action) {
            Log::Error("[InputActionMap] Map '{}': binding '{}' names no action of the map ('{}')", _name, binding.path,
                       binding.action);
            return false;
        }
        state.action = static_cast<int>(std::find(_actionList.begin(), _actionList.end(), action) - _actionList.begin());
        if (state.isComposite) {
            std::string type;
            std::vector<InputParameter> parameters;
            // The path of a composite is no control path; it gives the kind of composite and its
            // optional mode.
            if (!InputParameters::ParseCall(binding.path, type, parameters, error)) {
                Log::Error("[InputActionMap] Map '{}', composite '{}': {}", _name, binding.path, error);
                return false;
            }
            if (!InputParameters::NameEquals(type, "2DVector") && !InputParameters::NameEquals(type, "Dpad")) {
                Log::Error("[InputActionMap] Map '{}': unknown composite '{}'", _name, type);
                return false;
            }
            state.compositeKind = CompositeKind::Vector2D;
            for (const InputParameter& parameter : parameters) {
                float mode = 0.0f;
                // The range is tested before the cast, so that a number such as 3 is refused
                // instead of becoming an undefined mode.
                if (!InputParameters::NameEquals(parameter.name, "mode") || !InputParameters::ToFloat(parameter, mode) ||
                    mode < 0.0f || mode > 2.0f) {
                    Log::Error("[InputActionMap] Map '{}': composite '{}' takes only mode=0, 1 or 2", _name, binding.path);
                    return false;
                }
                state.mode = static_cast<VectorMode>(static_cast<int>(mode));
            }
        }
        // Lists plain bindings and composites but not parts, so the loops over _topBindings count
        // a composite as a single source.
        action->_topBindings.push_back(static_cast<int>(_states.size()));
        state.cached = InputValue::Zero(action->valueDimensions());
    }
    // Both lists grow together; the code relies on one index fitting both.
    _bindings.push_back(binding);
    _states.push_back(std::move(state));
    return true;
}

InputAction* InputActionMap::FindAction(std::string_view nameOrId, bool errorIfMissing) const {
    const std::string_view id = StripBraces(nameOrId);
    for (InputAction* action : _actionList) {
        if (InputParameters::NameEquals(action->name(), nameOrId) || (!action->id().empty() && action->id() == id)) {
            return action;
        }
    }
    if (errorIfMissing) Log::Error("[InputActionMap] Cannot find action '{}' in map '{}'", nameOrId, _name);
    return nullptr;
}

const std::vector<InputControl*>& InputActionMap::ControlsOf(int bindingIndex) const {
    // An index out of range, such as the -1 of a failed search, gives an empty list.
    if (bindingIndex < 0 || bindingIndex >= static_cast<int>(_states.size())) return NO_CONTROLS;
    return _states[bindingIndex].controls;
}

bool InputActionMap::IncludesBinding(int index) const {
    // Composites pass because they have no controls of their own; the mask is applied to each part
    // instead.
    if (!_asset || !_asset->bindingMask() || _states[index].isComposite) return true;
    return _bindings[index].Matches(*_asset->bindingMask());
}

void InputActionMap::Enable() {
    if (_enabled) return;
    // Has to be set first, since ResolveBindings returns at once for a disabled map.
    _enabled = true;
    InputSystem::AddEnabledMap(this);
    for (BindingState& state : _states) {
        state.controls.clear();
        state.devices.clear();
    }
    // Comes before the phases are set to Waiting: ResolveBindings evaluates only actions that are
    // not Disabled, so actions still in that phase fire nothing here.
    ResolveBindings();
    for (InputAction* action : _actionList) {
        action->_phase = InputActionPhase::Waiting;
        action->_value = InputValue::Zero(action->valueDimensions());
        action->_driver = -1;
        action->_activeControl = nullptr;
        for (int index : action->_topBindings) {
            _states[index].cached = InputValue::Zero(action->valueDimensions());
            _states[index].magnitude = 0.0f;
        }
        // Decides what a control already held at this moment does. With the check, the cache stays
        // zero, so RunInitialStateChecks sees a held stick as a change and starts the action.
        // Without it, Baseline caches the present reading, and the action waits until that reading
        // changes.
        if (action->_initialStateCheck) {
            action->_pendingInitialCheck = true;
        } else {
            Baseline(*action);
        }
    }
}

void InputActionMap::Disable() {
    if (!_enabled) return;
    // Cleared before any callback runs, so that loops further up the call stack see it and stop.
    _enabled = false;
    InputSystem::RemoveEnabledMap(this);
    for (InputAction* action : _actionList) {
        // Noted before the reset; an action that was only Waiting gets no Canceled.
        const bool wasActive = IsActive(action->_phase);
        action->_value = InputValue::Zero(action->valueDimensions());
        action->_pendingInitialCheck = false;
        action->_pressed = false;
        action->_driver = -1;
        action->_activeControl = nullptr;
        if (wasActive) {
            action->_phase = InputActionPhase::Canceled;
            action->Fire(InputActionPhase::Canceled, nullptr);
        }
        action->_phase = InputActionPhase::Disabled;
    }
    // Drops the pointers to controls and devices, so a disabled map holds none that could outlive
    // their device.
    for (BindingState& state : _states) {
        state.controls.clear();
        state.devices.clear();
        state.control = nullptr;
    }
    // A callback may have enabled the map again; it then resolves afresh.
}

// Rebuilds the controls of all bindings from scratch, so it can be repeated after any change of
// mask or devices.
void InputActionMap::ResolveBindings() {
    if (!_enabled) return;
    // A set limited to some devices uses those of them that are still added.
    std::vector<InputDevice*> chosen;
    const std::vector<InputDevice*>* all = &InputSystem::devices();
    if (_asset && _asset->devices()) {
        for (InputDevice* device : *_asset->devices()) {
            // Compares pointers without following them, so a device that has since been removed is
            // just left out.
            if (std::find(all->begin(), all->end(), device) != all->end()) chosen.push_back(device);
        }
        all = &chosen;
    }
    const std::vector<InputDevice*>& devices = *all;
    for (BindingState& state : _states) {
        state.controls.clear();
        state.devices.clear();
        state.control = nullptr;
    }
    for (int i = 0; i < static_cast<int>(_states.size()); ++i) {
        BindingState& state = _states[i];
        // A binding shut out by the mask keeps an empty control list and therefore reads as zero.
        if (state.isComposite || !IncludesBinding(i)) continue;
        InputControlPath::Resolve(_bindings[i].path, devices, state.controls);
        for (InputControl* control : state.controls) {
            const InputDevice* device = &control->device();
            // A part's device is credited to its composite, because Evaluate filters by device on
            // top-level bindings only. Each device is listed once, even if all four parts sit on
            // one keyboard.
            std::vector<const InputDevice*>& own = state.isPart ? _states[state.composite].devices : state.devices;
            if (std::find(own.begin(), own.end(), device) == own.end()) own.push_back(device);
        }
    }
    for (InputAction* action : _actionList) {
        // The null device has all bindings read again. One that lost its controls now reads zero,
        // which can cancel its action.
        if (action->_phase != InputActionPhase::Disabled) Evaluate(*action, nullptr, false);
    }
}

// Caches the current readings without going through Process, so no phase changes and nothing
// fires. Evaluate later compares against them.
void InputActionMap::Baseline(InputAction& action) {
    for (int index : action._topBindings) {
        BindingState& state = _states[index];
        ReadBinding(index, action, state.cached, state.magnitude, state.control);
    }
}

void InputActionMap::RunInitialStateChecks() {
    for (InputAction* action : _actionList) {
        // A callback of the previous action may have disabled the map.
        if (!_enabled) return;
        if (!action->_pendingInitialCheck) continue;
        // Cleared before evaluating, so each Enable leads to one check at most.
        action->_pendingInitialCheck = false;
        Evaluate(*action, nullptr, false);
    }
}

void InputActionMap::OnDeviceStateChanged(const InputDevice& device) {
    for (InputAction* action : _actionList) {
        if (!_enabled) return;
        Evaluate(*action, &device, false);
    }
}

void InputActionMap::ReadComposite(const BindingState& state, InputValue& value, float& magnitude,
                                   InputControl*& control) const {
    float parts[4] = {0, 0, 0, 0};
    // Starts below zero so that a part at rest, with amount 0, still supplies a control to report.
    float strongest = -1.0f;
    control = nullptr;
    for (int partIndex : state.parts) {
        const BindingState& part = _states[partIndex];
        for (InputControl* partControl : part.controls) {
            InputValue raw = partControl->ReadValue();
            // Processors apply in two stages: the part's to each raw reading here, the composite's
            // to the finished vector below.
            part.processors.Apply(raw);
            float amount = raw.dimensions == 1 ? raw.x : raw.Magnitude();
            // Outside Analog mode a part is on or off: with a press point of 0.5, a reading of 0.6
            // counts as 1 and 0.4 as 0.
            if (state.mode != VectorMode::Analog) amount = amount >= partControl->pressPoint() ? 1.0f : 0.0f;
            // Controls on the same slot do not add up; two keys for "up" still give 1. Negative
            // amounts lose against the initial 0.
            parts[part.partSlot] = std::max(parts[part.partSlot], amount);
            if (amount > strongest) {
                strongest = amount;
                control = partControl;
            }
        }
    }
    // Opposite directions cancel out. Up and right together give (1, 1), which DigitalNormalized
    // shortens to about (0.71, 0.71), so diagonals are no stronger than straight directions.
    Vector2 vector{parts[3] - parts[2], parts[0] - parts[1]};
    if (state.mode == VectorMode::DigitalNormalized) vector = vector.Normalized();
    value = InputValue::FromVector2(vector);
    state.processors.Apply(value);
    magnitude = value.Magnitude();
}

void InputActionMap::ReadBinding(int index, const InputAction& action, InputValue& value, float& magnitude,
                                 InputControl*& control) const {
    const BindingState& state = _states[index];
    if (state.isComposite) {
        ReadComposite(state, value, magnitude, control);
        return;
    }
    value = InputValue::Zero(action.valueDimensions());
    magnitude = 0.0f;
    control = nullptr;
    for (InputControl* candidate : state.controls) {
        InputValue read = candidate->ReadValue();
        state.processors.Apply(read);
        const float amount = read.Magnitude();
        // The first control is taken even at magnitude 0, so a resolved binding reports a control
        // at rest. After that only a stronger one replaces it: of readings 0.3 and 0.8 the second
        // wins, and a tie keeps the earlier.
        if (!control || amount > magnitude) {
            value = read;
            magnitude = amount;
            control = candidate;
        }
    }
}

// Re-reads the action's bindings that use `device`, or all of them when it is null, and calls
// Process if a value changed. `force` calls it without a change, with -1 as the changed binding.
void InputActionMap::Evaluate(InputAction& action, const InputDevice* device, bool force) {
    bool changed = false;
    int lastChanged = -1;
    for (int index : action._topBindings) {
        BindingState& state = _states[index];
        // Skipped bindings keep their cached value and magnitude, and Process still weighs them
        // against the others.
        if (device && std::find(state.devices.begin(), state.devices.end(), device) == state.devices.end()) continue;
        InputValue value;
        float magnitude = 0.0f;
        InputControl* control = nullptr;
        ReadBinding(index, action, value, magnitude, control);
        // Stored even when the value is equal, since another control may now be the one that
        // supplies it.
        state.control = control;
        if (value == state.cached) continue;
        state.cached = value;
        state.magnitude = magnitude;
        changed = true;
        lastChanged = index;
    }
    if (changed || force) Process(action, lastChanged);
}

void InputActionMap::UpdatePress(InputAction& action, float actuation) {
    // Reads _activeControl, so Process sets that field before calling here.
    const float pressPoint = action._activeControl ? action._activeControl->pressPoint() : InputSystem::DEFAULT_PRESS_POINT;
    if (!action._pressed && actuation >= pressPoint) {
        action._pressed = true;
        action._pressedUpdate = InputSystem::updateCount();
    } else if (action._pressed && actuation < pressPoint * InputSystem::RELEASE_POINT_FACTOR) {
        action._pressed = false;
        action._releasedUpdate = InputSystem::updateCount();
    }
}

void InputActionMap::Process(InputAction& action, int changedBinding) {
    float strongest = 0.0f;
    int driver = -1;
    for (int index : action._topBindings) {
        // Strictly greater than 0 is needed, so the driver stays -1 when all bindings are at rest.
        if (_states[index].magnitude > strongest) {
            strongest = _states[index].magnitude;
            driver = index;
        }
    }
    // On a tie the present driver stays. If binding 2 drives at 1.0 and binding 0 also reaches
    // 1.0, the loop picks 0 and this line returns to 2, so the value does not jump.
    if (driver >= 0 && action._driver >= 0 && _states[action._driver].magnitude == strongest) driver = action._driver;

    // PassThrough does not weigh bindings against each other: the one that changed last in binding
    // order supplies the value, and even a return to zero is Performed, not Canceled.
    if (action._type == InputActionType::PassThrough) {
        if (changedBinding < 0) return;
        const BindingState& source = _states[changedBinding];
        action._value = source.cached;
        action._processorList.Apply(action._value);
        action._activeControl = source.control;
        action._driver = changedBinding;
        UpdatePress(action, strongest);
        action._phase = InputActionPhase::Performed;
        action.NotePerformed();
        action.Fire(InputActionPhase::Performed, source.control);
        return;
    }

    // This is the magnitude before the action's own processors, so they shape the value but not
    // when the action starts, presses or cancels.
    const float actuation = strongest;
    InputValue value = InputValue::Zero(action.valueDimensions());
    InputControl* control = nullptr;
    if (driver >= 0) {
        value = _states[driver].cached;
        action._processorList.Apply(value);
        control = _states[driver].control;
    }
    action._driver = driver;
    // At rest there is no control, and the previous one is kept: UpdatePress needs its press point
    // for the release, and cancel passes it to the callback.
    if (control) action._activeControl = control;
    UpdatePress(action, actuation);

    const auto cancel = [&] {
        action._value = InputValue::Zero(action.valueDimensions());
        action._driver = -1;
        action._phase = InputActionPhase::Canceled;
        action.Fire(InputActionPhase::Canceled, action._activeControl);
        // The callback may have disabled the map, which sets Disabled; only an untouched Canceled
        // goes back to Waiting.
        if (_enabled && action._phase == InputActionPhase::Canceled) action._phase = InputActionPhase::Waiting;
        action._activeControl = nullptr;
    };
    const auto perform = [&] {
        // Phase and bookkeeping are updated first, so a callback that queries the action sees it
        // as performed.
        action._phase = InputActionPhase::Performed;
        action.NotePerformed();
        action.Fire(InputActionPhase::Performed, control);
    };

    if (action._type == InputActionType::Value) {
        // For a Value action any actuation counts. Readings of 0.3, 0.6 and 0 give Started and
        // Performed, then Performed, then Canceled.
        if (actuation > 0.0f) {
            const bool fresh = action._phase == InputActionPhase::Waiting;
            // Must be compared before _value is overwritten. It is false when only a weaker
            // binding changed, and then nothing fires.
            const bool moved = !(value == action._value);
            action._value = value;
            if (fresh) {
                action._phase = InputActionPhase::Started;
                action.Fire(InputActionPhase::Started, control);
                if (_enabled && action._phase == InputActionPhase::Started) perform();
            } else if (moved && IsActive(action._phase)) {
                perform();
            }
        } else if (IsActive(action._phase)) {
            cancel();
        }
        return;
    }

    // Button.
    const float pressPoint = control ? control->pressPoint() : InputSystem::DEFAULT_PRESS_POINT;
    if (actuation > 0.0f) action._value = value;
    if (action._phase == InputActionPhase::Waiting && actuation > 0.0f) {
        action._phase = InputActionPhase::Started;
        action.Fire(InputActionPhase::Started, control);
        // Goes on only if the callback left the phase alone; a full press then reaches Performed
        // in the same pass.
        if (!_enabled || action._phase != InputActionPhase::Started) return;
    }
    // A Started button waits while actuation lies between 0 and the press point. Letting go from
    // there cancels it without a Performed.
    if (action._phase == InputActionPhase::Started) {
        if (actuation >= pressPoint) {
            perform();
        } else if (actuation <= 0.0f) {
            cancel();
        }
    } else if (action._phase == InputActionPhase::Performed && actuation < pressPoint * InputSystem::RELEASE_POINT_FACTOR) {
        // Uses the same lower release threshold as UpdatePress, so easing slightly below the press
        // point does not end the press.
        cancel();
    }
}

} // namespace engine
