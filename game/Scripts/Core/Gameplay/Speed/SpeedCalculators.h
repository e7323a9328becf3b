#pragma once

#include "game/Scripts/Core/Gameplay/Speed/SnakeSpeedCalculator.h"

#include <cstdint>

namespace game {

class AssistantSnakeEvolution;

// The state of a snake's Speed booster, answered by its boosters processor.
class ISpeedBoosterState {
public:
    virtual ~ISpeedBoosterState() = default;
    virtual bool IsSpeedBoosterActive() const = 0;
};

// Whether a snake's Legs evolution is on, answered by its evolutions controller.
class ILegsEvolutionState {
public:
    virtual ~ILegsEvolutionState() = default;
    virtual bool IsLegsEvolutionActive() const = 0;
};

// 1 + scaleToSpeedModifier x (scale - 1).
class ScaleToSpeedCalculator : public SnakeSpeedCalculator {
public:
    float CalculateSpeedModifier() override;
};

// Each swallowed collectable raises the target by speedIncreasePerFoodPiece up to
// maxSpeedIncrease; delayBeforeSpeedDecrease seconds after the last one it decays towards 0.
class NutritionToSpeedCalculator : public SnakeSpeedCalculator {
public:
    float CalculateSpeedModifier() override;
    // Drops the subscription to the snake's collectables.
    void Dispose() override;
    float TargetSpeedModifier() const { return _targetSpeedModifier; }
    bool IsSubscribed() const { return _token != 0; }

protected:
    void ResetState() override;
    void OnInitialized() override;

private:
    void OnCollectableProcessed();

    float _lastEatenPieceTime = 0.0f;
    float _targetSpeedModifier = 1.0f;
    float _currentSpeedModifier = 1.0f;
    std::uint64_t _token = 0;
};

// Speeds up while a snake part lies in front of the head (rays every raycastInterval seconds).
class NearbyEnemySpeedCalculator : public SnakeSpeedCalculator {
public:
    float CalculateSpeedModifier() override;
    bool IsEnemyInFront() const { return _isEnemyInFront; }

protected:
    void ResetState() override;

private:
    void CastRays();

    float _targetSpeedModifier = 1.0f;
    float _currentSpeedModifier = 1.0f;
    bool _isEnemyInFront = false;
    float _lastRaycastTime = -1000.0f;
};

// 1 + speedModifier while the Speed booster is active, else 1 (also without a boosters processor).
class BoosterSpeedCalculator : public SnakeSpeedCalculator {
public:
    float CalculateSpeedModifier() override;

protected:
    void OnInitialized() override;

private:
    ISpeedBoosterState* _boostersProcessor = nullptr;
};

// bonusSpeed while the Legs evolution was on when the chain was built, else 0.
class LegsSpeedCalculator : public SnakeSpeedCalculator {
public:
    float CalculateSpeedModifier() override;

protected:
    void OnInitialized() override;

private:
    LegsSpeedCalculatorConfig* _specificConfig = nullptr;
    bool _isLegsActive = false;
};

// The assistant snake's catch-up; 1 until its evolution is linked. Beyond minDistanceToSpeedUpThreshold
// x the assistant's scale from its owner's head, m = 1 + (distance - threshold) x distanceSpeedModifier
// (else 1); when the assistant's base speed x m is below the owner's speed x ownerSpeedModifier, the
// value is that speed over the base speed instead, so the assistant is never left behind.
class DistanceSpeedCalculator : public SnakeSpeedCalculator {
public:
    float CalculateSpeedModifier() override;
    void SetSnakeEvolutionsController(AssistantSnakeEvolution* evolution) { _assistantSnakeEvolution = evolution; }

protected:
    void ResetState() override { _assistantSnakeEvolution = nullptr; }
    void OnInitialized() override;

private:
    AssistantSnakeEvolution* _assistantSnakeEvolution = nullptr;
    DistanceSpeedCalculatorConfig* _specificConfig = nullptr;
};

} // namespace game
