#pragma once

#include "game/Components/Utils/ValuesCombiner/BaseCalculator.h"
#include "game/Components/Utils/ValuesCombiner/ValuesCombiner.h"
#include "game/Scripts/Core/Gameplay/Evolutions/Assistant/AssistantCalculatorConfigs.h"
#include "game/Scripts/Core/Gameplay/Movement/IGetMovingDirection.h"

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace engine {
class Collider;
class Transform;
} // namespace engine

namespace game {

class FoodPiece;
class SnakeController;
class SnakeHead;

// A step of the assistant snake's steering; it knows the owner's head and the assistant's.
class AssistantMovementCalculator : public BaseCalculator<engine::Vector3, AssistantMovementType> {
public:
    void SetOwnerSnakeHead(SnakeHead* head);
    void SetAssistantSnakeHead(engine::Transform* head);
    void SetAssistantSnake(SnakeController* snake);
    // The owner head's scale; 1 without one.
    float Scale() const;

protected:
    SnakeHead* OwnerHead() const { return _ownerSnakeHead.Get(); }
    engine::Transform* AssistantHead() const { return _assistantSnakeHead.Get(); }

    engine::Ref<SnakeHead> _ownerSnakeHead;
    engine::Ref<engine::Transform> _assistantSnakeHead;
    SnakeController* _assistantSnake = nullptr;
};

// Replaces the result with a direction that turns toward the goal (the target) at a limited rate.
// The direction stays on the ground plane, so a goal above or below the head never lifts it.
class FollowingAssistantCalculator : public AssistantMovementCalculator {
public:
    void Calculate(engine::Vector3& target, engine::Vector3& result) override;
    FollowingAssistantCalculatorConfig* Config() const { return ConfigAs<FollowingAssistantCalculatorConfig>(); }
    // Degrees per second toward a goal this far away.
    float TurnSpeed(float distance) const;

private:
    engine::Vector3 _currentDirection = engine::Vector3::forward();
    engine::Vector3 _lastTargetPosition;
    bool _isInitialized = false;
};

// Picks the goal (the target): the best food cluster near the owner, searched at most once per
// recheck interval while there is no live target, else a random point in the owner head's frame
// drawn again every few seconds. The result is left alone.
class FoodTrackerCalculator : public AssistantMovementCalculator {
public:
    void Calculate(engine::Vector3& target, engine::Vector3& result) override;
    FoodTrackerCalculatorConfig* Config() const { return ConfigAs<FoodTrackerCalculatorConfig>(); }

    // The best of the candidates: clusters within foodGroupingRange of their first piece, scored by
    // their summed base scores over the square root of the distance to the first piece (at least
    // 0.1); null without a candidate or when no cluster scores above 0. Gone or eaten pieces are dropped.
    FoodPiece* SelectBestTarget(std::vector<FoodPiece*> candidates) const;
    // The live target, or null.
    FoodPiece* CurrentTarget() const;
    const engine::Vector3& RandomOffset() const { return _currentRandomOffset; }

protected:
    void OnInitialized() override { GenerateRandomOffset(); }

private:
    void CheckTargetsInRange();
    bool IsValid(const FoodPiece* piece, float sqrtScale) const;
    void GenerateRandomOffset();

    engine::Ref<FoodPiece> _currentTarget;
    engine::Vector3 _randomTargetPosition;
    engine::Vector3 _currentRandomOffset;
    double _lastTimeCheckedTargets = 0.0;
    double _nextTimeToGenerateRandomOffset = 0.0;
    std::vector<engine::Collider*> _overlaps;
};

// Turns the result about the vertical axis by a sine sway.
class SnakeLikeAssistantCalculator : public AssistantMovementCalculator {
public:
    void Calculate(engine::Vector3& target, engine::Vector3& result) override;
    SnakeLikeAssistantCalculatorConfig* Config() const { return ConfigAs<SnakeLikeAssistantCalculatorConfig>(); }
};

// The assistant snake's steering source: the steps run once per frame from a zero goal and last
// frame's direction.
class AssistantPositionCombiner : public ValuesCombiner<engine::Vector3, AssistantMovementType>, public IGetMovingDirection {
public:
    using ValuesCombiner::Initialize;
    // Stores the heads, builds the steps and gives every assistant step the heads and the snake.
    void Initialize(const std::vector<Config*>& configs, SnakeController* assistantSnake, SnakeHead* ownerHead, engine::Transform* assistantHead);
    // The head movement's set-up: the last direction := the start direction.
    void Initialize(SnakeHeadMovement* snakeHeadMovement, const engine::Vector3& targetDirection) override;
    engine::Vector3 GetCombinedValue() override;
    engine::Vector3 GetMovingDirection() override { return GetCombinedValue(); }
    void Dispose() override { ValuesCombiner::Dispose(); }

private:
    engine::Ref<SnakeHead> _ownerSnakeHead;
    engine::Ref<engine::Transform> _assistantSnakeHead;
    engine::Vector3 _lastResultValue;
    bool _isInitialized = false;
};

} // namespace game
