/*
 * Turns the state of a snake into the values its speed chain multiplies or adds. Some calculators
 * read the snake or a component afresh on each evaluation; others carry state between frames, such
 * as food eaten, the last raycast or a smoothed value, and reset it when a new life starts.
 * Settings come from the config cast to the calculator's own type, and a missing config gives a
 * neutral value, 1 or, for the legs bonus, 0.
 */
#include "game/Scripts/Core/Gameplay/Speed/SpeedCalculators.h"

#include "game/Scripts/Core/Gameplay/Evolutions/Assistant/AssistantSnakeEvolution.h"

#include "game/Scripts/Core/Gameplay/Head/SnakeHead.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"

namespace game {

float ScaleToSpeedCalculator::CalculateSpeedModifier() {
    const auto* config = ConfigAs<ScaleToSpeedConfig>();
    if (!config || !_snakeController) return 1.0f;
    // Size 1 is neutral: with a modifier of 0.2, size 1.5 gives 1.1, and a size below 1 gives less
    // than 1.
    return 1.0f + config->scaleToSpeedModifier * (_snakeController->GetSize() - 1.0f);
}

void NutritionToSpeedCalculator::ResetState() {
    // Runs before the new snake is stored, so the token is returned to the snake that issued it.
    Dispose();
    _lastEatenPieceTime = 0.0f;
    _targetSpeedModifier = 1.0f;
    _currentSpeedModifier = 1.0f;
}

void NutritionToSpeedCalculator::OnInitialized() {
    // Subscribes to the snake of the new life; ResetState has already cleared the previous token.
    if (_snakeController) _token = _snakeController->OnCollectableProcessed.Subscribe([this](BaseCollectable*) { OnCollectableProcessed(); });
}

void NutritionToSpeedCalculator::Dispose() {
    if (_snakeController && _token != 0) _snakeController->OnCollectableProcessed.Unsubscribe(_token);
    _token = 0;
}

void NutritionToSpeedCalculator::OnCollectableProcessed() {
    const auto* config = ConfigAs<NutritionToSpeedConfig>();
    if (!config) return;
    _lastEatenPieceTime = static_cast<float>(engine::Time::time());
    // The gain is clipped at the maximum: from 1.45, a piece worth 0.1 with a maximum of 1.5 gives
    // 1.5. Eating also restarts the delay before the decay.
    _targetSpeedModifier = std::min(_targetSpeedModifier + config->speedIncreasePerFoodPiece, config->maxSpeedIncrease);
}

float NutritionToSpeedCalculator::CalculateSpeedModifier() {
    const auto* config = ConfigAs<NutritionToSpeedConfig>();
    if (!config) return 1.0f;
    const float now = static_cast<float>(engine::Time::time());
    // Within the delay the target holds; after it the decay is linear in game time. At 0.5 per
    // second, a frame of 0.02 s takes 1.2 to 1.19.
    if (now - _lastEatenPieceTime >= config->delayBeforeSpeedDecrease) {
        if (_targetSpeedModifier > 0.0f) _targetSpeedModifier -= config->speedDecreasePerSecond * engine::Time::deltaTime();
        else _targetSpeedModifier = 0.0f;
    }
    _currentSpeedModifier = _targetSpeedModifier;
    return _currentSpeedModifier;
}

void NearbyEnemySpeedCalculator::ResetState() {
    _targetSpeedModifier = 1.0f;
    _currentSpeedModifier = 1.0f;
    _isEnemyInFront = false;
    // Far enough in the past that, with an ordinary interval, the first evaluation casts at once
    // even when the game clock is near 0.
    _lastRaycastTime = -1000.0f;
}

void NearbyEnemySpeedCalculator::CastRays() {
    const auto* config = ConfigAs<NearbyEnemySpeedConfig>();
    if (!config || !_snakeController) return;
    const float now = static_cast<float>(engine::Time::time());
    // Between casts the last answer stays in force, so the speed-up does not flicker on frames
    // without rays.
    if (now - _lastRaycastTime <= config->raycastInterval) return;
    _lastRaycastTime = now;
    const SnakeHead* head = _snakeController->Head();
    if (!head) return;
    const engine::Vector3 forward = head->transform()->forward();
    // The reach grows with the snake: a base distance of 2 at size 1.5 looks 3 units ahead.
    const float length = config->baseRaycastDistance * _snakeController->GetSize();
    for (const engine::Transform* origin : head->ForwardRaycastOrigin()) {
        if (!origin) continue;
        _isEnemyInFront = engine::Physics::Raycast(origin->position(), forward, length, config->raycastLayerMask);
        // One hit is enough; going on would let a miss from a later origin overwrite it.
        if (_isEnemyInFront) break;
    }
}

float NearbyEnemySpeedCalculator::CalculateSpeedModifier() {
    const auto* config = ConfigAs<NearbyEnemySpeedConfig>();
    if (!config) return 1.0f;
    CastRays();
    _targetSpeedModifier = _isEnemyInFront ? 1.0f + config->speedIncrease : 1.0f;
    // Moves a share of the remaining gap each frame: a rate of 5 over 0.02 s is 0.1, so from 1
    // towards 1.5 the value becomes 1.05. The clamp keeps a long frame from overshooting the
    // target.
    _currentSpeedModifier += (_targetSpeedModifier - _currentSpeedModifier) * engine::Mathf::Clamp01(config->speedChangeLerpTime * engine::Time::deltaTime());
    return _currentSpeedModifier;
}

void BoosterSpeedCalculator::OnInitialized() {
    // The component is looked up once per life, while its booster state is asked on each
    // evaluation.
    _boostersProcessor = _snakeController ? _snakeController->gameObject()->GetComponent<ISpeedBoosterState>() : nullptr;
}

float BoosterSpeedCalculator::CalculateSpeedModifier() {
    const auto* config = ConfigAs<BoosterSpeedConfig>();
    if (!_boostersProcessor || !config) return 1.0f;
    return _boostersProcessor->IsSpeedBoosterActive() ? 1.0f + config->speedModifier : 1.0f;
}

void LegsSpeedCalculator::OnInitialized() {
    _specificConfig = ConfigAs<LegsSpeedCalculatorConfig>();
    const auto* legs = _snakeController ? _snakeController->gameObject()->GetComponent<ILegsEvolutionState>() : nullptr;
    // Read once: an evolution switched on later has no effect until the chain is initialized
    // again.
    _isLegsActive = legs && legs->IsLegsEvolutionActive();
}

// The idle value 0 suits a config whose value is added; in a multiplying one it would bring the
// speed to 0.
float LegsSpeedCalculator::CalculateSpeedModifier() { return _isLegsActive && _specificConfig ? _specificConfig->bonusSpeed : 0.0f; }

// ResetState has just dropped the assistant link, so SetSnakeEvolutionsController must be called
// again after each Initialize.
void DistanceSpeedCalculator::OnInitialized() { _specificConfig = ConfigAs<DistanceSpeedCalculatorConfig>(); }

float DistanceSpeedCalculator::CalculateSpeedModifier() {
    if (!_assistantSnakeEvolution || !_specificConfig) return 1.0f;
    const float distance = _assistantSnakeEvolution->GetDistanceFromOwner();
    const float scale = _snakeController ? _snakeController->GetSize() : 1.0f;
    const float threshold = _specificConfig->minDistanceToSpeedUpThreshold * scale;
    const float modifier = distance > threshold ? 1.0f + (distance - threshold) * _specificConfig->distanceSpeedModifier : 1.0f;
    const float follow = _assistantSnakeEvolution->OwnerSpeed() * _specificConfig->ownerSpeedModifier;
    const float base = _assistantSnakeEvolution->MovementSpeed();
    // A base speed of 0 has no ratio to the owner's: the distance factor alone is used.
    if (base <= 0.0f) return modifier;
    // Example: a threshold of 2 at size 1.5 is 3, so a distance of 5 with a modifier of 0.1 gives
    // 1.2. A base speed of 4 then reaches 4.8; if the follow speed is 6, the result is 6 / 4 = 1.5
    // instead.
    return base * modifier < follow ? follow / base : modifier;
}

} // namespace game
