#pragma once

#include "engine/input/InputProcessor.h"
#include "engine/input/InputValue.h"
#include "engine/signals/Signal.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class InputActionMap;
class InputControl;
struct InputBinding;

// How an action turns its controls into phases:
// - Value: started and performed when a bound control leaves its default, performed again on
//   every change, canceled when it returns to it. With several bound controls the most actuated
//   one drives the action; on a tie the one already driving keeps it.
// - Button: started when actuated, performed once it reaches the press point (0.5), canceled when
//   it falls back (to 0, or below the release point once performed).
// - PassThrough: performed on every change of any bound control, which then gives the value;
//   no started, and canceled only when disabled.
enum class InputActionType { Value, Button, PassThrough };

enum class InputActionPhase { Disabled, Waiting, Started, Performed, Canceled };

// One action of a map. Owned by its map. Values and phases change only inside
// InputSystem::Update (and when its map is enabled or disabled).
class InputAction {
public:
    // What a started, performed or canceled callback is told.
    struct CallbackContext {
        InputAction* action = nullptr;
        InputActionPhase phase = InputActionPhase::Waiting;
        InputControl* control = nullptr; // the control that drove the change (null when disabled)
        InputValue value;
        double time = 0.0;

        // The action's value at the callback (zero when canceled), as T.
        template <typename T>
        T ReadValue() const { return value.As<T>(); }
        bool started() const { return phase == InputActionPhase::Started; }
        bool performed() const { return phase == InputActionPhase::Performed; }
        bool canceled() const { return phase == InputActionPhase::Canceled; }
    };

    InputAction(InputActionMap& map, std::string name, InputActionType type, std::string expectedControlType = {},
                std::string id = {});

    const std::string& name() const { return _name; }
    const std::string& id() const { return _id; }
    InputActionType type() const { return _type; }
    const std::string& expectedControlType() const { return _expectedControlType; }
    const std::string& processors() const { return _processorsText; }
    const std::string& interactions() const { return _interactions; }
    bool initialStateCheck() const { return _initialStateCheck; }
    InputActionMap& actionMap() const { return *_map; }
    // The bindings of this action, in stored order (composite parts included).
    std::vector<const InputBinding*> bindings() const;

    // False (with `error`) for an unknown processor; the old processors stay.
    bool SetProcessors(const std::string& processors, std::string& error);
    void SetInteractions(std::string interactions) { _interactions = std::move(interactions); }
    void SetInitialStateCheck(bool check) { _initialStateCheck = check; }

    // True while its map is enabled.
    bool enabled() const;
    InputActionPhase phase() const { return _phase; }
    // The value now (zero while waiting, canceled or disabled), as T.
    template <typename T>
    T ReadValue() const { return _value.As<T>(); }
    const InputValue& value() const { return _value; }
    // The control driving the action, or null.
    InputControl* activeControl() const { return _activeControl; }

    // True while the driving actuation is at or above the press point.
    bool IsPressed() const { return _pressed; }
    // True when the actuation crossed the press point / fell below the release point in the
    // current update.
    bool WasPressedThisFrame() const;
    bool WasReleasedThisFrame() const;
    bool WasPerformedThisFrame() const;
    // The value of largest magnitude the action was performed with in this frame's update, as T
    // (zero when it was not performed): a tap that begins and ends within one frame still shows.
    template <typename T>
    T ReadPeakValueThisFrame() const {
        return WasPerformedThisFrame() ? _peakValue.As<T>() : InputValue{}.As<T>();
    }
    bool triggered() const { return WasPerformedThisFrame(); }

    Signal<const CallbackContext&> Started;
    Signal<const CallbackContext&> Performed;
    Signal<const CallbackContext&> Canceled;

private:
    friend class InputActionMap;

    int valueDimensions() const;
    void Fire(InputActionPhase phase, InputControl* control);
    // Stamps the performance with this update and keeps the strongest value of the update.
    void NotePerformed();

    InputActionMap* _map = nullptr;
    std::string _name;
    std::string _id;
    InputActionType _type = InputActionType::Value;
    std::string _expectedControlType;
    std::string _processorsText;
    InputProcessorList _processorList;
    std::string _interactions;
    bool _initialStateCheck = false;
    std::vector<int> _topBindings; // indices of its plain bindings and composites in the map

    InputActionPhase _phase = InputActionPhase::Disabled;
    InputValue _value;
    InputControl* _activeControl = nullptr;
    int _driver = -1;
    bool _pressed = false;
    bool _pendingInitialCheck = false;
    std::int64_t _pressedUpdate = -1;
    std::int64_t _releasedUpdate = -1;
    std::int64_t _performedUpdate = -1;
    InputValue _peakValue;
};

} // namespace engine
