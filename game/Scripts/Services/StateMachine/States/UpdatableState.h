#pragma once

#include "game/Scripts/Services/StateMachine/States/AssetState.h"

namespace game {

// A state updated once per frame, at the end of the frame, while it is current.
class UpdatableState : public AssetState, public IUpdatable {
public:
    engine::Signal<> OnUpdate;

    void Enter() override { AssetState::Enter(); }
    void DeInitialize() override;
    void OnExitState() override;
    void OnEnterState() override;
    // Raises OnUpdate.
    void UpdateState() override;
};

} // namespace game
