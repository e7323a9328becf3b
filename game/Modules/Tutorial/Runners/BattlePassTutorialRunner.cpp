#include "game/Modules/Tutorial/Runners/BattlePassTutorialRunner.h"

#include "game/Modules/Tutorial/Stage.h"
#include "game/Modules/Tutorial/TutorialManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/scene/SceneManager.h"

namespace game {

void BattlePassTutorialRunner::Awake() {
    _tutorialManager = gameObject()->GetComponent<TutorialManager>();
    if (!tierRewardsConfig) return;
    engine::Ref<BattlePassTutorialRunner> self(this);
    _claimToken = tierRewardsConfig->ClaimedChanged().Subscribe([self](bool isClaimed) {
        if (BattlePassTutorialRunner* runner = self.Get()) runner->OnTierRewardChanged(isClaimed);
    });
}

void BattlePassTutorialRunner::OnDestroy() {
    if (tierRewardsConfig && _claimToken) tierRewardsConfig->ClaimedChanged().Unsubscribe(_claimToken);
    _claimToken = 0;
}

IBattlePassTutorialHighlight* BattlePassTutorialRunner::BattlePassPopup() {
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
    if (IBattlePassTutorialHighlight* popup = BattlePassPopup()) popup->ChangeHighlightState(false);
    if (exitStageEvent) exitStageEvent->Raise(Stage::ExitStageKeyword);
}

} // namespace game
