#pragma once

#include "engine/assets/Asset.h"

#include <string>
#include <vector>

namespace game {

class BossConfig;
class SnakeManagerProcessorConfig;

// One location of the road: its round length, how many rounds complete it, its boss and its bot processors.
//   {"$type": "LocationConfig", "locationName": "Meadow", "timer": 90, "roundToComplete": 3, "minSoftCap": 50,
//    "bossConfig": {"$ref": "..."}, "snakesManagerProcessorConfigs": [{"$ref": "..."}]}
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

    void Deserialize(const engine::AssetReader& reader) override;
};

} // namespace game
