/*
 * Entering goes through the bound machine, which receives this state as the argument; OnEnter is
 * raised separately by OnEnterState, and DeInitialize clears its handlers before unbinding.
 */
#include "game/Scripts/Services/StateMachine/States/AssetState.h"

#include "game/Scripts/Services/StateMachine/StateMachine.h"
#include "engine/log/Log.h"

namespace game {

void AssetState::DeInitialize() {
    OnEnter.Clear();
    ExitableState::DeInitialize();
}

void AssetState::Enter() {
    if (!_stateMachine) {
        engine::Log::Error("[AssetState] {} is not bound to a state machine", name());
        return;
    }
    _stateMachine->EnterState(this);
}

void AssetState::OnEnterState() { OnEnter.Invoke(); }

} // namespace game
