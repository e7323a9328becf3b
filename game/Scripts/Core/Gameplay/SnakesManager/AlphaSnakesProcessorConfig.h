#pragma once

#include "game/Scripts/Core/Gameplay/SnakesManager/SnakeManagerProcessorConfig.h"

#include "engine/math/Vector3.h"

#include <vector>

namespace engine {
class AssetReader;
}

namespace game {

class CurvedValue;

// How many big bots come in after a number of losses in a row.
struct AlphaSnakesForLoseCounter {
    int loseCount = 0;
    int maxAlphaBotsCount = 0;

    void Deserialize(const engine::AssetReader& reader);
};

// The big bots of a location: how many by losses in a row, and how they are fed.
//   {"$type": "AlphaSnakesProcessorConfig", "alphaSnakesForLoseCounters": [{"loseCount": 0, "maxAlphaBotsCount": 5}],
//    "scoreIncreaseAmount": {"$ref": "..."}, "feedInterval": {"x": 5, "y": 10},
//    "feedScoreModifierRange": {"x": 0.7, "y": 1.3}, "chunkOffset": {"x": 10, "y": 10}}
class AlphaSnakesProcessorConfig : public SnakeManagerProcessorConfig {
public:
    std::vector<AlphaSnakesForLoseCounter> alphaSnakesForLoseCounters;
    // The fed score as a fraction of the boss score, by round progress; none feeds nothing.
    CurvedValue* scoreIncreaseAmount = nullptr;
    // Seconds between two feedings, drawn in this range.
    engine::Vector2 feedInterval{5.0f, 10.0f};
    // A random factor per bot and feeding.
    engine::Vector2 feedScoreModifierRange{0.7f, 1.3f};
    // Taken off the arena's size before the grid is laid.
    engine::Vector2 chunkOffset{10.0f, 10.0f};

    SnakesManagerProcessorType ProcessorType() const override { return SnakesManagerProcessorType::AlphaSnakes; }
    // The last entry whose loseCount is at most `loseCount`; null when none fits.
    const AlphaSnakesForLoseCounter* GetAlphaSnakesForLoseCounter(int loseCount) const;
    void Deserialize(const engine::AssetReader& reader) override;
};

} // namespace game
