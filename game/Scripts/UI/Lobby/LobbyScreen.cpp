/*
 * Runs the lobby's buttons and moves the player to the next location once the boss's score is
 * reached. Each showing refreshes the road map and, after the animation time, checks the best
 * result. If rewards wait, the road map's popup opens and the screen stays locked until
 * roadmapPopupClosedEvent arrives; OnRoadmapPopupClosed then records the claims and completes the
 * location. If nothing is left to claim, completion follows directly. The flag
 * _rewardingPopupPending links the opening, the end of the fade-in and the closing.
 */
#include "game/Scripts/UI/Lobby/LobbyScreen.h"

#include "game/Components/BattlePass/IPassComponent.h"
#include "game/Components/SimpleUpgrades/UpgradesGroup.h"
#include "game/Scripts/UI/BattlePass/BattlePassPopupEvent.h"
#include "game/Modules/LevelModule/LevelController.h"
#include "game/Modules/UIModule/Scripts/Screens/AdPlacementIDs.h"
#include "game/Scripts/Configs/Locations/IGetLocationConfig.h"
#include "game/Scripts/Configs/Locations/LocationConfig.h"
#include "game/Scripts/Configs/Locations/LocationRewardsProgressionVariable.h"
#include "game/Scripts/Core/Boss/BossConfig.h"
#include "game/Scripts/UI/Evolutions/ScrollItemSelector.h"
#include "game/Scripts/UI/RoadMap/RoadMap.h"
#include "game/Scripts/UI/ScreenNavigation.h"
#include "game/WexoToolKit/Runtime/Core/AdManager.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKit.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/signals/Variable.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

void LobbyScreen::Construct(engine::Optional<LevelController> levelController, engine::Optional<IGetLocationConfig> locations,
                            engine::Optional<IPassComponent> passComponent) {
    _levelController = levelController.Get();
    _locations = locations.Get();
    _passComponent = passComponent.Get();
}

LocationConfig* LobbyScreen::CurrentLocation() const { return _locations ? _locations->GetCurrentLocation() : nullptr; }

int LobbyScreen::BossScore() const {
    const LocationConfig* location = CurrentLocation();
    return location && location->bossConfig ? location->bossConfig->nutritionScore : 0;
}

int LobbyScreen::ReachedRewards() const {
    const LocationConfig* location = CurrentLocation();
    if (!location || !bestScoreVariable) return 0;
    int reached = 0;
    for (const LocationRewardConfig& entry : location->locationRewards) {
        // An entry exactly at the best result counts: levels 10, 20 and 30 with a best result of
        // 20 give 2.
        if (entry.level <= bestScoreVariable->Value()) ++reached;
    }
    return reached;
}

void LobbyScreen::InitializeRoadMap() {
    // The stored index starts at 0 and the road map is given a number starting at 1, so index 0 is
    // passed as 1.
    if (RoadMap* map = roadMap.Get()) map->Initialize(CurrentLocation(), (currentLocationIndex ? currentLocationIndex->Value() : 0) + 1);
}

void LobbyScreen::SubscribeToStateEvents() {
    BaseScreen::SubscribeToStateEvents();
    // A second round of subscriptions would overwrite the tokens, leaving the earlier callbacks
    // impossible to remove.
    if (_ownSubscribed) return;
    _ownSubscribed = true;
    engine::Ref<LobbyScreen> self(this);
    // Wraps a member function in a callback that holds a Ref to the screen, so a signal arriving
    // after the screen is gone does nothing.
    auto on = [self](void (LobbyScreen::*handler)()) {
        return [self, handler] {
            if (LobbyScreen* screen = self.Get()) (screen->*handler)();
        };
    };
    if (engine::Button* play = playButton.Get()) _playToken = play->Clicked.Subscribe(on(&LobbyScreen::OnPlayButtonClicked));
    if (roadmapPopupClosedEvent) _roadmapClosedToken = roadmapPopupClosedEvent->Subscribe(on(&LobbyScreen::OnRoadmapPopupClosed));
    if (RoadMap* map = roadMap.Get()) _roadMapClaimToken = map->OnClaimButtonClicked.Subscribe(on(&LobbyScreen::OpenRewardingPopup));
    if (engine::Button* iap = iapShopButton.Get()) _iapToken = iap->Clicked.Subscribe(on(&LobbyScreen::OnIapShopButtonClicked));
    if (engine::Button* pass = battlePassButton.Get()) _battlePassToken = pass->Clicked.Subscribe(on(&LobbyScreen::OnBattlePassButtonClicked));
    if (battlePassPopupClosedEvent) _battlePassClosedToken = battlePassPopupClosedEvent->Subscribe(on(&LobbyScreen::UpdateBattlePassButton));
}

void LobbyScreen::UnsubscribeFromStateEvents() {
    BaseScreen::UnsubscribeFromStateEvents();
    if (!_ownSubscribed) return;
    _ownSubscribed = false;
    // Each token goes back to the object that issued it, so these fields must not be reassigned
    // while the screen is subscribed.
    if (engine::Button* play = playButton.Get()) play->Clicked.Unsubscribe(_playToken);
    if (roadmapPopupClosedEvent) roadmapPopupClosedEvent->Unsubscribe(_roadmapClosedToken);
    if (RoadMap* map = roadMap.Get()) map->OnClaimButtonClicked.Unsubscribe(_roadMapClaimToken);
    if (engine::Button* iap = iapShopButton.Get()) iap->Clicked.Unsubscribe(_iapToken);
    if (engine::Button* pass = battlePassButton.Get()) pass->Clicked.Unsubscribe(_battlePassToken);
    if (battlePassPopupClosedEvent) battlePassPopupClosedEvent->Unsubscribe(_battlePassClosedToken);
}

void LobbyScreen::OnStartedShowing() {
    BaseScreen::OnStartedShowing();
    engine::Application::SetTargetFrameRate(TARGET_FRAME_RATE);
    if (UpgradesGroup* upgrades = upgradesGroup.Get()) upgrades->Initialize();
    // Must come before the routine below, which later asks this road map whether it can open.
    InitializeRoadMap();
    StartRoutine(TryPlayChangingLocationRoutine());
    if (ScrollItemSelector* selector = scrollItemSelector.Get()) selector->Initialize();
    TryPlayTutorial();
    UpdateBattlePassButton();
}

void LobbyScreen::OnShown() {
    BaseScreen::OnShown();
    // The fade-in can end after the rewarding popup was asked for (both take the fade duration);
    // the lobby stays still until the popup has closed.
    if (_rewardingPopupPending) {
        // Placed after the base's OnShown so that the lock is the last setting applied. Returning
        // here also keeps the play button from being selected behind the popup.
        SetInteraction(false);
        return;
    }
    if (engine::Button* play = playButton.Get()) ScreenNavigation::PreferSelection(play->gameObject());
}

engine::Routine LobbyScreen::TryPlayChangingLocationRoutine() {
    // The screen can change during this wait, so the boss check and the road map are read only
    // afterwards.
    co_await engine::WaitForSeconds{_animDuration};
    if (!BossReached()) co_return;
    RoadMap* map = roadMap.Get();
    // With every reached entry claimed there is no popup to close: the location completes now.
    if (map && !map->CanOpen()) CompleteLocation();
    else OpenRewardingPopup();
}

void LobbyScreen::TryPlayTutorial() {
    if (!unresettableRoundCounter || unresettableRoundCounter->Value() != TUTORIAL_ROUND) return;
    if (engine::GameObject* highlight = tutorialHighlight.Get()) highlight->SetActive(true);
}

// Runs at every start of showing and again when the battle-pass popup reports closed, as the
// claimable rewards may have changed in between.
void LobbyScreen::UpdateBattlePassButton() {
    // The button appears once the first tier is reached; its badge while a reached reward waits.
    const bool reached = _passComponent && _passComponent->CanClaimRewardAccordingToProgress(0);
    if (engine::GameObject* object = battlePassButtonObject.Get()) object->SetActive(reached);
    if (engine::GameObject* notifier = battlePassButtonNotifier.Get()) notifier->SetActive(_passComponent && _passComponent->CanClaimAnyReward());
}

void LobbyScreen::OnPlayButtonClicked() {
    // Raised before the controller check, so the tutorial is told to exit even when no level can
    // be loaded.
    if (forceExitTutorialEvent) forceExitTutorialEvent->Raise(TUTORIAL_EXIT_KEYWORD);
    if (!_levelController) {
        engine::Log::Error("[LobbyScreen] No level controller; the level cannot be loaded");
        return;
    }
    // One load per showing: a second press while the loading screen fades in would load the level twice.
    SetInteraction(false);
    _levelController->LoadCurrentLevel(true, nullptr);
}

void LobbyScreen::OnIapShopButtonClicked() {
    if (AdManager* ads = WexoToolKit::Instance().adManager()) ads->ShowInterstitialAd(AdPlacementIDs::LobbyPopUp);
}

void LobbyScreen::OnBattlePassButtonClicked() {
    if (battlePassPopupEvent) battlePassPopupEvent->Raise(BattlePassPopupData{});
}

void LobbyScreen::OpenRewardingPopup() {
    RoadMap* map = roadMap.Get();
    // All conditions are tested before the screen is locked. Locking it without a popup would
    // leave it waiting for a close event that nothing raises.
    if (!map || !map->CanOpen() || !map->HasRewardingPopup()) return;
    // Set before the routine starts, so that OnShown sees it if the fade-in ends while the popup
    // is opening.
    _rewardingPopupPending = true;
    SetInteraction(false);
    StartRoutine(map->OpenRewardingPopup());
}

void LobbyScreen::OnRoadmapPopupClosed() {
    _rewardingPopupPending = false;
    _canvasGroup->SetInteractable(true);
    if (locationProgress && currentLocationIndex && CurrentLocation()) {
        // Turns a count into the index of the last reached entry: 3 reached gives 2, none gives
        // -1. This holds as long as the entries are listed by rising level. It must run before
        // CompleteLocation, which changes both the location index and the best result used here.
        locationProgress->SetProgressionIndex(currentLocationIndex->Value(), ReachedRewards() - 1);
    }
    if (!BossReached()) {
        // The boss is still ahead, so the location, best result and round stay as they are and
        // only the road map's items are made again.
        if (RoadMap* map = roadMap.Get()) {
            map->Reset();
            map->ClearRoadMapItems();
            map->CreateRoadMapItems();
        }
        return;
    }
    CompleteLocation();
}

// A best result equal to the boss's score is enough: with a boss at 500, 500 passes and 499 does
// not. Without a best result or a current location the answer is no.
bool LobbyScreen::BossReached() const { return bestScoreVariable && CurrentLocation() && bestScoreVariable->Value() >= BossScore(); }

void LobbyScreen::CompleteLocation() {
    // The old result belongs to the finished location; left in place, it would be measured against
    // the next boss.
    if (bestScore) bestScore->SetValue(0);
    if (currentLocationIndex) currentLocationIndex->SetValue(currentLocationIndex->Value() + 1);
    if (roundCounter) roundCounter->SetValue(1);
    // Comes last because it reads the index just raised. Moving from index 2 to 3 sets up the road
    // map with number 4.
    InitializeRoadMap();
}

} // namespace game
