#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class RewardShineAnimation;
class TweenAnimationPlayer;

// A shop reward button that bounces and shines to draw the eye.
class ShopRewardButton : public engine::Component {
public:
    engine::Ref<TweenAnimationPlayer> tweenAnimationPlayer;

    // Plays the bounce, then the shine.
    void PlayBounce();
    // Rewinds the bounce and stops the shine.
    void StopBounce();

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Ref<RewardShineAnimation> _rewardShineAnimation;
};

} // namespace game
