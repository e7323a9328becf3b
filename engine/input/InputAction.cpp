/*
 * Holds an action's value and reports its changes to listeners, while the owning map supplies the
 * bindings and the enabled state. Per-frame queries compare stored update numbers with
 * InputSystem's counter, so they lapse by themselves when the next update begins. Fire sends the
 * current value, which must therefore be set before it is called.
 */
#include "engine/input/InputAction.h"

#include "engine/input/InputActionMap.h"
#include "engine/input/InputParameters.h"
#include "engine/input/InputSystem.h"

namespace engine {

InputAction::InputAction(InputActionMap& map, std::string name, InputActionType type, std::string expectedControlType,
                         std::string id)
    : _map(&map), _name(std::move(name)), _id(std::move(id)), _type(type),
      _expectedControlType(std::move(expectedControlType)) {
    _value = InputValue::Zero(valueDimensions());
}

std::vector<const InputBinding*> InputAction::bindings() const {
    std::vector<const InputBinding*> own;
    const std::vector<InputBinding>& all = _map->bindings();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (InputParameters::NameEquals(all[i].action, _name)) {
            own.push_back(&all[i]);
            continue;
        }
        // Parts carry no action of their own in some descriptions; they belong to their composite's.
        if (all[i].isPartOfComposite && !own.empty() && own.back() == &all[i - 1]) own.push_back(&all[i]);
    }
    return own;
}

bool InputAction::SetProcessors(const std::string& processors, std::string& error) {
    // Parsed into a local list, so a failure leaves both the old text and the old processors in
    // place.
    InputProcessorList list;
    if (!InputProcessorList::Parse(processors, list, error)) return false;
    _processorsText = processors;
    _processorList = std::move(list);
    return true;
}

bool InputAction::enabled() const { return _map->enabled(); }

bool InputAction::WasPressedThisFrame() const { return _pressedUpdate == InputSystem::updateCount(); }
bool InputAction::WasReleasedThisFrame() const { return _releasedUpdate == InputSystem::updateCount(); }
bool InputAction::WasPerformedThisFrame() const { return _performedUpdate == InputSystem::updateCount(); }

void InputAction::NotePerformed() {
    const std::int64_t update = InputSystem::updateCount();
    // The first performance of an update replaces the old peak even if weaker; later ones must
    // exceed it. Magnitudes 0.3, 0.9, 0.5 in one update leave 0.9. The stamp below must come after
    // this test.
    if (_performedUpdate != update || _value.Magnitude() > _peakValue.Magnitude()) _peakValue = _value;
    _performedUpdate = update;
}

int InputAction::valueDimensions() const {
    const std::string& type = _expectedControlType;
    if (InputParameters::NameEquals(type, "Vector2") || InputParameters::NameEquals(type, "Stick") ||
        InputParameters::NameEquals(type, "Dpad")) {
        return 2;
    }
    if (InputParameters::NameEquals(type, "Vector3")) return 3;
    if (InputParameters::NameEquals(type, "Quaternion")) return 4;
    // Other type names, including an empty one, count as a single number.
    return 1;
}

void InputAction::Fire(InputActionPhase phase, InputControl* control) {
    CallbackContext context;
    context.action = this;
    context.phase = phase;
    context.control = control;
    context.value = _value;
    context.time = InputSystem::currentTime();
    // Only these three phases have a signal; Waiting and Disabled notify nobody.
    if (phase == InputActionPhase::Started) Started.Invoke(context);
    if (phase == InputActionPhase::Performed) Performed.Invoke(context);
    if (phase == InputActionPhase::Canceled) Canceled.Invoke(context);
}

} // namespace engine
