#pragma once

#include "game/Modules/Tutorial/Runners/BattlePassTutorialHooks.h"

#include "engine/core/Component.h"
#include "engine/signals/GameEvent.h"

#include <string>

namespace game {

class TutorialManager;

// Ends the battle-pass tutorial's stage when the player claims the chosen tier reward: the popup's
// highlight goes off and the exit keyword is raised. The popup starts the tutorial on its first
// showing ever and keeps the stored flag; this runner reads neither.
class BattlePassTutorialRunner : public engine::Component {
public:
    static constexpr const char* TUTORIAL_SAVED_KEY = "battle_pass_tutorial";

    engine::StringEvent* exitStageEvent = nullptr;
    std::string tutorialId;
    ITutorialTierReward* tierRewardsConfig = nullptr;
    // Found among the loaded scenes the first time it is needed, unless set.
    IBattlePassTutorialHighlight* _battlePassPopup = nullptr;

    // The claim handler: only a claim (true) ends the stage.
    void OnTierRewardChanged(bool isClaimed);

protected:
    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    IBattlePassTutorialHighlight* BattlePassPopup();

    TutorialManager* _tutorialManager = nullptr;
    engine::SubscriptionToken _claimToken = 0;
};

} // namespace game
