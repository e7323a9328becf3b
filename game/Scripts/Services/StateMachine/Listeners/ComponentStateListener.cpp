/*
 * Passes a state's own signals on as the listener's events, and does nothing while no state is
 * set.
 */
#include "game/Scripts/Services/StateMachine/Listeners/ComponentStateListener.h"

#include "game/Scripts/Services/StateMachine/States/AssetState.h"

namespace game {

void ComponentStateListener::Subscribe() {
    if (!_exitableState) return;
    _exitToken = _exitableState->OnExit.Subscribe([this] { OnExitEvent.Invoke(); });
    // Exit comes with every ExitableState, but the enter signal used here belongs to AssetState;
    // for other kinds the enter token stays 0.
    if (auto* assetState = dynamic_cast<AssetState*>(_exitableState)) {
        _enterToken = assetState->OnEnter.Subscribe([this] { OnEnterEvent.Invoke(); });
    }
}

void ComponentStateListener::Unsubscribe() {
    if (!_exitableState) return;
    // Repeats the cast made in Subscribe, so the state must still be the one subscribed to.
    if (auto* assetState = dynamic_cast<AssetState*>(_exitableState)) assetState->OnEnter.Unsubscribe(_enterToken);
    _exitableState->OnExit.Unsubscribe(_exitToken);
    _enterToken = 0;
    _exitToken = 0;
}

} // namespace game
