/*
 * Shows the battle pass as one row per tier and runs its first-claim tutorial. Showing builds the
 * rows, then a routine waits for the layout, sets the progress, scrolls to a tier and may start
 * the tutorial. Claims travel from a row's signal through the popup to claimPassRewardEvent.
 * _tutorialShowing is shared by the showing, hiding and highlight code, and a stored flag keeps a
 * finished tutorial from starting again. Hiding ends the highlight first and destroys the rows
 * after it, since the highlight code works on the first row.
 */
#include "game/Scripts/UI/BattlePass/BattlePassPopup.h"

#include "game/Components/BattlePass/IPassComponent.h"
#include "game/Components/BattlePass/ISubscriptionOfferReporter.h"
#include "game/Components/BattlePass/PassTrackConfig.h"
#include "game/Components/BattlePass/TierRewardsConfig.h"
#include "game/Components/BattlePass/TiersCollection.h"
#include "game/Components/IapShop/Implementations/Coilfray/Scripts/UI/AutoScroll/AutoScrollList.h"
#include "game/Components/Rewards/SkinRewardData.h"
#include "game/Modules/Tutorial/TutorialTarget.h"
#include "game/Modules/UIModule/Scripts/Popups/ModalInput.h"
#include "game/Scripts/Configs/SnakeSkinConfig.h"
#include "game/Scripts/UI/BattlePass/BattlePassPopupUtils.h"
#include "game/Scripts/UI/BattlePass/BattlePassProgressBar.h"
#include "game/Scripts/UI/BattlePass/SingleTierRewardItem.h"
#include "game/Scripts/UI/BattlePass/TiersGroupItem.h"
#include "game/Scripts/UI/ScreenNavigation.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/scene/Prefab.h"
#include "engine/storage/StoredSettings.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CutoutMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace game {

void BattlePassPopup::Awake() {
    // Initialises from openEvent only if nobody has done so earlier.
    if (!initialised() && openEvent) Init(openEvent);
}

void BattlePassPopup::InjectDependencies(engine::DiContainer& container) {
    ParamsPopup::InjectDependencies(container);
    _container = &container;
    container.CallConstruct(this, &BattlePassPopup::Construct);
}

void BattlePassPopup::Construct(engine::Optional<IPassComponent> passComponent, engine::Optional<ISubscriptionOfferReporter> offerReporter) {
    // Both dependencies are optional and may be null here, which is why each use of them is
    // guarded.
    _passComponent = passComponent.Get();
    _offerReporter = offerReporter.Get();
}

void BattlePassPopup::SetParams(BattlePassPopupData data) { _data = data; }

// Collects the rows that can still be used, in tier order: handles that went dead and objects
// already being destroyed are skipped.
std::vector<TiersGroupItem*> BattlePassPopup::rows() const {
    std::vector<TiersGroupItem*> alive;
    for (const auto& row : _tiersGroupItems) {
        if (TiersGroupItem* found = row.Get(); found && !found->gameObject()->IsDestroying()) alive.push_back(found);
    }
    return alive;
}

void BattlePassPopup::OnStartedShowing() {
    ParamsPopup::OnStartedShowing();
    _isOpen = true;
    BuildRows();
    // Started after BuildRows because the routine measures and scrolls to the rows just made.
    StartRoutine(SizeAndFocus());
}

void BattlePassPopup::OnShown() {
    ParamsPopup::OnShown();
    // The handler holds a weak handle, so a click after the popup is gone does nothing.
    engine::Ref<BattlePassPopup> self(this);
    // A nonzero token means the handler is already attached, so a repeated call does not subscribe
    // twice; OnHidden zeroes it for the next showing.
    if (engine::Button* button = closeButton.Get(); button && !_closeToken) _closeToken = button->Clicked.Subscribe([self] {
        if (BattlePassPopup* popup = self.Get()) popup->Close();
    });
    if (_offerReporter) _offerReporter->SendSubscriptionBuyButtonAppeared(OFFER_PRODUCT, OFFER_PLACEMENT, true);
    // A tutorial already running has put the selection on its claim button, and this call would
    // move it back to the close button.
    if (!_tutorialShowing) KeepKeyboardOnTutorialReward(false);
}

void BattlePassPopup::OnHidden() {
    _isOpen = false;
    if (engine::Button* button = closeButton.Get(); button && _closeToken) button->Clicked.Unsubscribe(_closeToken);
    _closeToken = 0;
    // A tutorial that never ended must not leave its overlay over the next showing, nor its
    // pointer over the screen under the popup; it plays again at the next showing.
    const bool abandoned = _tutorialShowing;
    // Clears _tutorialShowing, hence the copy taken above. It must run before DestroyRows so that
    // the first row can still be reset.
    ChangeHighlightState(false);
    if (abandoned) _tutorialClosed.Invoke();
    DestroyRows();
    if (onCloseEvent) onCloseEvent->Raise();
    if (_offerReporter) _offerReporter->SendSubscriptionClosed(OFFER_PRODUCT, OFFER_PLACEMENT);
}

void BattlePassPopup::DestroyRows() {
    for (TiersGroupItem* row : rows()) {
        // Cuts the rows off from the popup before they are destroyed, so a late claim from one of
        // them is not forwarded.
        row->RequestClaimReward.Clear();
        engine::GameObject::Destroy(row->gameObject());
    }
    _tiersGroupItems.clear();
}

void BattlePassPopup::BuildRows() {
    // A new showing starts from an empty list, so rows are never doubled.
    DestroyRows();
    if (!tiersCollection) {
        engine::Log::Error("[BattlePassPopup] No tiers collection; the popup has no rows");
        return;
    }
    std::vector<CoilfrayPassTrack*> tracks;
    // A track of another type, or a null one, becomes a null entry instead of being dropped, so
    // that index i here still means track i in GetTierRewardsConfig below.
    for (PassTrackConfig* track : tiersCollection->tracks) tracks.push_back(dynamic_cast<CoilfrayPassTrack*>(track));
    engine::Ref<BattlePassPopup> self(this);
    for (int tier = 0; tier < tiersCollection->maxTiers; ++tier) {
        // Rows come from the container when there is one; without it they are instantiated
        // plainly.
        engine::GameObject* object = _container ? _container->InstantiatePrefab(tiersGroupItemTemplate, tiersGroupContainer.Get())
                                                : engine::Prefab::Instantiate(tiersGroupItemTemplate, tiersGroupContainer.Get());
        auto* row = object ? object->GetComponent<TiersGroupItem>() : nullptr;
        if (!row) {
            engine::Log::Error("[BattlePassPopup] The row template '{0}' has no tier row", tiersGroupItemTemplate);
            return;
        }
        std::vector<CoilfrayTierRewards*> sets;
        for (int track = 0; track < static_cast<int>(tracks.size()); ++track) {
            sets.push_back(dynamic_cast<CoilfrayTierRewards*>(tiersCollection->GetTierRewardsConfig(track, tier)));
        }
        // The row gets one reward set per track for its tier, in the same order as tracks; a set
        // of another type is passed as null.
        row->Initialize(sets, tier, tracks);
        row->RequestClaimReward.Subscribe([self](ClaimPassRewardData data) {
            if (BattlePassPopup* popup = self.Get()) popup->OnClaimRequested(data);
        });
        _tiersGroupItems.emplace_back(row);
    }
    MarkTutorialReward();
    // The new rows were added under their container after the cover may have been placed, so it is
    // moved to the end of its siblings again.
    if (LockedTiersRect* cover = lockedTiersRect.Get()) cover->transform()->SetAsLastSibling();
}

// The claim button of the first item in the first usable row, or null when there is no row, item
// or button.
engine::Button* BattlePassPopup::TutorialClaimButton() const {
    const auto all = rows();
    const auto items = all.empty() ? std::vector<SingleTierRewardItem*>{} : all.front()->items();
    return items.empty() ? nullptr : items.front()->claimButton.Get();
}

void BattlePassPopup::MarkTutorialReward() {
    if (engine::Button* claim = TutorialClaimButton()) TutorialTarget::Mark(claim->gameObject(), TUTORIAL_REWARD_TARGET);
}

// Outside the tutorial the keyboard starts on the close button: the first control of the list can
// be the paid track's, and a player pressing Enter through the popup must not land in a purchase.
void BattlePassPopup::KeepKeyboardOnTutorialReward(bool on) {
    // Without a claim button the close button is preferred even when on is true, and the selection
    // is moved only for a claim button.
    engine::Button* claim = on ? TutorialClaimButton() : nullptr;
    engine::Button* main = claim ? claim : closeButton.Get();
    if (auto* modal = gameObject()->GetComponent<ModalInput>()) modal->preferred = engine::Ref<engine::GameObject>(main ? main->gameObject() : nullptr);
    if (claim) ScreenNavigation::PreferSelection(claim->gameObject());
}

// The popup claims nothing itself; it passes the row's request on to whoever hears the event.
void BattlePassPopup::OnClaimRequested(const ClaimPassRewardData& data) {
    if (claimPassRewardEvent) claimPassRewardEvent->Raise(data);
}

// The reward set of track 0 at tier 0, or null without a collection or tracks.
TierRewardsConfig* BattlePassPopup::TutorialReward() const {
    return tiersCollection && !tiersCollection->tracks.empty() ? tiersCollection->GetTierRewardsConfig(0, 0) : nullptr;
}

bool BattlePassPopup::WantsTutorial() const {
    // Any nonzero stored value blocks the tutorial for good, and without an event there is no way
    // to start it.
    if (engine::StoredSettings::GetInt(TUTORIAL_KEY, 0) != 0 || !startTutorialEvent) return false;
    const TierRewardsConfig* reward = TutorialReward();
    // The tutorial asks for a claim: it waits until the first reward can be claimed.
    return _isOpen && reward && !reward->IsClaimed() && _passComponent && _passComponent->CanClaimRewardAccordingToProgress(0) && !rows().empty();
}

// The flag is stored here only once the first reward is found claimed. Starting the tutorial does
// not store it, so one that is abandoned can start again at a later showing.
void BattlePassPopup::TryStartTutorial() {
    if (const TierRewardsConfig* reward = TutorialReward(); reward && reward->IsClaimed()) {
        // Claimed already: there is nothing left to show.
        engine::StoredSettings::SetInt(TUTORIAL_KEY, 1);
        return;
    }
    if (!WantsTutorial()) return;
    // Comes before the event, so the overlay is up and _tutorialShowing is set by the time
    // listeners run.
    ChangeHighlightState(true);
    startTutorialEvent->Raise(tutorialId);
    // The keyboard and the remote start where the pointer points, so that their player can follow it.
    KeepKeyboardOnTutorialReward(true);
}

// Switches all parts of the tutorial look together. Calling it with false when no tutorial runs is
// harmless: it puts the same resting state back.
void BattlePassPopup::ChangeHighlightState(bool on) {
    _tutorialShowing = on;
    if (engine::CutoutMask* fade = tutorialFadeImage.Get()) {
        fade->gameObject()->SetActive(on);
        // The hole opens over the first row's free reward.
        const auto all = rows();
        const auto items = all.empty() ? std::vector<SingleTierRewardItem*>{} : all.front()->items();
        if (on && !items.empty()) fade->SetShape(static_cast<engine::RectTransform*>(items.front()->transform()));
    }
    if (engine::GameObject* highlight = tutorialHighlight.Get()) highlight->SetActive(on);
    if (!on) KeepKeyboardOnTutorialReward(false);
    // Scrolling is off while highlighted, because the hole is placed once and would not follow a
    // moving row.
    if (engine::ScrollRect* scroll = scrollRect.Get()) scroll->SetEnabled(!on);
    const auto all = rows();
    if (!all.empty()) all.front()->ChangeHighlightState(on, 0);
}

// Finds the tier that holds the requested skin, or -1 without a request or match. Tracks are
// searched one after another, so a match at tier 7 of track 0 wins over one at tier 2 of track 1.
int BattlePassPopup::FocusTier() const {
    if (!_data.snakeSkinConfig || !tiersCollection) return -1;
    for (const PassTrackConfig* track : tiersCollection->tracks) {
        if (!track) continue;
        for (std::size_t tier = 0; tier < track->TierRewards().size(); ++tier) {
            const TierRewardsConfig* set = track->TierRewards()[tier];
            if (!set) continue;
            for (const auto& reward : set->GetAllRewardDatas()) {
                const auto* skin = dynamic_cast<const SkinRewardData*>(reward.get());
                if (skin && _data.snakeSkinConfig->Equals(skin->skinConfig)) return static_cast<int>(tier);
            }
        }
    }
    return -1;
}

engine::Routine BattlePassPopup::SizeAndFocus() {
    // The layout has its sizes only after two frames.
    co_await engine::WaitForEndOfFrame{};
    co_await engine::WaitForEndOfFrame{};
    const int tiers = tiersCollection ? tiersCollection->maxTiers : 0;
    float progress = _passComponent ? _passComponent->GetTotalProgress() : 0.0f;
    // A full progress of exactly 1 is used as it is; any other value is converted with the current
    // tier and the tier count. Without a pass component the inputs are progress 0 and tier 0.
    if (progress != 1.0f) progress = BattlePassPopupUtils::ConvertTotalProgress(progress, _passComponent ? _passComponent->GetCurrentTierIndex() : 0, tiers);
    if (BattlePassProgressBar* bar = battlePassProgressBar.Get()) bar->SetProgress(progress);
    LockedTiersRect* cover = lockedTiersRect.Get();
    if (cover) cover->SetProgress(progress);
    _focusedTier = FocusTier();
    AutoScrollList* list = autoScrollList.Get();
    const auto all = rows();
    // This check includes that rows exist, and nothing is awaited since all was filled, so
    // all.front() is valid below.
    if (WantsTutorial()) {
        // The tutorial points at the first row: it is brought into view, and the pointer starts
        // once the list stands still, so that it points where the row is.
        _focusedTier = 0;
        // The loop below fetches the list through its handle again each frame, because it may be
        // destroyed while the routine waits.
        if (list) list->ScrollToObject(all.front()->gameObject());
        while (autoScrollList.Get() && autoScrollList->currentScrollTween() && autoScrollList->currentScrollTween()->IsActive()) co_await engine::NextFrame{};
        co_await engine::WaitForEndOfFrame{};
    } else if (_focusedTier >= 0 && _focusedTier < static_cast<int>(all.size())) {
        engine::Log::Info("BattlePassPopup: Focusing on tier {0}", _focusedTier);
        if (list) list->ScrollToObject(all[static_cast<std::size_t>(_focusedTier)]->gameObject());
    } else if (list && cover && cover->CenterObject()) {
        // Also resets a tier that was found but has no row, such as tier 12 with 10 rows, since
        // the view goes to the cover's centre object instead.
        _focusedTier = -1;
        list->ScrollToObject(cover->CenterObject());
    }
    // Conditions are checked again inside, as the popup may have been hidden during the waits. The
    // call is made on the other branches too, so that a reward claimed earlier gets its flag
    // stored.
    if (!_tutorialShowing) TryStartTutorial();
}

} // namespace game
