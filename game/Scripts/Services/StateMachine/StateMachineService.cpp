/*
 * Owns the state machines and hands out plain pointers to them, which stay valid until the machine
 * is deleted or the service is destroyed. The machines all share the routine runner given to the
 * constructor. An id has to be created before it is fetched, and deleted before it can be used
 * again.
 */
#include "game/Scripts/Services/StateMachine/StateMachineService.h"

#include "game/WexoToolKit/Runtime/Core/WexoGamesLoger.h"
#include "game/Scripts/Infrastructure/IRoutineRunner.h"
#include "engine/di/DiContainer.h"

#include <stdexcept>

namespace game {

StateMachineService::StateMachineService(IRoutineRunner* routineRunner) : _routineRunner(routineRunner) {}

void StateMachineService::InitializeService(engine::DiContainer& container, engine::Transform*) {
    container.Bind<StateMachineService>().FromConstructor<IRoutineRunner*>().AsSingle().NonLazy();
}

void StateMachineService::CreateStateMachine(const std::string& id, StateTransitionHolder* transitionHolder) {
    if (_stateMachines.contains(id)) {
        WexoGamesLoger::DebugError("StateMachineService StateMachine with this id already exists");
        return;
    }
    // Built before the map is touched: if the constructor throws, no empty entry is left under the
    // id and a later attempt is not refused as a duplicate.
    auto machine = std::make_unique<StateMachine>(transitionHolder, _routineRunner, id);
    _stateMachines[id] = {std::move(machine), transitionHolder};
}

void StateMachineService::DeleteStateMachine(const std::string& id) {
    auto it = _stateMachines.find(id);
    if (it == _stateMachines.end()) {
        WexoGamesLoger::DebugError("StateMachineService StateMachine with this id: " + id + " does not exist");
        return;
    }
    // Must come before the erase, which destroys the machine: StateMachine has no destructor of
    // its own that would release the states bound to it.
    it->second.stateMachine->DeInitialize();
    _stateMachines.erase(it);
}

StateMachine* StateMachineService::GetStateMachine(const std::string& id) {
    auto it = _stateMachines.find(id);
    if (it == _stateMachines.end()) {
        const std::string text = "StateMachineService StateMachine with this id: " + id + " does not exist";
        WexoGamesLoger::DebugError(text);
        // Throws instead of returning null, so callers get a usable pointer or an exception.
        throw std::out_of_range(text);
    }
    return it->second.stateMachine.get();
}

} // namespace game
