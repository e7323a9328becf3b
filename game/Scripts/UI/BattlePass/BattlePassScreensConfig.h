/*
 * Declares the asset that BattlePassScreensSetup loads by PATH and copies, field by field, onto
 * the progress screen and the popup it builds.
 */
#pragma once

#include "engine/assets/Asset.h"
#include "engine/signals/GameEvent.h"

#include <string>

namespace game {

class AssetState;
class BattlePassPopupEvent;
class ClaimPassRewardEvent;
class Currency;
class SnakeRoundRewards;
class TiersCollection;

// What the battle-pass progress screen and popup are wired to, and their timings. Fields as named
// below (references as {"$ref"}).
class BattlePassScreensConfig : public engine::Asset {
public:
    static constexpr const char* PATH = "UI/Screens/BattlePassScreens";

    // Becomes the progress screen's _exitableState, while resultState is the one that screen
    // enters after its animation.
    AssetState* battlePassState = nullptr;
    AssetState* resultState = nullptr;
    Currency* battlePassProgressCurrency = nullptr;
    SnakeRoundRewards* snakeRoundRewards = nullptr;
    BattlePassPopupEvent* battlePassPopupEvent = nullptr;
    engine::VoidEvent* battlePassPopupClosedEvent = nullptr;
    ClaimPassRewardEvent* claimPassRewardEvent = nullptr;
    TiersCollection* tiersCollection = nullptr;
    engine::StringEvent* startTutorialEvent = nullptr;
    std::string tutorialId = "battle_pass_tutorial";

    // These timings replace the progress screen's own defaults when it is built, so changing the
    // defaults in that class alone doesn't alter the built screen.
    float rewardingAnimationDelay = 0.5f;
    float chestAnimationDuration = 1.0f;
    float chestParticlesReachBarDelay = 0.3f;
    float changeStateDelay = 1.0f;

    void Deserialize(const engine::AssetReader& reader) override;
};

} // namespace game
