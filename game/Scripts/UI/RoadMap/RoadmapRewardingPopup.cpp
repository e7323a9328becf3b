/*
 * Runs one claiming session: it spawns chests for the received entries, opens them after a pause,
 * adds up their rewards and then lets the player claim the totals, plainly or multiplied after an
 * ad. Control moves through signals: the chest row requests each reward, which goes to the totals,
 * and reports the end, which brings up the buttons. Either button leads to ClaimRewards, which
 * grants once and closes. OnHidden then undoes the bindings and empties the list shared with the
 * road map.
 */
#include "game/Scripts/UI/RoadMap/RoadmapRewardingPopup.h"

#include "game/Modules/UIModule/Scripts/Screens/AdPlacementIDs.h"
#include "game/Scripts/UI/RoadMap/LocationRewardsGroup.h"
#include "game/Scripts/UI/RoadMap/RoadMapItem.h"
#include "game/Scripts/UI/RoadMap/TotalRewardsGroup.h"
#include "game/WexoToolKit/Runtime/Core/AdManager.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/UiParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

void RoadmapRewardingPopup::Awake() {
    // Without its event the popup still sets up, so that the missing event is reported.
    if (!initialised()) Init(openEvent);
}

void RoadmapRewardingPopup::SetParams(RoadmapRewardingPopupParam param) {
    // The list is shared, not copied. A null one becomes an empty list, so OnShown and OnHidden
    // can dereference _pending without a check.
    _pending = param.rewards ? param.rewards : std::make_shared<LocationRewardList>();
}

void RoadmapRewardingPopup::OnStartedShowing() {
    ParamsPopup::OnStartedShowing();
    _claimed = false;
    // Scaled to nothing until the chests are done; OnRewardsClaimed brings the row back to full
    // size.
    if (engine::Transform* buttons = claimButtonObject.Get()) buttons->SetLocalScale({0.0f, 0.0f, 0.0f});
}

void RoadmapRewardingPopup::OnShown() {
    // The base's step (the screen-state change) is left out on purpose: the lobby stays as it is.
    engine::Ref<RoadmapRewardingPopup> self(this);
    if (LocationRewardsGroup* chests = locationRewardsGroup.Get()) {
        // Drops bindings left from an earlier showing; a doubled subscription would add each
        // chest's reward to the totals twice.
        UnbindGroups();
        _requestedToken = chests->OnRewardClaimRequested.Subscribe([self](RoadMapItem* item) {
            if (RoadmapRewardingPopup* popup = self.Get()) popup->OnRewardClaimRequested(item);
        });
        _claimedToken = chests->OnRewardsClaimed.Subscribe([self] {
            if (RoadmapRewardingPopup* popup = self.Get()) popup->OnRewardsClaimed();
        });
        chests->SpawnRoadmapItems(*_pending);
    }
    BindButtons();
    // Started after the chests are spawned and the signals bound, so that no request is missed.
    StartRoutine(OpenChestsRoutine());
    if (engine::UiParticleSystem* effect = confetti.Get()) effect->Play();
}

engine::Routine RoadmapRewardingPopup::OpenChestsRoutine() {
    // Waits in real time, so a paused or slowed game clock does not hold the chests back.
    co_await engine::WaitForSecondsRealtime{claimDelay};
    if (LocationRewardsGroup* chests = locationRewardsGroup.Get()) co_await chests->ClaimRewards();
}

void RoadmapRewardingPopup::BindButtons() {
    // Unbinding first keeps one subscription per button however often this runs.
    UnbindButtons();
    engine::Ref<RoadmapRewardingPopup> self(this);
    if (engine::Button* button = claimButton.Get()) {
        _claimToken = button->Clicked.Subscribe([self] {
            if (RoadmapRewardingPopup* popup = self.Get()) popup->OnClaimButtonClicked();
        });
    }
    if (engine::Button* button = adClaimButton.Get()) {
        _adClaimToken = button->Clicked.Subscribe([self] {
            if (RoadmapRewardingPopup* popup = self.Get()) popup->OnAdClaimButtonClicked();
        });
    }
}

void RoadmapRewardingPopup::UnbindButtons() {
    if (engine::Button* button = claimButton.Get(); button && _claimToken) button->Clicked.Unsubscribe(_claimToken);
    if (engine::Button* button = adClaimButton.Get(); button && _adClaimToken) button->Clicked.Unsubscribe(_adClaimToken);
    _claimToken = 0;
    _adClaimToken = 0;
}

void RoadmapRewardingPopup::UnbindGroups() {
    if (LocationRewardsGroup* chests = locationRewardsGroup.Get()) {
        if (_requestedToken) chests->OnRewardClaimRequested.Unsubscribe(_requestedToken);
        if (_claimedToken) chests->OnRewardsClaimed.Unsubscribe(_claimedToken);
    }
    _requestedToken = 0;
    _claimedToken = 0;
}

void RoadmapRewardingPopup::OnRewardClaimRequested(RoadMapItem* item) {
    if (TotalRewardsGroup* totals = totalRewardsGroup.Get(); totals && item) totals->AddReward(item->Config());
}

void RoadmapRewardingPopup::OnRewardsClaimed() {
    engine::Transform* buttons = claimButtonObject.Get();
    if (!buttons) return;
    // Linked to the row's object, so the tween ends with it; OutBack overshoots full size slightly
    // before settling.
    engine::Tweens::Scale(buttons, 1.0f, BUTTONS_APPEAR_DURATION)->SetEase(engine::Ease::OutBack).SetLink(buttons->gameObject());
}

void RoadmapRewardingPopup::OnClaimButtonClicked() { ClaimRewards(1); }

void RoadmapRewardingPopup::OnAdClaimButtonClicked() {
    AdManager* ads = WexoToolKit::Instance().adManager();
    // Without an ad manager the press has no effect: the popup stays open and the plain claim
    // remains available.
    if (!ads) return;
    engine::Ref<RoadmapRewardingPopup> self(this);
    ads->ShowRewardedAd(
        AdPlacementIDs::LocationReward,
        [self] {
            // The multiplied claim happens in this callback, not on the press. It may come late,
            // so the popup is looked up again through the Ref.
            if (RoadmapRewardingPopup* popup = self.Get()) popup->ClaimRewards(popup->adClaimModifier);
        },
        nullptr);
}

void RoadmapRewardingPopup::ClaimRewards(int modifier) {
    // One claim per opening, even when an ad's completion arrives after a button press.
    if (_claimed) return;
    _claimed = true;
    _canvasGroup->SetInteractable(false);
    // Must precede Close, since hiding ends in OnHidden, which disposes the totals.
    if (TotalRewardsGroup* totals = totalRewardsGroup.Get()) totals->ClaimRewards(modifier);
    Close();
    // Raised as closing begins, without waiting for OnHidden.
    if (hideEvent) hideEvent->Raise();
}

void RoadmapRewardingPopup::OnHidden() {
    UnbindGroups();
    // Empties the very list the road map handed over, so these entries stop counting as achievable
    // there. If the road map has been rebuilt meanwhile, it holds a new list and is not affected.
    _pending->clear();
    if (engine::Button* button = claimButton.Get()) button->SetInteractable(true);
    UnbindButtons();
    if (TotalRewardsGroup* totals = totalRewardsGroup.Get()) totals->Dispose();
    if (LocationRewardsGroup* chests = locationRewardsGroup.Get()) chests->Dispose();
}

} // namespace game
