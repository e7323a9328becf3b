/*
 * Loads the settings of the three assistant movement steps from an asset, the base class's part
 * first and then each step's own fields. The strings are the keys looked up in the asset, so
 * renaming one also means changing the assets.
 */
#include "game/Scripts/Core/Gameplay/Evolutions/Assistant/AssistantCalculatorConfigs.h"

#include "engine/assets/AssetReader.h"

namespace game {

namespace {

void ReadRange(const engine::AssetReader& reader, const char* field, engine::Vector2& range) {
    reader.Read(field, range);
    // Checked after the read, on whatever the range now holds. Equal bounds pass, so (3, 3) gives
    // a fixed value, while (5, 3) is reported as a failure.
    if (range.x > range.y) reader.Fail(field, "min is above max");
}

} // namespace

void FollowingAssistantCalculatorConfig::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    reader.Read("useSmoothTurning", useSmoothTurning);
    reader.Read("maxTurnSpeed", maxTurnSpeed);
    reader.Read("useDistanceBasedTurning", useDistanceBasedTurning);
    reader.Read("turnDistanceThreshold", turnDistanceThreshold);
    reader.Read("distanceTurnSpeedModifier", distanceTurnSpeedModifier);
}

void FoodTrackerCalculatorConfig::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    reader.Read("detectionRange", detectionRange);
    int mask = static_cast<int>(foodLayerMask.value);
    // The mask is read as a signed int and cast back to 32 unsigned bits, which keeps the bit
    // pattern: -1 selects all layers.
    if (reader.Read("foodLayerMask", mask)) foodLayerMask = engine::LayerMask(static_cast<std::uint32_t>(mask));
    reader.Read("recheckTargetInterval", recheckTargetInterval);
    reader.Read("foodGroupingRange", foodGroupingRange);
    reader.Read("validTargetDistanceAlongXAxis", validTargetDistanceAlongXAxis);
    ReadRange(reader, "boxOffsetXRange", boxOffsetXRange);
    ReadRange(reader, "boxOffsetZRange", boxOffsetZRange);
    ReadRange(reader, "randomOffsetInterval", randomOffsetInterval);
}

void SnakeLikeAssistantCalculatorConfig::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    reader.Read("sideMovementAmplitude", sideMovementAmplitude);
    reader.Read("sideMovementFrequency", sideMovementFrequency);
    reader.Read("phaseOffset", phaseOffset);
}

} // namespace game
