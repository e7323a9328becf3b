/*
 * Loads the tuning of the alpha and light bot processors from their assets and picks the alpha
 * entry that fits a lose count. Plain values come through Read and links to other assets through
 * ReadRef, and values that break a rule are reported with Fail under the name of their key.
 */
#include "game/Scripts/Core/Gameplay/SnakesManager/AlphaSnakesProcessorConfig.h"
#include "game/Scripts/Core/Gameplay/SnakesManager/LightSnakesProcessorConfig.h"

#include "game/Components/CurvedLerp/CurvedValue.h"

#include "engine/assets/AssetReader.h"

namespace game {

void AlphaSnakesForLoseCounter::Deserialize(const engine::AssetReader& reader) {
    reader.Read("loseCount", loseCount);
    reader.Read("maxAlphaBotsCount", maxAlphaBotsCount);
    // Zero passes this check.
    if (maxAlphaBotsCount < 0) reader.Fail("maxAlphaBotsCount", "must not be negative");
}

// Returns the last entry in list order whose loseCount does not exceed the given one, so the list
// has to ascend for this to be the closest. With entries 0, 3 and 5, a count of 4 gives the entry
// for 3. The result is null when no entry qualifies, and otherwise points into this
// configuration's own list.
const AlphaSnakesForLoseCounter* AlphaSnakesProcessorConfig::GetAlphaSnakesForLoseCounter(int loseCount) const {
    const AlphaSnakesForLoseCounter* found = nullptr;
    for (const AlphaSnakesForLoseCounter& entry : alphaSnakesForLoseCounters) {
        if (entry.loseCount <= loseCount) found = &entry;
    }
    return found;
}

void AlphaSnakesProcessorConfig::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    reader.Read("alphaSnakesForLoseCounters", alphaSnakesForLoseCounters);
    reader.ReadRef("scoreIncreaseAmount", scoreIncreaseAmount);
    reader.Read("feedInterval", feedInterval);
    reader.Read("feedScoreModifierRange", feedScoreModifierRange);
    reader.Read("chunkOffset", chunkOffset);
    // Equal ends are accepted and give a fixed interval; 5 to 3 is reported.
    if (feedInterval.x > feedInterval.y) reader.Fail("feedInterval", "must not end before it starts");
}

void LightSnakesRoundDynamicConfig::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    // Either curve may stay null; LightSnakesProcessor::GetFeedScore then works with 0 in its
    // place.
    reader.ReadRef("scoreModifierValue", scoreModifierValue);
    reader.ReadRef("smallerSnakePercentageValue", smallerSnakePercentageValue);
}

void LightSnakesLocationDynamicConfig::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    // Without this curve LightSnakesProcessor::TrySpawn returns before spawning anything.
    reader.ReadRef("spawnAmountValue", spawnAmountValue);
}

void LightSnakesProcessorConfig::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    reader.ReadRef("roundDynamicConfig", roundDynamicConfig);
    reader.ReadRef("locationDynamicConfig", locationDynamicConfig);
    reader.Read("spawnRadiusAddRange", spawnRadiusAddRange);
    reader.Read("facingLocalPlayerSectorAngle", facingLocalPlayerSectorAngle);
    reader.Read("forceDieViewportDistance", forceDieViewportDistance);
    reader.Read("forceDieInterval", forceDieInterval);
    reader.Read("softCapScoreModifier", softCapScoreModifier);
    reader.Read("spawnIntervalRange", spawnIntervalRange);
    reader.Read("smallSnakesScoreRange", smallSnakesScoreRange);
}

} // namespace game
