/*
 * Builds a row of chests from reward entries and opens them in sequence. SpawnRoadmapItems fills
 * _spawned, ClaimRewards walks a copy of it and reports progress through the two signals, and
 * ClearItems destroys what is left. Chests are held by Ref, so one destroyed elsewhere is skipped.
 */
#include "game/Scripts/UI/RoadMap/LocationRewardsGroup.h"

#include "game/Components/AudioComponent/Core/PlaySoundEvent.h"
#include "game/Scripts/Configs/Locations/LocationRewardConfig.h"
#include "game/Scripts/UI/RoadMap/RoadMapItem.h"

#include "engine/core/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/TweenAnimationComponent.h"

namespace game {

std::vector<RoadMapItem*> LocationRewardsGroup::spawnedItems() const {
    std::vector<RoadMapItem*> alive;
    for (const auto& item : _spawned) {
        if (RoadMapItem* chest = item.Get()) alive.push_back(chest);
    }
    return alive;
}

void LocationRewardsGroup::SpawnRoadmapItems(const LocationRewardList& entries) {
    _entries = entries;
    for (const LocationRewardConfig* entry : _entries) {
        // Entries without rewards get no chest, so the row can be shorter than the list.
        if (!entry || entry->GetAllRewardDatas().empty() || chestItemTemplate.empty()) continue;
        engine::GameObject* object = engine::Prefab::Instantiate(chestItemTemplate, rewardsContainer.Get());
        if (!object) continue;
        auto* chest = object->GetComponent<RoadMapItem>();
        if (!chest) {
            // An instance without a RoadMapItem could be neither opened nor tracked for
            // ClearItems, so it is removed at once.
            engine::GameObject::Destroy(object);
            continue;
        }
        chest->Initialize(entry);
        _spawned.emplace_back(chest);
    }
    if (engine::TweenAnimationComponent* animation = spawnAnimation.Get()) animation->Restart();
}

engine::Routine LocationRewardsGroup::ClaimRewards() {
    engine::Ref<LocationRewardsGroup> self(this);
    // The chests of this opening; a later ClearItems does not change the walk.
    const std::vector<engine::Ref<RoadMapItem>> chests = _spawned;
    for (const auto& handle : chests) {
        // The group may be destroyed during a delay; this check comes before its members are
        // touched again.
        if (!self.Get()) co_return;
        RoadMapItem* chest = handle.Get();
        if (!chest) continue;
        // Listeners hear of the chest before its opening starts.
        OnRewardClaimRequested.Invoke(chest);
        // No callback is passed because claimDelay alone paces the walk; a chest that takes longer
        // to open overlaps the next one.
        chest->PlayClaimAnimation(nullptr);
        if (playSoundEvent) playSoundEvent->Raise(SoundPlaybackData(SoundClipType::Open_Road_Map));
        // The wait follows the last chest too: three chests at 0.2 s raise OnRewardsClaimed about
        // 0.6 s after the start.
        co_await engine::WaitForSecondsRealtime{claimDelay};
    }
    if (LocationRewardsGroup* group = self.Get()) group->OnRewardsClaimed.Invoke();
}

void LocationRewardsGroup::ClearItems() {
    // spawnedItems returns a separate list of live chests, so _spawned is cleared only after the
    // loop.
    for (RoadMapItem* chest : spawnedItems()) engine::GameObject::Destroy(chest->gameObject());
    _spawned.clear();
    _entries.clear();
}

void LocationRewardsGroup::Dispose() { ClearItems(); }

} // namespace game
