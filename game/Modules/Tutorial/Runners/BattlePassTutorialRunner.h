#pragma once

#include "game/Modules/Tutorial/Runners/BattlePassTutorialHooks.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/signals/GameEvent.h"

#include <string>

namespace game {

class TutorialManager;

// Ends the battle-pass tutorial's stage when the player claims the chosen tier reward: the popup's
// highlight goes off, the exit keyword is raised and the tutorial is stored as finished. The popup
// starts the tutorial while the flag is not stored; when the popup closes with the tutorial
// unfinished, the runner abandons it at once (the pointer must not stay over the screen below, and
// analytics must not count it as completed).
class BattlePassTutorialRunner : public engine::Component {
public:
    static constexpr const char* TUTORIAL_SAVED_KEY = "battle_pass_tutorial";

    engine::StringEvent* exitStageEvent = nullptr;
    std::string tutorialId;
    ITutorialTierReward* tierRewardsConfig = nullptr;

    // The claim handler: only a claim (true) ends the stage.
    void OnTierRewardChanged(bool isClaimed);
    // The popup closed before the claim.
    void OnPopupClosed();

protected:
    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    friend struct BattlePassTutorialRunnerTestAccess;

    IBattlePassTutorialHighlight* BattlePassPopup();

    // Found among the loaded scenes the first time it is needed, unless set.
    IBattlePassTutorialHighlight* _battlePassPopup = nullptr;

    TutorialManager* _tutorialManager = nullptr;
    engine::SubscriptionToken _claimToken = 0;
    engine::Ref<engine::Component> _popupObject;
    engine::SubscriptionToken _closedToken = 0;
};

} // namespace game
