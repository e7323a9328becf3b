#pragma once

#include "game/Components/Utils/ValuesCombiner/BaseCalculatorConfig.h"
#include "game/Scripts/Core/Gameplay/Evolutions/EvolutionCalculatorTypes.h"

#include "engine/math/Vector3.h"

namespace game {

using BaseSnakeDroneCalculatorConfig = BaseCalculatorConfig<AttackDroneMovementType>;
using BaseSnakeDroneRotationCalculatorConfig = BaseCalculatorConfig<AttackDroneRotationType>;

// A bob up and down (sine wave, optionally with noise) added to the drone's height.
class FloatingDroneCalculatorConfig : public BaseSnakeDroneCalculatorConfig {
public:
    AttackDroneMovementType Type() const override { return AttackDroneMovementType::Floating; }
    float amplitude = 0.5f;
    float frequency = 1.0f;
    float phaseOffset = 0.0f;
    bool useNoise = false;
    float noiseStrength = 0.1f;
    float noiseFrequency = 1.0f;
    float noiseOffset = 0.0f;
    void Deserialize(const engine::AssetReader& reader) override;
};

// A smoothed, speed-matched flight towards the goal.
class FollowingDroneCalculatorConfig : public BaseSnakeDroneCalculatorConfig {
public:
    AttackDroneMovementType Type() const override { return AttackDroneMovementType::Following; }
    float baseSpeed = 5.0f;
    float acceleration = 10.0f;
    float deceleration = 15.0f;
    float arrivalThreshold = 0.5f;
    bool useSmoothDamping = true;
    float smoothTime = 0.3f;
    bool useDistanceBasedSpeed = true;
    float minDisToSpeedUpThreshold = 1.0f;
    float distanceSpeedModifier = 0.5f;
    void Deserialize(const engine::AssetReader& reader) override;
};

// Moves the goal around the head: a static offset along the head's axes and a wandering one.
class TargetOffsettingDroneCalculatorConfig : public BaseSnakeDroneCalculatorConfig {
public:
    AttackDroneMovementType Type() const override { return AttackDroneMovementType::TargetOffsetting; }
    engine::Vector3 staticOffset;
    float staticOffsetSmoothingSpeed = 5.0f;
    float movementThreshold = 0.5f;
    float offsetRadius = 3.0f;
    float movementSpeed = 5.0f;
    float noiseFrequency = 0.5f;
    float noiseSeed = 0.0f;
    void Deserialize(const engine::AssetReader& reader) override;
};

// Turns a turret part towards the target (or back to a default rotation without one).
class LookAtTargetCalculatorConfig : public BaseSnakeDroneRotationCalculatorConfig {
public:
    AttackDroneRotationType Type() const override { return AttackDroneRotationType::LookAtTarget; }
    bool useSmoothing = true;
    float rotationSpeed = 180.0f;
    bool useSlerp = true;
    bool constrainToHorizontalPlane = true;
    bool usePositionOffset = false;
    engine::Vector3 positionOffset;
    bool useRotationOffset = false;
    engine::Vector3 rotationOffset;
    bool returnToDefaultWhenNoTarget = true;
    engine::Vector3 defaultRotation;
    bool drawDebugLines = false;
    void Deserialize(const engine::AssetReader& reader) override;
};

} // namespace game
