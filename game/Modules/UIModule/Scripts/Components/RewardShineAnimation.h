#pragma once

#include "game/Modules/UIModule/Scripts/Components/IAnimationPlayer.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class ShineEffect;
}

namespace game {

// Sweeps a shine over a reward: Play runs the shine effect (one sweep of _durationShine seconds
// every _repeatTimeShine seconds); Stop stops the effect's routines and puts its band back at 0.
// The shine effect is taken from the object when unset.
class RewardShineAnimation : public engine::Component, public IAnimationPlayer {
public:
    void Play() override;
    void Stop() override;

protected:
    void Awake() override;
    bool WantsUpdate() const override { return false; }

private:
    // Seconds of one sweep (at least 0).
    float _durationShine = 1.0f;
    // Seconds between sweeps (at least 0).
    float _repeatTimeShine = 1.0f;
    engine::Ref<engine::ShineEffect> _shineEffect;
};

} // namespace game
