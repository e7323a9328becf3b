/*
 * Moves between the states of one transition asset and runs end-of-frame actions. A change is
 * first checked against the asset, then the current state raises its exit, and only then does the
 * target become current; raising the target's enter event is a separate step in EnterState. The
 * update actions share one routine on the routine runner, needed only while the action list is not
 * empty.
 */
#include "game/Scripts/Services/StateMachine/StateMachine.h"

#include "game/Scripts/Infrastructure/IRoutineRunner.h"
#include "game/Scripts/Services/StateMachine/StateTransitionHolder.h"
#include "game/Scripts/Services/StateMachine/States/AssetState.h"
#include "game/WexoToolKit/Runtime/Core/WexoGamesLoger.h"

#include <algorithm>

namespace game {

StateMachine::StateMachine(StateTransitionHolder* stateTransitionHolder, IRoutineRunner* routineRunner, std::string id)
    : ID(std::move(id)), _stateTransitionHolder(stateTransitionHolder), _routineRunner(routineRunner) {
    if (_stateTransitionHolder) _stateTransitionHolder->Initialize(this);
}

// Lets go of the states without raising an exit. With the holder gone ChangeState refuses every
// target, and GetState, which needs the holder, must not be called.
void StateMachine::DeInitialize() {
    if (_stateTransitionHolder) _stateTransitionHolder->DeInitialize();
    _stateTransitionHolder = nullptr;
    _routineRunner = nullptr;
}

void StateMachine::EnterState(AssetState* state) {
    ChangeState(state);
    state->OnEnterState();
}

void StateMachine::ChangeState(ExitableState* target) {
    if (!_stateTransitionHolder || !_stateTransitionHolder->CheckTransitions(_currentState, target)) {
        WexoGamesLoger::DebugError("Cannot enter state " + target->name());
        return;
    }
    if (target == _currentState) {
        WexoGamesLoger::DebugError("Cannot enter active state " + target->name());
        return;
    }
    // Set only for the length of the exit call, so that exit handlers can read both the state
    // being left, which is still current, and the one coming next. The first change has no current
    // state and raises no exit.
    _enteringState = target;
    if (_currentState) _currentState->OnExitState();
    _enteringState = nullptr;
    _currentState = target;
    WexoGamesLoger::DebugLog("ID:<color=blue>" + ID + " </color> Current state: <color=green>" + target->name() + "</color>");
}

void StateMachine::AddActionOnUpdate(StateUpdateAction action) {
    if (!action.call) return;
    // Tested before the push, so only the step from zero to one action starts the routine: with A
    // then B added, A starts it and B just joins the list.
    if (OnUpdate.empty() && _routineRunner) _updateRoutine = _routineRunner->StartRoutine(UpdateRoutine());
    OnUpdate.push_back(std::move(action));
}

void StateMachine::RemoveActionOnUpdate(const StateUpdateAction& action) {
    // Matches by owner because two std::function values cannot be compared. Each call removes one
    // action, the earliest that owner added.
    auto it = std::find_if(OnUpdate.begin(), OnUpdate.end(), [&](const StateUpdateAction& a) { return a.owner == action.owner; });
    if (it != OnUpdate.end()) OnUpdate.erase(it);
    if (OnUpdate.empty() && _updateRoutine.IsValid()) {
        if (_routineRunner) _routineRunner->StopRoutine(_updateRoutine);
        _updateRoutine = {};
    }
}

ExitableState* StateMachine::GetState(const std::string& name) const {
    return _stateTransitionHolder->GetState(name);
}

engine::Routine StateMachine::UpdateRoutine() {
    engine::WaitForEndOfFrame endOfFrame;
    while (true) {
        co_await endOfFrame;
        if (OnUpdate.empty()) continue;
        // A snapshot, reused every frame: an action may remove itself (or others) while the list runs.
        _updateSnapshot.assign(OnUpdate.begin(), OnUpdate.end());
        // An action added by one of these calls is not in the snapshot, so it first runs at the
        // end of a later frame.
        for (const StateUpdateAction& action : _updateSnapshot) action.call();
        _updateSnapshot.clear();
    }
}

} // namespace game
