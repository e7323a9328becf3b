#include "game/Scripts/Core/Gameplay/Speed/SnakeSpeedAggregator.h"

#include "game/Scripts/Configs/SpeedCalculatorConfigs.h"
#include "game/Scripts/Core/Gameplay/Speed/SnakeSpeedCalculator.h"

#include "engine/log/Log.h"

#include <algorithm>

namespace game {

void SnakeSpeedAggregator::Initialize(const std::vector<SpeedCalculatorConfig*>& configs, SnakeController* snakeController,
                                      float maxSpeedModifier) {
    Dispose();
    _speedCalculatorConfigs = &configs;
    _snakeController = snakeController;
    for (SpeedCalculatorConfig* config : configs) {
        if (!config) continue;
        SnakeSpeedCalculator* calculator = _speedCalculatorFactory ? _speedCalculatorFactory->Create(config->type) : nullptr;
        if (!calculator) continue;
        calculator->Initialize(snakeController, config);
        _speedCalculators.push_back(calculator);
    }
    _maxSpeedModifier = maxSpeedModifier;
}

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
    _speedCalculators.clear();
}

} // namespace game
