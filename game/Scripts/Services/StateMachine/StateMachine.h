#pragma once

#include "engine/async/Routine.h"
#include "engine/async/RoutineHandle.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

class AssetState;
class ExitableState;
class IRoutineRunner;
class StateTransitionHolder;

// One end-of-frame update action; actions are told apart by their owner.
struct StateUpdateAction {
    const void* owner = nullptr;
    std::function<void()> call;
};

// A named machine over the states its transition asset lists.
class StateMachine {
public:
    // Binds every listed state to this machine (throws StateInUseError when one is bound elsewhere).
    StateMachine(StateTransitionHolder* stateTransitionHolder, IRoutineRunner* routineRunner, std::string id);

    const std::string ID;
    std::vector<StateUpdateAction> OnUpdate;

    void DeInitialize();
    // Changes to the state (when allowed) and then raises its enter event in any case.
    void EnterState(AssetState* state);
    template <typename TState, typename TPayload>
    void EnterState(TState* state, TPayload payload) {
        ChangeState(state);
        state->OnEnterPayloadedState(payload);
    }
    // Exits the current state and makes the target current; refused (logged) when the target is
    // not listed or already current.
    void ChangeState(ExitableState* target);
    void AddActionOnUpdate(StateUpdateAction action);
    void RemoveActionOnUpdate(const StateUpdateAction& action);
    // The listed state with this name; throws std::out_of_range when none has it.
    ExitableState* GetState(const std::string& name) const;

    ExitableState* currentState() const { return _currentState; }
    // The state being entered while the current one raises its exit; null at any other time.
    ExitableState* enteringState() const { return _enteringState; }
    bool IsUpdateRoutineRunning() const { return _updateRoutine.IsValid(); }

private:
    engine::Routine UpdateRoutine();

    StateTransitionHolder* _stateTransitionHolder = nullptr;
    ExitableState* _currentState = nullptr;
    ExitableState* _enteringState = nullptr;
    IRoutineRunner* _routineRunner = nullptr;
    engine::RoutineHandle _updateRoutine;
    std::vector<StateUpdateAction> _updateSnapshot;
};

} // namespace game
