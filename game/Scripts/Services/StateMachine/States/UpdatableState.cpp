/*
 * Hooks the state's update into its machine on entry and takes it out on exit or release.
 */
#include "game/Scripts/Services/StateMachine/States/UpdatableState.h"

#include "game/Scripts/Services/StateMachine/StateMachine.h"

namespace game {

void UpdatableState::OnEnterState() {
    OnEnter.Invoke();
    if (_stateMachine) _stateMachine->AddActionOnUpdate({this, [this] { UpdateState(); }});
}

void UpdatableState::OnExitState() {
    ExitableState::OnExitState();
    if (_stateMachine) _stateMachine->RemoveActionOnUpdate({this, nullptr});
}

void UpdatableState::UpdateState() { OnUpdate.Invoke(); }

void UpdatableState::DeInitialize() {
    // Must precede the base call, which nulls _stateMachine; the registered callback captures a
    // raw this.
    if (_stateMachine) _stateMachine->RemoveActionOnUpdate({this, nullptr});
    OnUpdate.Clear();
    AssetState::DeInitialize();
}

} // namespace game
