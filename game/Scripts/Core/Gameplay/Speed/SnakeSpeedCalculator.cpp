/*
 * Starts a calculator's life, calling ResetState while the previous snake is still stored so that
 * old subscriptions can be dropped from it.
 */
#include "game/Scripts/Core/Gameplay/Speed/SnakeSpeedCalculator.h"

namespace game {

void SnakeSpeedCalculator::Initialize(SnakeController* snakeController, SpeedCalculatorConfig* config) {
    ResetState();
    _snakeController = snakeController;
    _config = config;
    // The cached cast points into the old config and would otherwise be reused for a new one of
    // the same kind.
    _castKind = nullptr;
    _castConfig = nullptr;
    OnInitialized();
}

} // namespace game
