#pragma once

#include "engine/assets/Asset.h"
#include "engine/signals/Signal.h"
#include "game/Scripts/Services/StateMachine/States/IStates.h"

#include <stdexcept>

namespace game {

class StateMachine;

// Raised when a state asset is bound to a second machine.
class StateInUseError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// A state stored as a configuration asset; its name is the asset's name. It belongs to at most
// one machine at a time.
class ExitableState : public engine::Asset, public virtual IExitableState {
public:
    engine::Signal<> OnExit;

    // Binds the state to a machine; throws StateInUseError when another machine holds it.
    virtual void Initialize(StateMachine* machine);
    virtual void DeInitialize();
    // Raises OnExit.
    virtual void OnExitState();

    StateMachine* stateMachine() const { return _stateMachine; }

protected:
    StateMachine* _stateMachine = nullptr;
};

} // namespace game
