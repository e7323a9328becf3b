#pragma once

#include "engine/assets/Asset.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace game {

// The tuning of the result screen's straight reward wheel. Fields: "boosts" (the slots' multipliers
// from the left end), "arrowDuration" (seconds of a sweep there and back), "rectSize", "marginBorders",
// "offsetYarrow".
class RouletteConfig : public engine::Asset {
public:
    static constexpr const char* PATH = "UI/Screens/RewardWheel";

    std::vector<int> boosts{2, 3, 5, 3, 2};
    float arrowDuration = 2.0f;
    engine::Vector2 rectSize{600.0f, 90.0f};
    float marginBorders = 0.0f;
    float offsetYarrow = 0.0f;

    void Deserialize(const engine::AssetReader& reader) override;
};

} // namespace game
