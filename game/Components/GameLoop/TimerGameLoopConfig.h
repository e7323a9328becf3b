#pragma once

#include "engine/assets/Asset.h"
#include "engine/signals/GameEvent.h"

#include <vector>

namespace engine {
class BoolVariable;
class IntVariable;
} // namespace engine

namespace game {

class AssetState;
class BonusTimeProductConfig;
class CollectableSpawnConfig;
class LevelEndedEvent;
class LevelStartedEvent;
class LevelTypesCollection;
class LocationCollection;
class SnakeRewardCalculator;
class TimerGameLoop;
class TimerVariable;

// The level scene's loop: its links and tuning, the level types, the locations and the reward
// calculator.
//   {"$type": "TimerGameLoopConfig", "levelStartDelay": 1, "levelEndDelay": 2, "maxRevives": 1, ...}
class TimerGameLoopConfig : public engine::Asset {
public:
    LevelStartedEvent* levelStartedEvent = nullptr;
    LevelEndedEvent* levelEndedEvent = nullptr;
    AssetState* menuState = nullptr;
    AssetState* gameState = nullptr;
    AssetState* resultState = nullptr;
    AssetState* battlePassState = nullptr;
    AssetState* reviveState = nullptr;
    engine::IntVariable* localSnakePiecesCountVariable = nullptr;
    engine::IntVariable* localSnakeNutritionVariable = nullptr;
    engine::BoolVariable* levelWinVariable = nullptr;
    float levelEndDelay = 2.0f;
    float levelStartDelay = 1.0f;
    int maxRevives = 1;

    TimerVariable* timerVariable = nullptr;
    engine::IntVariable* loseCounter = nullptr;
    engine::IntVariable* roundCounterAnalytics = nullptr;
    engine::IntVariable* roundCounterRaw = nullptr;
    engine::IntVariable* killCountVariable = nullptr;
    engine::IntVariable* bestResultVariable = nullptr;
    engine::GameEvent<>* bonusTimePopupEvent = nullptr;
    engine::GameEvent<>* bonusTimePopupClosedEvent = nullptr;
    BonusTimeProductConfig* bonusTimeProductConfig = nullptr;
    float bonusTimeThreshold = 0.1f;
    // The level's pickups: one spawner per config, in order.
    std::vector<CollectableSpawnConfig*> collectableSpawnConfigs;

    LevelTypesCollection* levelTypes = nullptr;
    // The round counter and the location index are the collection's.
    LocationCollection* locations = nullptr;
    SnakeRewardCalculator* rewardCalculator = nullptr;

    // Copies the links and tuning onto a loop (before it is injected).
    void ApplyTo(TimerGameLoop& loop) const;
    void Deserialize(const engine::AssetReader& reader) override;
};

} // namespace game
