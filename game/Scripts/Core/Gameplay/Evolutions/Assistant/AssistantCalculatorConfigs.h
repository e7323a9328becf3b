#pragma once

#include "game/Components/Utils/ValuesCombiner/BaseCalculatorConfig.h"
#include "game/Scripts/Core/Gameplay/Evolutions/EvolutionCalculatorTypes.h"

#include "engine/math/Vector3.h"
#include "engine/physics/LayerMask.h"

namespace game {

using BaseAssistantMovementCalculatorConfig = BaseCalculatorConfig<AssistantMovementType>;

// Turning toward the goal at a limited rate (degrees per second), faster when the goal is far.
class FollowingAssistantCalculatorConfig : public BaseAssistantMovementCalculatorConfig {
public:
    AssistantMovementType Type() const override { return AssistantMovementType::Following; }
    bool useSmoothTurning = true;
    float maxTurnSpeed = 180.0f;
    bool useDistanceBasedTurning = true;
    float turnDistanceThreshold = 3.0f;
    float distanceTurnSpeedModifier = 2.0f;
    void Deserialize(const engine::AssetReader& reader) override;
};

// Picking the goal: the richest cluster of food near the owner, else a random point beside it.
// Ranges are (min, max); lengths are for an owner head of scale 1 and grow with its square root.
class FoodTrackerCalculatorConfig : public BaseAssistantMovementCalculatorConfig {
public:
    AssistantMovementType Type() const override { return AssistantMovementType::FoodTracker; }
    float detectionRange = 10.0f;
    engine::LayerMask foodLayerMask{1u};
    float recheckTargetInterval = 1.0f;
    float foodGroupingRange = 2.0f;
    float validTargetDistanceAlongXAxis = 2.0f;
    engine::Vector2 boxOffsetXRange{1.0f, 3.0f};
    engine::Vector2 boxOffsetZRange{1.0f, 4.0f};
    engine::Vector2 randomOffsetInterval{3.0f, 5.0f};
    void Deserialize(const engine::AssetReader& reader) override;
};

// A side-to-side sway: degrees of amplitude, radians per second of frequency.
class SnakeLikeAssistantCalculatorConfig : public BaseAssistantMovementCalculatorConfig {
public:
    AssistantMovementType Type() const override { return AssistantMovementType::SnakeLike; }
    float sideMovementAmplitude = 1.0f;
    float sideMovementFrequency = 2.0f;
    float phaseOffset = 0.0f;
    void Deserialize(const engine::AssetReader& reader) override;
};

} // namespace game
