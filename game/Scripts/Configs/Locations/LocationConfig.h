#pragma once

#include "game/Scripts/Configs/Locations/LocationRewardConfig.h"

#include "engine/assets/Asset.h"

#include <string>
#include <vector>

namespace game {

class BossConfig;
class SnakeManagerProcessorConfig;

// One location of the road: its round length, how many rounds complete it, its boss, its bot
// processors and the entries of its road map.
//   {"$type": "LocationConfig", "locationName": "Meadow", "timer": 90, "roundToComplete": 3, "minSoftCap": 50,
//    "bossConfig": {"$ref": "..."}, "snakesManagerProcessorConfigs": [{"$ref": "..."}],
//    "locationRewards": [{"level": 60, "currencyRewards": [...]}, ...]}
class LocationConfig : public engine::Asset {
public:
    // The round length used when no location answers.
    static constexpr int DEFAULT_TIMER = 90;

    std::string locationName;
    // Whole seconds of one round.
    int timer = DEFAULT_TIMER;
    int roundToComplete = 1;
    int minSoftCap = 0;
    // The boss of the location's duel; may be null.
    BossConfig* bossConfig = nullptr;
    // The bot processors of the location, in the order the snakes manager builds them.
    std::vector<SnakeManagerProcessorConfig*> snakesManagerProcessorConfigs;
    // The road-map entries in road order (ascending level); the last one stands for the boss.
    std::vector<LocationRewardConfig> locationRewards;

    // The boss's score; 0 without a boss.
    int BossNutritionScore() const;

    // A timer below 1 second or entries out of ascending level order fail the load.
    void Deserialize(const engine::AssetReader& reader) override;
};

} // namespace game
