#pragma once

#include "game/Scripts/Services/StateMachine/States/ExitableState.h"

namespace game {

// A state without payload: entering it raises OnEnter.
class AssetState : public ExitableState, public virtual IState {
public:
    engine::Signal<> OnEnter;

    void DeInitialize() override;
    // Asks this state's machine to enter it.
    void Enter() override;
    virtual void OnEnterState();
};

} // namespace game
