/*
 * Adds a payload subscription to the base listener, which calls these overrides from its Start and
 * OnDestroy. The base part still handles exit.
 */
#pragma once

#include "game/Scripts/Services/StateMachine/Listeners/ComponentStateListener.h"
#include "game/Scripts/Services/StateMachine/States/PlayloadedState.h"

namespace game {

// A state listener that also hears the payload of its payload state: OnEnterEvent, then
// PayloadEntered with the payload.
template <typename TState, typename TPayload>
class PayloadedStateListener : public ComponentStateListener {
public:
    engine::Signal<TPayload> PayloadEntered;

protected:
    void Subscribe() override {
        ComponentStateListener::Subscribe();
        // When the state is not a TState, the payload part is skipped and only the base
        // subscriptions remain.
        if (auto* state = dynamic_cast<TState*>(_exitableState)) {
            _payloadToken = state->OnEnter.Subscribe([this](TPayload payload) {
                // The plain event goes first, so its handlers have finished before a payload
                // handler runs.
                OnEnterEvent.Invoke();
                PayloadEntered.Invoke(payload);
            });
        }
    }

    void Unsubscribe() override {
        ComponentStateListener::Unsubscribe();
        if (auto* state = dynamic_cast<TState*>(_exitableState)) state->OnEnter.Unsubscribe(_payloadToken);
        _payloadToken = 0;
    }

private:
    // Kept apart from the base tokens, which are private and belong to other signals.
    engine::SubscriptionToken _payloadToken = 0;
};

class IntStateListener : public PayloadedStateListener<IntPayloadState, int> {};

} // namespace game
