#pragma once

#include "game/Scripts/UI/RoadMap/RoadmapRewardingPopupParam.h"

#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/signals/Signal.h"

#include <string>
#include <utility>
#include <vector>

namespace engine {
class Transform;
class TweenAnimationComponent;
} // namespace engine

namespace game {

class PlaySoundEvent;
class RoadMapItem;

// The chest row of the rewarding popup: one chest per entry with rewards, opened one after another.
class LocationRewardsGroup : public engine::Component {
public:
    // Raised after the last chest's delay (at once with no chest).
    engine::Signal<> OnRewardsClaimed;
    // Raised with each chest as it is about to open.
    engine::Signal<RoadMapItem*> OnRewardClaimRequested;

    PlaySoundEvent* playSoundEvent = nullptr;
    engine::Ref<engine::TweenAnimationComponent> spawnAnimation;
    // Prefab name of the chest template (a RoadMapItem, normally a chest).
    std::string chestItemTemplate;
    engine::Ref<engine::Transform> rewardsContainer;
    // Seconds (real time) between two chests.
    float claimDelay = 0.2f;

    // Keeps the entries and creates a chest for each one with rewards, then restarts the spawn
    // animation.
    void SpawnRoadmapItems(const LocationRewardList& entries);
    // For each chest in order: the claim request, its opening, the opening sound and the delay;
    // then OnRewardsClaimed. Run by the popup.
    engine::Routine ClaimRewards();
    // Destroys the chests and forgets the entries.
    void ClearItems();
    void Dispose();

    std::vector<RoadMapItem*> spawnedItems() const;

protected:
    bool WantsUpdate() const override { return false; }

private:
    LocationRewardList _entries;
    std::vector<engine::Ref<RoadMapItem>> _spawned;
};

} // namespace game
