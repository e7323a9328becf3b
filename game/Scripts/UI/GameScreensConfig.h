#pragma once

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"
#include "engine/signals/GameEvent.h"

#include <string>
#include <vector>

namespace engine {
class BoolVariable;
class IntVariable;
} // namespace engine

namespace game {

class AssetState;
class BattlePassPopupEvent;
class BonusTimeProductConfig;
class Currency;
class LocationCollection;
class ShopData;
class SnakeRoundRewards;
class TimerVariable;

// What the game's screens are wired to: the states they follow and enter, the variables they show
// and change, the currencies they pay, and their tuning. One asset, read by the scene builders.
//   {"$type": "GameScreensConfig", "mainMenuState": {"$ref": "States/MainMenuState"}, "reviveTime": 5, ...}
class GameScreensConfig : public engine::Asset {
public:
    AssetState* mainMenuState = nullptr;
    AssetState* levelState = nullptr;
    AssetState* bossLevelState = nullptr;
    AssetState* reviveState = nullptr;
    AssetState* battlePassState = nullptr;
    AssetState* resultState = nullptr;

    // Lobby.
    engine::VoidEvent* roadmapPopupClosedEvent = nullptr;
    engine::VoidEvent* battlePassPopupClosedEvent = nullptr;
    BattlePassPopupEvent* battlePassPopupEvent = nullptr;
    engine::StringEvent* forceExitTutorialEvent = nullptr;
    engine::IntVariable* bestScoreVariable = nullptr;
    engine::IntVariable* roundCounter = nullptr;
    engine::IntVariable* currentLocationIndex = nullptr;
    engine::IntVariable* unresettableRoundCounter = nullptr;
    LocationCollection* locations = nullptr;
    ShopData* shopData = nullptr;
    // The currencies whose changes can make a shop item affordable.
    std::vector<Currency*> shopCurrencies;
    // The wallet shown at the top of the lobby.
    std::vector<Currency*> lobbyCurrencies;
    float lobbyFadeDuration = 0.5f;

    // In-game.
    TimerVariable* timerVariable = nullptr;
    engine::IntVariable* killCountVariable = nullptr;
    BonusTimeProductConfig* bonusTimeProductConfig = nullptr;
    engine::Color bonusTimeColor{1.0f, 0.85f, 0.2f, 1.0f};
    engine::Color defaultColor = engine::Color::white();
    float countdownShowThreshold = 5.0f;
    // The level's on-screen stick: a floating ring that appears where the player touches.
    float stickRingDiameter = 220.0f;
    float stickKnobDiameter = 90.0f;
    std::string stickHintText = "Touch and drag to steer";
    float stickHintDeactivationDelay = 1.0f;

    // Revive.
    float reviveTime = 5.0f;
    std::string killerByTextFormat = "Killed by {0}";
    engine::Color killerByTextColor{1.0f, 0.3f, 0.3f, 1.0f};

    // Bonus-time popup.
    engine::VoidEvent* bonusTimePopupEvent = nullptr;
    engine::VoidEvent* bonusTimePopupClosedEvent = nullptr;
    std::string bonusTimeTextFormat = "+{0} seconds for every round";

    // Result.
    engine::BoolVariable* levelWinVariable = nullptr;
    SnakeRoundRewards* snakeRoundRewards = nullptr;
    std::vector<Currency*> currenciesToIgnoreWhenTakingReward;
    Currency* boostedRewardCurrency = nullptr;

    void Deserialize(const engine::AssetReader& reader) override;
};

} // namespace game
