#pragma once

#include "game/Modules/UIModule/Scripts/Popups/ParamsPopup.h"
#include "game/Scripts/UI/RoadMap/RoadmapRewardingPopupEvent.h"

#include "engine/async/Routine.h"
#include "engine/core/Object.h"

#include <memory>

namespace engine {
class Button;
class Transform;
class UiParticleSystem;
} // namespace engine

namespace game {

class LocationRewardsGroup;
class RoadMapItem;
class TotalRewardsGroup;

// Pays the road-map entries the player reached and has not claimed yet: opens one chest per entry
// with rewards while the totals count up, then offers to claim the totals as they are or, after a
// rewarded ad at "double_location_reward", times adClaimModifier. Claiming grants every currency
// total through the take-reward event, closes the popup and raises hideEvent at the start of the
// fade-out; everything spawned is destroyed once it is hidden.
class RoadmapRewardingPopup : public ParamsPopup<RoadmapRewardingPopupParam, RoadmapRewardingPopupEvent> {
public:
    static constexpr float BUTTONS_APPEAR_DURATION = 0.5f;

    engine::VoidEvent* hideEvent = nullptr;
    engine::Ref<LocationRewardsGroup> locationRewardsGroup;
    engine::Ref<TotalRewardsGroup> totalRewardsGroup;
    // Holds both claim buttons; scaled to 0 while the chests open.
    engine::Ref<engine::Transform> claimButtonObject;
    engine::Ref<engine::Button> claimButton;
    engine::Ref<engine::Button> adClaimButton;
    engine::Ref<engine::UiParticleSystem> confetti;
    // Seconds (real time) from the end of the fade-in to the first chest.
    float claimDelay = 0.2f;
    int adClaimModifier = 2;
    // The opening event; the popup sets itself up with it when it wakes (unless set up already).
    // Without one it logs "Cannot convert type ..." and never opens.
    RoadmapRewardingPopupEvent* openEvent = nullptr;

    // Grants every total times the modifier, closes and raises hideEvent; once per opening.
    void ClaimRewards(int modifier);
    void OnClaimButtonClicked();
    // Asks for the rewarded ad; its completion claims with adClaimModifier, anything else nothing.
    void OnAdClaimButtonClicked();
    void OnRewardClaimRequested(RoadMapItem* item);
    void OnRewardsClaimed();

    const LocationRewardList& pendingRewards() const { return *_pending; }

protected:
    void Awake() override;
    void SetParams(RoadmapRewardingPopupParam param) override;
    void OnStartedShowing() override;
    void OnShown() override;
    void OnHidden() override;

private:
    engine::Routine OpenChestsRoutine();
    void BindButtons();
    void UnbindButtons();
    void UnbindGroups();

    std::shared_ptr<LocationRewardList> _pending = std::make_shared<LocationRewardList>();
    bool _claimed = false;
    engine::SubscriptionToken _claimToken = 0;
    engine::SubscriptionToken _adClaimToken = 0;
    engine::SubscriptionToken _requestedToken = 0;
    engine::SubscriptionToken _claimedToken = 0;
};

} // namespace game
