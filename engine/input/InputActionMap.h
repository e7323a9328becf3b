#pragma once

#include "engine/input/InputAction.h"
#include "engine/input/InputBinding.h"
#include "engine/input/InputProcessor.h"
#include "engine/input/InputValue.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class InputActionAsset;
class InputControl;
class InputDevice;

// A named group of actions and their bindings, enabled and disabled as one. Owned by its asset
// (or by whoever made it). Bindings resolve to controls when the map is enabled and again
// whenever devices come or go.
class InputActionMap {
public:
    explicit InputActionMap(std::string name, std::string id = {});
    // Disables the map first (canceling actions in progress).
    ~InputActionMap();
    InputActionMap(const InputActionMap&) = delete;
    InputActionMap& operator=(const InputActionMap&) = delete;

    const std::string& name() const { return _name; }
    const std::string& id() const { return _id; }
    // The asset holding this map, or null.
    InputActionAsset* asset() const { return _asset; }

    // Adds an action; null (logged) when the name is taken or the map is enabled.
    InputAction* AddAction(std::string name, InputActionType type, std::string expectedControlType = {},
                           std::string id = {});
    // Adds a binding after the others; false (logged, binding dropped) for an unknown action,
    // processor or composite, or a part without a composite before it.
    bool AddBinding(const InputBinding& binding);

    const std::vector<InputAction*>& actions() const { return _actionList; }
    const std::vector<InputBinding>& bindings() const { return _bindings; }
    // The action named (case-insensitive) or with this id ("{id}" or bare), or null; with
    // `errorIfMissing` a miss is logged as an error.
    InputAction* FindAction(std::string_view nameOrId, bool errorIfMissing = false) const;
    // The controls a binding resolved to (empty while disabled).
    const std::vector<InputControl*>& ControlsOf(int bindingIndex) const;

    // Enables every action: phases go to waiting; actions that check their initial state read
    // their controls at the next update. Nothing when already enabled.
    void Enable();
    // Cancels actions in progress (their canceled callbacks run) and disables every action.
    void Disable();
    bool enabled() const { return _enabled; }

    // Called by the input system.
    void ResolveBindings();
    void OnDeviceStateChanged(const InputDevice& device);
    void RunInitialStateChecks();

private:
    friend class InputActionAsset;

    enum class CompositeKind { None, Vector2D };
    enum class VectorMode { DigitalNormalized = 0, Digital = 1, Analog = 2 };

    struct BindingState {
        int action = -1;            // index in _actions; -1 for a part (see composite)
        int composite = -1;         // for a part: the index of its composite binding
        bool isComposite = false;
        bool isPart = false;
        CompositeKind compositeKind = CompositeKind::None;
        VectorMode mode = VectorMode::DigitalNormalized;
        int partSlot = -1;          // 0 up, 1 down, 2 left, 3 right
        InputProcessorList processors;
        std::vector<int> parts;     // for a composite: its parts
        std::vector<InputControl*> controls;
        std::vector<const InputDevice*> devices; // devices this binding (or its parts) reads
        InputValue cached;
        float magnitude = 0.0f;
        InputControl* control = nullptr;
    };

    bool IncludesBinding(int index) const;
    void ReadBinding(int index, const InputAction& action, InputValue& value, float& magnitude,
                     InputControl*& control) const;
    void ReadComposite(const BindingState& state, InputValue& value, float& magnitude, InputControl*& control) const;
    // Re-reads the action's bindings (only those reading `device`, or all when null) and runs its
    // phases when any changed; `force` runs them even without a change.
    void Evaluate(InputAction& action, const InputDevice* device, bool force);
    void Process(InputAction& action, int changedBinding);
    void UpdatePress(InputAction& action, float actuation);
    void Baseline(InputAction& action);

    std::string _name;
    std::string _id;
    InputActionAsset* _asset = nullptr;
    std::vector<std::unique_ptr<InputAction>> _actions;
    std::vector<InputAction*> _actionList;
    std::vector<InputBinding> _bindings;
    std::vector<BindingState> _states;
    bool _enabled = false;
};

} // namespace engine
