#pragma once

#include "engine/assets/Asset.h"

#include <string>

namespace game {

class BossConfig;

// One location of the road: its round length and how many rounds complete it.
//   {"$type": "LocationConfig", "locationName": "Meadow", "timer": 90, "roundToComplete": 3, "minSoftCap": 50,
//    "bossConfig": {"$ref": "..."}}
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

    void Deserialize(const engine::AssetReader& reader) override;
};

} // namespace game
