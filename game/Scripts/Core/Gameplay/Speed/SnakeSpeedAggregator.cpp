/*
 * Builds a snake's speed chain from a list of configs and folds it into one speed. Calculators
 * move between two lists: the active chain, in config order, and the spares left by earlier
 * chains. Rebuilding disposes the chain into the spares, then draws on them by type before asking
 * the factory for a new calculator.
 */
#include "game/Scripts/Core/Gameplay/Speed/SnakeSpeedAggregator.h"

#include "game/Scripts/Configs/SpeedCalculatorConfigs.h"
#include "game/Scripts/Core/Gameplay/Speed/SnakeSpeedCalculator.h"

#include "engine/log/Log.h"

#include <algorithm>

namespace game {

void SnakeSpeedAggregator::Initialize(const std::vector<SpeedCalculatorConfig*>& configs, SnakeController* snakeController,
                                      float maxSpeedModifier) {
    // Must come first: it moves the old chain into the spares, where the loop below can find it.
    Dispose();
    _speedCalculatorConfigs = &configs;
    _snakeController = snakeController;
    for (SpeedCalculatorConfig* config : configs) {
        if (!config) continue;
        SnakeSpeedCalculator* calculator = TakeSpare(config->type);
        if (!calculator && _speedCalculatorFactory) calculator = _speedCalculatorFactory->Create(config->type);
        if (!calculator) continue;
        calculator->Initialize(snakeController, config);
        // Config order is the order of evaluation, and null configs or types the factory cannot
        // make leave no gap.
        _speedCalculators.push_back(calculator);
    }
    _maxSpeedModifier = maxSpeedModifier;
    // Room for the whole chain among the spares, so that the snake's death allocates nothing.
    _spareCalculators.reserve(_spareCalculators.size() + _speedCalculators.size());
}

// Order matters when multiplying and adding mix: from a base of 10, x1.5 then +2 gives 17, while
// +2 then x1.5 gives 18. The cap applies only to the final result, so with a factor of 3 both stay
// under 30.
float SnakeSpeedAggregator::CalculateSpeedModifier(float baseSpeed) {
    float speed = baseSpeed;
    for (SnakeSpeedCalculator* calculator : _speedCalculators) {
        const float value = calculator->CalculateSpeedModifier();
        speed = calculator->IsMultiply() ? speed * value : speed + value;
    }
    return std::min(speed, _maxSpeedModifier * baseSpeed);
}

SnakeSpeedCalculator* SnakeSpeedAggregator::GetSpeedCalculator(SpeedCalculatorType type) const {
    for (SnakeSpeedCalculator* calculator : _speedCalculators) {
        if (calculator->Type() == type) return calculator;
    }
    return nullptr;
}

void SnakeSpeedAggregator::Dispose() {
    for (SnakeSpeedCalculator* calculator : _speedCalculators) calculator->Dispose();
    // Spares keep their old config pointer, from which TakeSpare reads their type, so those
    // configs must still exist at the next rebuild.
    _spareCalculators.insert(_spareCalculators.end(), _speedCalculators.begin(), _speedCalculators.end());
    _speedCalculators.clear();
}

SnakeSpeedCalculator* SnakeSpeedAggregator::TakeSpare(SpeedCalculatorType type) {
    for (std::size_t i = 0; i < _spareCalculators.size(); ++i) {
        SnakeSpeedCalculator* calculator = _spareCalculators[i];
        if (calculator->Type() != type) continue;
        // Taken out of the list so that two configs of one type get two different calculators.
        _spareCalculators.erase(_spareCalculators.begin() + static_cast<std::ptrdiff_t>(i));
        return calculator;
    }
    return nullptr;
}

} // namespace game
