#pragma once

#include "game/Modules/UIModule/Scripts/Components/IAnimationPlayer.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class TweenAnimation;

// Plays a bounce tween component and rewinds it when stopped.
class TweenAnimationPlayer : public engine::Component, public IAnimationPlayer {
public:
    // Plays the bounce.
    void Play() override;
    // Rewinds the bounce to its start, paused.
    void Stop() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    // The bounce; nothing happens while it is unset or destroyed.
    engine::Ref<TweenAnimation> _bounceAnimation;
};

} // namespace game
