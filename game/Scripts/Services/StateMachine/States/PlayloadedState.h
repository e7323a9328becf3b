#pragma once

#include "game/Scripts/Services/StateMachine/StateMachine.h"
#include "game/Scripts/Services/StateMachine/States/ExitableState.h"

#include "engine/log/Log.h"

namespace game {

// A state entered with a payload; entering raises OnEnter with it.
template <typename TPayload>
class PlayloadedState : public ExitableState, public IPayloadedState<TPayload> {
public:
    engine::Signal<TPayload> OnEnter;

    void DeInitialize() override {
        OnEnter.Clear();
        ExitableState::DeInitialize();
    }

    // Asks this state's machine to enter it with the payload.
    void Enter(TPayload payload) override {
        if (!_stateMachine) {
            engine::Log::Error("[PlayloadedState] {} is not bound to a state machine", name());
            return;
        }
        _stateMachine->EnterState(this, payload);
    }

    void OnEnterPayloadedState(TPayload payload) { OnEnter.Invoke(payload); }
};

class IntPayloadState : public PlayloadedState<int> {};

} // namespace game
