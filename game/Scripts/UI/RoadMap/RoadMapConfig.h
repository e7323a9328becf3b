#pragma once

#include "engine/assets/Asset.h"
#include "engine/signals/GameEvent.h"
#include "engine/ui/TweenAnimationSettings.h"

namespace engine {
class IntVariable;
}

namespace game {

class AssetTakeRewardEvent;
class LocationRewardsProgressionVariable;
class PlaySoundEvent;
class RoadmapRewardingPopupEvent;

// What the lobby's road map and its rewarding popup are wired to, and their tuning. Read by the
// lobby's scene builder ("UI/RoadMap/RoadMapConfig").
class RoadMapConfig : public engine::Asset {
public:
    LocationRewardsProgressionVariable* locationRewardsProgressionVariable = nullptr;
    RoadmapRewardingPopupEvent* openRoadmapRewardingPopupEvent = nullptr;
    // Raised when the rewarding popup starts to close.
    engine::VoidEvent* roadmapPopupClosedEvent = nullptr;
    engine::IntVariable* bestResultVariable = nullptr;
    AssetTakeRewardEvent* takeRewardEvent = nullptr;
    PlaySoundEvent* playSoundEvent = nullptr;

    float receivedAlpha = 0.5f;
    float openAnimationDuration = 0.5f;
    engine::TweenAnimationSettings chestIdleAnimation;
    engine::TweenAnimationSettings chestOpenAnimation;
    float popupFadeDuration = 0.5f;
    float claimDelay = 0.2f;
    int adClaimModifier = 2;

    void Deserialize(const engine::AssetReader& reader) override;
};

} // namespace game
