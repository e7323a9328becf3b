/*
 * Reads the speed calculator configs from asset data. Each derived config first lets the base read
 * the shared fields (kind, way of combining, threshold) and then reads its own tuning values. No
 * range is checked here, so the values reach their users as written.
 */
#include "game/Scripts/Configs/SpeedCalculatorConfigs.h"

#include "engine/assets/AssetReader.h"

namespace game {

void SpeedCalculatorConfig::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    // Runs after the derived constructor has chosen a type, so a type given in the data replaces
    // that choice.
    reader.Read("type", type);
    reader.Read("multiply", multiply);
    reader.Read("speedAffectThreshold", speedAffectThreshold);
}

void ScaleToSpeedConfig::Deserialize(const engine::AssetReader& reader) {
    SpeedCalculatorConfig::Deserialize(reader);
    reader.Read("scaleToSpeedModifier", scaleToSpeedModifier);
}

void NutritionToSpeedConfig::Deserialize(const engine::AssetReader& reader) {
    SpeedCalculatorConfig::Deserialize(reader);
    reader.Read("speedIncreasePerFoodPiece", speedIncreasePerFoodPiece);
    reader.Read("maxSpeedIncrease", maxSpeedIncrease);
    reader.Read("delayBeforeSpeedDecrease", delayBeforeSpeedDecrease);
    reader.Read("speedDecreasePerSecond", speedDecreasePerSecond);
}

void NearbyEnemySpeedConfig::Deserialize(const engine::AssetReader& reader) {
    SpeedCalculatorConfig::Deserialize(reader);
    reader.Read("speedIncrease", speedIncrease);
    reader.Read("speedChangeLerpTime", speedChangeLerpTime);
    reader.Read("baseRaycastDistance", baseRaycastDistance);
    reader.Read("raycastInterval", raycastInterval);
    // Read through an int that starts from the current mask, and stored only when the read
    // succeeds. The cast keeps the bits: 256 is 1 << 8 and selects layer 8 alone, and -1 sets all
    // 32 bits.
    int mask = static_cast<int>(raycastLayerMask.value);
    if (reader.Read("raycastLayerMask", mask)) raycastLayerMask = engine::LayerMask(static_cast<std::uint32_t>(mask));
}

void BoosterSpeedConfig::Deserialize(const engine::AssetReader& reader) {
    SpeedCalculatorConfig::Deserialize(reader);
    reader.Read("speedModifier", speedModifier);
}

void LegsSpeedCalculatorConfig::Deserialize(const engine::AssetReader& reader) {
    SpeedCalculatorConfig::Deserialize(reader);
    reader.Read("bonusSpeed", bonusSpeed);
}

void DistanceSpeedCalculatorConfig::Deserialize(const engine::AssetReader& reader) {
    SpeedCalculatorConfig::Deserialize(reader);
    reader.Read("minDistanceToSpeedUpThreshold", minDistanceToSpeedUpThreshold);
    reader.Read("distanceSpeedModifier", distanceSpeedModifier);
    reader.Read("ownerSpeedModifier", ownerSpeedModifier);
}

} // namespace game
