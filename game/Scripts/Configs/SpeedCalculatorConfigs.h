/*
 * Holds the tuning data of the speed calculators, one asset class per kind, over a base with the
 * fields they share. A derived constructor sets the type tag that tells the kinds apart, and
 * loading then fills in the rest. The classes only carry values; the speed itself is worked out
 * elsewhere.
 */
#pragma once

#include "game/Scripts/Core/Gameplay/Speed/SpeedCalculatorType.h"

#include "engine/assets/Asset.h"
#include "engine/physics/LayerMask.h"

namespace game {

// The base of every speed calculator config: which calculator the factory builds, and whether
// its value multiplies the running speed (else it is added).
class SpeedCalculatorConfig : public engine::Asset {
public:
    SpeedCalculatorType type = SpeedCalculatorType::Unknown;
    // With a running speed of 4 and a calculator value of 1.5, multiplying gives 6 and adding
    // gives 5.5. Configs multiply unless told otherwise, so a bonus meant to be added needs this
    // set to false.
    bool multiply = true;
    float speedAffectThreshold = 2.0f;

    bool IsMultiply() const { return multiply; }
    float SpeedAffectThreshold() const { return speedAffectThreshold; }

    // The derived overrides call this first; one that left it out would lose the shared fields.
    void Deserialize(const engine::AssetReader& reader) override;
};

//   {"$type": "ScaleToSpeedConfig", "type": "ScaleToSpeed", "scaleToSpeedModifier": 0.5}
class ScaleToSpeedConfig : public SpeedCalculatorConfig {
public:
    // Assigned in the body because a constructor's initializer list cannot name a member of the
    // base class.
    ScaleToSpeedConfig() { type = SpeedCalculatorType::ScaleToSpeed; }
    float scaleToSpeedModifier = 0.0f;
    void Deserialize(const engine::AssetReader& reader) override;
};

class NutritionToSpeedConfig : public SpeedCalculatorConfig {
public:
    NutritionToSpeedConfig() { type = SpeedCalculatorType::NutritionToSpeed; }
    float speedIncreasePerFoodPiece = 0.0f;
    float maxSpeedIncrease = 0.0f;
    float delayBeforeSpeedDecrease = 0.0f;
    float speedDecreasePerSecond = 0.0f;
    void Deserialize(const engine::AssetReader& reader) override;
};

class NearbyEnemySpeedConfig : public SpeedCalculatorConfig {
public:
    // The tag is NearbyEnemy, without the "Speed" of the class name.
    NearbyEnemySpeedConfig() { type = SpeedCalculatorType::NearbyEnemy; }
    float speedIncrease = 0.0f;
    float speedChangeLerpTime = 0.0f;
    float baseRaycastDistance = 0.0f;
    float raycastInterval = 0.0f;
    // As a bit mask of layers ("raycastLayerMask": 256).
    engine::LayerMask raycastLayerMask;
    void Deserialize(const engine::AssetReader& reader) override;
};

class BoosterSpeedConfig : public SpeedCalculatorConfig {
public:
    BoosterSpeedConfig() { type = SpeedCalculatorType::Booster; }
    float speedModifier = 0.0f;
    void Deserialize(const engine::AssetReader& reader) override;
};

class LegsSpeedCalculatorConfig : public SpeedCalculatorConfig {
public:
    LegsSpeedCalculatorConfig() { type = SpeedCalculatorType::Legs; }
    float bonusSpeed = 0.0f;
    void Deserialize(const engine::AssetReader& reader) override;
};

class DistanceSpeedCalculatorConfig : public SpeedCalculatorConfig {
public:
    // The tag differs from the class name here: a "type" written in the data has to be
    // AssistantDistanceToSpeed.
    DistanceSpeedCalculatorConfig() { type = SpeedCalculatorType::AssistantDistanceToSpeed; }
    // Unlike the other configs' own numbers, which start at 0, these three start at working
    // values.
    float minDistanceToSpeedUpThreshold = 5.0f;
    float distanceSpeedModifier = 0.5f;
    float ownerSpeedModifier = 1.1f;
    void Deserialize(const engine::AssetReader& reader) override;
};

} // namespace game
