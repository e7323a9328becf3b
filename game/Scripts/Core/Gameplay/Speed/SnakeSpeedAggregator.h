#pragma once

#include "game/Components/AbstractFactory/Core/IAbstractFactory.h"
#include "game/Scripts/Core/Gameplay/Speed/SpeedCalculatorType.h"


#include <vector>

namespace game {

class SnakeController;
class SnakeSpeedCalculator;
class SpeedCalculatorConfig;

// Folds a snake's speed chain every frame: each calculator multiplies or adds its value, and
// the result is capped at a multiple of the base speed. Rebuilding the chain (every spawn)
// disposes the calculators of the previous life, so their subscriptions end with them, and gives
// them a new life (from a new calculator's state) where the new chain has one of their type, so
// that a respawn makes none. Made by the container (one per head movement), which frees it and
// the calculators with the scene.
class SnakeSpeedAggregator {
public:
    using Factory = IAbstractFactory<SnakeSpeedCalculator, SpeedCalculatorType>;

    // Injection of the calculator factory.
    void Construct(Factory* speedCalculatorFactory) { _speedCalculatorFactory = speedCalculatorFactory; }
    // Builds a new chain for the configs (the old one disposed first) and stores the cap factor.
    void Initialize(const std::vector<SpeedCalculatorConfig*>& configs, SnakeController* snakeController, float maxSpeedModifier);
    // The speed for this frame from the upgraded base speed.
    float CalculateSpeedModifier(float baseSpeed);
    // The first calculator of that type, or null.
    SnakeSpeedCalculator* GetSpeedCalculator(SpeedCalculatorType type) const;
    // Disposes the chain's calculators and forgets them.
    void Dispose();

    const std::vector<SnakeSpeedCalculator*>& Calculators() const { return _speedCalculators; }

private:
    // A spare calculator made for that type, taken from the spares; null when there is none.
    SnakeSpeedCalculator* TakeSpare(SpeedCalculatorType type);

    const std::vector<SpeedCalculatorConfig*>* _speedCalculatorConfigs = nullptr;
    std::vector<SnakeSpeedCalculator*> _speedCalculators;
    // Disposed calculators of earlier chains, for the next chains.
    std::vector<SnakeSpeedCalculator*> _spareCalculators;
    SnakeController* _snakeController = nullptr;
    Factory* _speedCalculatorFactory = nullptr;
    float _maxSpeedModifier = 3.0f;
};

} // namespace game
