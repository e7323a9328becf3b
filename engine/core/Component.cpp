#include "engine/core/Component.h"

#include "engine/async/RoutineScheduler.h"
#include "engine/log/Log.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

const std::string& Component::name() const {
    static const std::string NONE;
    return _gameObject ? _gameObject->name() : NONE;
}

void Component::SetEnabled(bool enabled) {
    if (enabled == _enabled) return;
    _enabled = enabled;
    if (_destroyed || !_gameObject || _gameObject->_awaitingWake || !_gameObject->activeInHierarchy()) return;
    World& world = World::Instance();
    if (enabled) {
        world.EnableComponent(this);
    } else {
        world.DisableComponent(this);
    }
}

void Component::InjectDependencies(DiContainer&) {}

RoutineHandle Component::StartRoutine(Routine routine) {
    // Enabled on an object active in the hierarchy; OnEnable need not have run yet (Awake may
    // start routines). In OnDisable after SetEnabled(false) or SetActive(false) this is false, so
    // no routine outlives its owner's disabling.
    const bool canRun = _enabled && !_destroyed && _gameObject && !_gameObject->_awaitingWake &&
                        _gameObject->activeInHierarchy();
    if (!canRun) {
        Log::Warning("[Component] Routine not started on '{}': the object is inactive or the component is disabled",
                     name());
        return {};
    }
    return RoutineScheduler::Start(std::move(routine), this);
}

void Component::StopRoutine(RoutineHandle handle) { RoutineScheduler::Stop(handle); }

void Component::StopAllRoutines() { RoutineScheduler::StopAllOwnedBy(this); }

} // namespace engine
