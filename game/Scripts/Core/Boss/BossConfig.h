#pragma once

#include "engine/assets/Asset.h"

namespace game {

class SnakeSkinConfig;

// The boss of a location: its score, which is also the top of a snake's scale progress, and its
// skin.
//   {"$type": "BossConfig", "nutritionScore": 300, "snakeSkinConfig": {"$ref": "Gameplay/Snake/Skins/Ember"}}
class BossConfig : public engine::Asset {
public:
    int nutritionScore = 0;
    // May be null: the boss then has no models.
    SnakeSkinConfig* snakeSkinConfig = nullptr;

    // The score a snake is held to at that progress through the location.
    float GetNutritionScoreSoftCap(float locationProgress) const { return static_cast<float>(nutritionScore) * locationProgress; }

    // A negative score fails the load.
    void Deserialize(const engine::AssetReader& reader) override;
};

} // namespace game
