/*
 * Links two outside signals to the tutorial: a claimed reward ends the stage through the exit
 * event, while a popup that closes early abandons the whole tutorial. Awake subscribes to both,
 * and OnDestroy removes both with the saved tokens. The popup is searched for once and then shared
 * by Awake and the claim handler.
 */
#include "game/Modules/Tutorial/Runners/BattlePassTutorialRunner.h"

#include "game/Modules/Tutorial/Stage.h"
#include "game/Modules/Tutorial/TutorialManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/StoredSettings.h"

namespace game {

void BattlePassTutorialRunner::Awake() {
    _tutorialManager = gameObject()->GetComponent<TutorialManager>();
    engine::Ref<BattlePassTutorialRunner> self(this);
    if (tierRewardsConfig) {
        _claimToken = tierRewardsConfig->ClaimedChanged().Subscribe([self](bool isClaimed) {
            if (BattlePassTutorialRunner* runner = self.Get()) runner->OnTierRewardChanged(isClaimed);
        });
    }
    if (IBattlePassTutorialHighlight* popup = BattlePassPopup()) {
        // Kept because the raw interface pointer cannot tell whether the popup still exists;
        // OnDestroy asks this reference before it touches the popup.
        _popupObject = dynamic_cast<engine::Component*>(popup);
        _closedToken = popup->TutorialClosed().Subscribe([self] {
            if (BattlePassTutorialRunner* runner = self.Get()) runner->OnPopupClosed();
        });
    }
}

void BattlePassTutorialRunner::OnDestroy() {
    if (tierRewardsConfig && _claimToken) tierRewardsConfig->ClaimedChanged().Unsubscribe(_claimToken);
    _claimToken = 0;
    if (_popupObject.IsAlive() && _battlePassPopup && _closedToken) _battlePassPopup->TutorialClosed().Unsubscribe(_closedToken);
    _closedToken = 0;
}

IBattlePassTutorialHighlight* BattlePassTutorialRunner::BattlePassPopup() {
    // Only a successful search is remembered: when nothing is found the pointer stays null, and
    // the next call searches the scenes again.
    if (_battlePassPopup) return _battlePassPopup;
    for (int i = 0; i < engine::SceneManager::sceneCount() && !_battlePassPopup; ++i) {
        const engine::Scene* scene = engine::SceneManager::GetSceneAt(i);
        if (!scene) continue;
        for (engine::GameObject* root : scene->GetRootGameObjects()) {
            if ((_battlePassPopup = root->GetComponentInChildren<IBattlePassTutorialHighlight>(true))) break;
        }
    }
    return _battlePassPopup;
}

void BattlePassTutorialRunner::OnTierRewardChanged(bool isClaimed) {
    if (!isClaimed) return;
    // Finished: the popup never starts it again.
    engine::StoredSettings::SetInt(TUTORIAL_SAVED_KEY, 1);
    // The popup announces its closing only while the highlight is on, so once this is off, closing
    // it no longer abandons the tutorial.
    if (IBattlePassTutorialHighlight* popup = BattlePassPopup()) popup->ChangeHighlightState(false);
    if (exitStageEvent) exitStageEvent->Raise(Stage::ExitStageKeyword);
}

void BattlePassTutorialRunner::OnPopupClosed() {
    if (_tutorialManager && _tutorialManager->IsPlaying()) _tutorialManager->AbandonTutorial();
}

} // namespace game
