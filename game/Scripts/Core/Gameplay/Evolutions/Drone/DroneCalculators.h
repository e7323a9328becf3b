#pragma once

#include "game/Components/Utils/ValuesCombiner/BaseCalculator.h"
#include "game/Components/Utils/ValuesCombiner/ValuesCombiner.h"
#include "game/Scripts/Core/Gameplay/Evolutions/Drone/DroneCalculatorConfigs.h"

#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

namespace game {

class SnakeController;

namespace Combat {
class IDamageable;
}

// A step of the drone's position pipeline; lengths and speeds grow with the owner head's scale.
class SnakeDroneMovementCalculator : public BaseCalculator<engine::Vector3, AttackDroneMovementType> {
public:
    void SetRoot(engine::Transform* value) { root = value; }
    void SetOwnerSnake(SnakeController* value) { ownerSnake = value; }
    // The largest component of the root's world scale; 1 without a root.
    float Scale() const;

protected:
    engine::Transform* Root() const { return root.Get(); }
    engine::Ref<engine::Transform> root;
    SnakeController* ownerSnake = nullptr;
};

// Adds a bob (and optional noise) to the result's height.
class FloatingMovementCalculator : public SnakeDroneMovementCalculator {
public:
    void Calculate(engine::Vector3& target, engine::Vector3& result) override;
    FloatingDroneCalculatorConfig* Config() const { return ConfigAs<FloatingDroneCalculatorConfig>(); }
};

// Replaces the result with its own position flying towards the goal: base speed (faster with the
// distance beyond minDisToSpeedUpThreshold), critically damped or accelerated, slowing down
// within the arrival threshold.
class FollowingMovementCalculator : public SnakeDroneMovementCalculator {
public:
    void Calculate(engine::Vector3& target, engine::Vector3& result) override;
    // Clears the velocities; the next call starts again at the goal.
    void Reset();
    FollowingDroneCalculatorConfig* Config() const { return ConfigAs<FollowingDroneCalculatorConfig>(); }
    const engine::Vector3& Velocity() const { return _currentVelocity; }
    // The speed the flight wants at this distance from the goal (0 within the arrival threshold).
    float WantedSpeed(float distance) const;

private:
    engine::Vector3 _currentVelocity;
    engine::Vector3 _smoothDampVelocity;
    engine::Vector3 _currentPosition;
    bool _isInitialized = false;
};

// Moves the goal around the head: a static offset along the head's axes, then a wandering one.
class TargetOffsettingMovementCalculator : public SnakeDroneMovementCalculator {
public:
    void Calculate(engine::Vector3& target, engine::Vector3& result) override;
    TargetOffsettingDroneCalculatorConfig* Config() const { return ConfigAs<TargetOffsettingDroneCalculatorConfig>(); }

private:
    engine::Vector3 _currentOffset;
    float _timeAccumulator = 0.0f;
    engine::Vector3 _currentStaticOffset;
    engine::Vector3 _previousTargetValue;
    bool _isFirstFrame = true;
};

// A step of a turret part's rotation pipeline.
class SnakeDroneRotationCalculator : public BaseCalculator<engine::Quaternion, AttackDroneRotationType> {
public:
    void SetRoot(engine::Transform* value) { root = value; }
    void SetCurrentTarget(Combat::IDamageable* value, engine::Object* owner);

protected:
    engine::Transform* Root() const { return root.Get(); }
    // The target, or null once it is gone.
    Combat::IDamageable* Target() const;
    engine::Ref<engine::Transform> root;
    Combat::IDamageable* currentTarget = nullptr;
    engine::Ref<engine::Object> _targetOwner;
};

// Turns towards the living target (or to the default rotation without one).
class LookAtTargetCalculator : public SnakeDroneRotationCalculator {
public:
    void Calculate(engine::Quaternion& target, engine::Quaternion& result) override;
    void Reset();
    LookAtTargetCalculatorConfig* Config() const { return ConfigAs<LookAtTargetCalculatorConfig>(); }

private:
    engine::Quaternion _currentRotation = engine::Quaternion::identity();
    bool _isInitialized = false;
};

// The drone body's position pipeline: the goal starts at the head each frame.
class SnakeDronePositionCombiner : public ValuesCombiner<engine::Vector3, AttackDroneMovementType> {
public:
    using ValuesCombiner::Initialize;
    // Builds the steps and gives each movement step the root (the owner's head) and the owner.
    void Initialize(const std::vector<Config*>& configs, engine::Transform* root, SnakeController* ownerSnake);
    engine::Vector3 GetCombinedValue() override;

private:
    engine::Ref<engine::Transform> _root;
    engine::Vector3 _lastResultValue;
    bool _isInitialized = false;
};

// A turret part's rotation pipeline: the goal starts at the part's own rotation each frame.
class SnakeDroneRotationCombiner : public ValuesCombiner<engine::Quaternion, AttackDroneRotationType> {
public:
    using ValuesCombiner::Initialize;
    void Initialize(const std::vector<Config*>& configs, engine::Transform* root);
    // Hands the target to every rotation step.
    void SetCurrentTarget(Combat::IDamageable* target);
    engine::Quaternion GetCombinedValue() override;

private:
    engine::Ref<engine::Transform> _root;
    Combat::IDamageable* _currentTarget = nullptr;
    engine::Quaternion _lastResultValue = engine::Quaternion::identity();
    bool _isInitialized = false;
};

} // namespace game
