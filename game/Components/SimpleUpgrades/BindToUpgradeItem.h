#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/signals/Signal.h"

namespace engine {
class TweenAnimationComponent;
class UiParticleSystem;
} // namespace engine

namespace game {

class UpgradeItem;

// Restarts a tween animation on every upgrade of the row on its object, while enabled.
class BindTweenToUpgradeItem : public engine::Component {
public:
    engine::Ref<UpgradeItem> upgradeItem;
    engine::Ref<engine::TweenAnimationComponent> tweenAnimation;

protected:
    // Takes the row of its own object.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdate() const override { return false; }

private:
    engine::Ref<UpgradeItem> _followed;
    engine::SubscriptionToken _token = 0;
};

// Plays a particle effect on every upgrade of the row on its object, while enabled; the effect is
// stopped when it wakes.
class BindEffectToUpgradeItem : public engine::Component {
public:
    engine::Ref<engine::UiParticleSystem> effect;
    engine::Ref<UpgradeItem> upgradeItem;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdate() const override { return false; }

private:
    engine::Ref<UpgradeItem> _followed;
    engine::SubscriptionToken _token = 0;
};

} // namespace game
