/*
 * Adds chest visuals to the base marker's states. SetAchievableState starts the idle loop, and
 * PlayClaimAnimation swaps it for the opening and starts OpenRoutine, which marks the chest
 * claimed once the wait is over.
 */
#include "game/Scripts/UI/RoadMap/ChestRoadMapItem.h"

#include "game/Scripts/Configs/Locations/LocationRewardConfig.h"

#include "engine/render/UiParticleSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/TweenAnimationComponent.h"

#include <fmt/format.h>

namespace game {

void ChestRoadMapItem::Initialize(const LocationRewardConfig* config) {
    RoadMapItem::Initialize(config);
    if (engine::Text* text = levelText.Get(); text && config) text->SetText(fmt::format("LVL {0}", config->level));
}

void ChestRoadMapItem::SetClaimedState(bool claimed) { RoadMapItem::SetClaimedState(claimed); }

void ChestRoadMapItem::SetAchievableState(bool achievable) {
    RoadMapItem::SetAchievableState(achievable);
    // Becoming unachievable leaves running visuals alone; PlayClaimAnimation is what ends them.
    if (!achievable) return;
    if (engine::TweenAnimationComponent* animation = tweenAnimation.Get()) animation->PlayById(IdleTweenName);
    if (engine::UiParticleSystem* effect = idleEffect.Get()) effect->Play();
}

void ChestRoadMapItem::PlayClaimAnimation(std::function<void()> onComplete) {
    if (engine::TweenAnimationComponent* animation = tweenAnimation.Get()) {
        // Idle is rewound before Open restarts, so both do not drive the chest at once.
        animation->RewindById(IdleTweenName);
        animation->RestartById(OpenTweenName);
    }
    if (engine::UiParticleSystem* effect = openEffect.Get()) effect->Play();
    if (engine::UiParticleSystem* effect = idleEffect.Get()) effect->Stop();
    StartRoutine(OpenRoutine(std::move(onComplete)));
}

// The callback is taken by value so that the coroutine keeps its own copy across the wait.
engine::Routine ChestRoadMapItem::OpenRoutine(std::function<void()> onComplete) {
    co_await engine::WaitForSecondsRealtime{openAnimationDuration};
    // The callback may be empty, and it runs before the chest turns claimed.
    if (onComplete) onComplete();
    SetClaimedState(true);
}

} // namespace game
