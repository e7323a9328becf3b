#pragma once

#include "game/Scripts/Configs/SpeedCalculatorConfigs.h"
#include "game/Scripts/Core/Gameplay/Speed/SpeedCalculatorType.h"

#include <typeinfo>

namespace game {

class SnakeController;

// One contribution to a snake's speed, made by the calculator factory for one config of the
// snake's speed chain. Dispose drops what OnInitialized subscribed; the aggregator calls it when
// it rebuilds or drops the chain. (The container that made a calculator frees it with its scene
// and calls nothing on it then: the snake may be gone by that time.)
class SnakeSpeedCalculator {
public:
    virtual ~SnakeSpeedCalculator() = default;

    // Starts a life: the state of an earlier one goes (ResetState), the snake and the config are
    // stored, then OnInitialized.
    void Initialize(SnakeController* snakeController, SpeedCalculatorConfig* config);
    // This frame's value (evaluated once per frame by the aggregator).
    virtual float CalculateSpeedModifier() = 0;
    virtual void Dispose() {}

    bool IsMultiply() const { return _config ? _config->multiply : true; }
    SpeedCalculatorType Type() const { return _config ? _config->type : SpeedCalculatorType::Unknown; }
    float SpeedAffectThreshold() const { return _config ? _config->speedAffectThreshold : 0.0f; }
    SpeedCalculatorConfig* Config() const { return _config; }

protected:
    // Back to the state a new calculator has: the aggregator gives a calculator a new life
    // instead of making one at every spawn.
    virtual void ResetState() {}
    virtual void OnInitialized() {}
    // The config as its own type, or null (logged once per calculator) when it is another kind.
    // The cast is made once per life and kind: the chain asks for it every frame.
    template <typename T>
    T* ConfigAs() const {
        if (_castKind != &typeid(T)) {
            _castConfig = dynamic_cast<T*>(_config);
            _castKind = &typeid(T);
        }
        return static_cast<T*>(_castConfig);
    }

    SpeedCalculatorConfig* _config = nullptr;
    SnakeController* _snakeController = nullptr;

private:
    mutable const std::type_info* _castKind = nullptr;
    mutable void* _castConfig = nullptr;
};

} // namespace game
