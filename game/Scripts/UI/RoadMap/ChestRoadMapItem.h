#pragma once

#include "game/Scripts/UI/RoadMap/RoadMapItem.h"

#include "engine/async/Routine.h"

namespace engine {
class TweenAnimationComponent;
class UiParticleSystem;
} // namespace engine

namespace game {

// A chest marker: "LVL n" on it, an idle animation and effect while achievable, and an opening
// that turns it claimed after openAnimationDuration seconds of real time.
class ChestRoadMapItem : public RoadMapItem {
public:
    static constexpr const char* IdleTweenName = "Idle";
    static constexpr const char* OpenTweenName = "Open";

    // Any animation component of the object holding the "Idle" and "Open" animations.
    engine::Ref<engine::TweenAnimationComponent> tweenAnimation;
    engine::Ref<engine::UiParticleSystem> openEffect;
    engine::Ref<engine::UiParticleSystem> idleEffect;
    float openAnimationDuration = 0.5f;

    // As the base, then "LVL {level}" on the level text.
    void Initialize(const LocationRewardConfig* config) override;
    void SetClaimedState(bool claimed) override;
    // True plays the idle animation and effect; false stops nothing.
    void SetAchievableState(bool achievable) override;
    // Ends the idle animation and effect, plays the opening, then calls onComplete (when given) and
    // shows the chest claimed.
    void PlayClaimAnimation(std::function<void()> onComplete) override;

private:
    engine::Routine OpenRoutine(std::function<void()> onComplete);
};

} // namespace game
