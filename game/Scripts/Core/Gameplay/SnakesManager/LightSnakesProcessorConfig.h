#pragma once

#include "game/Scripts/Core/Gameplay/SnakesManager/SnakeManagerProcessorConfig.h"

#include "engine/math/Vector3.h"

namespace game {

class CurvedValue;

// How the small bots follow the round: their score against the player's and the share of
// "small" ones.
//   {"$type": "LightSnakesRoundDynamicConfig", "scoreModifierValue": {"$ref": "..."}, "smallerSnakePercentageValue": {"$ref": "..."}}
class LightSnakesRoundDynamicConfig : public engine::Asset {
public:
    // The bot's score as a multiple of the player's, by the player's soft-cap progress.
    CurvedValue* scoreModifierValue = nullptr;
    // The chance in percent (0..100) of a "small" bot, by the player's score over the boss score.
    CurvedValue* smallerSnakePercentageValue = nullptr;

    void Deserialize(const engine::AssetReader& reader) override;
};

// How many small bots a location keeps around the player.
//   {"$type": "LightSnakesLocationDynamicConfig", "spawnAmountValue": {"$ref": "..."}}
class LightSnakesLocationDynamicConfig : public engine::Asset {
public:
    // The number of bots, by location progress.
    CurvedValue* spawnAmountValue = nullptr;

    void Deserialize(const engine::AssetReader& reader) override;
};

// The small bots of a location: a ring just outside the screen around the player.
//   {"$type": "LightSnakesProcessorConfig", "roundDynamicConfig": {"$ref": "..."}, "locationDynamicConfig": {"$ref": "..."},
//    "spawnRadiusAddRange": {"x": 2, "y": 6}, "facingLocalPlayerSectorAngle": 30, "forceDieViewportDistance": 25,
//    "forceDieInterval": 1, "softCapScoreModifier": 1.5, "spawnIntervalRange": {"x": 1, "y": 2},
//    "smallSnakesScoreRange": {"x": 1, "y": 10}}
class LightSnakesProcessorConfig : public SnakeManagerProcessorConfig {
public:
    LightSnakesRoundDynamicConfig* roundDynamicConfig = nullptr;
    LightSnakesLocationDynamicConfig* locationDynamicConfig = nullptr;
    // Distance added beyond the screen radius, drawn once per spawn batch.
    engine::Vector2 spawnRadiusAddRange;
    // Degrees: half-width of the random turn away from facing the player.
    float facingLocalPlayerSectorAngle = 0.0f;
    // Distance beyond the screen radius at which bots are taken away.
    float forceDieViewportDistance = 0.0f;
    // Seconds between two take-away checks.
    float forceDieInterval = 0.0f;
    // A new bot's soft cap as a multiple of its starting score.
    float softCapScoreModifier = 0.0f;
    // Seconds between two spawn attempts.
    engine::Vector2 spawnIntervalRange;
    // The starting score of a "small" bot.
    engine::Vector2 smallSnakesScoreRange;

    SnakesManagerProcessorType ProcessorType() const override { return SnakesManagerProcessorType::LightSnakes; }
    void Deserialize(const engine::AssetReader& reader) override;
};

} // namespace game
