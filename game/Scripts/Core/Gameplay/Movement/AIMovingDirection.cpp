/*
 * Wanders by distance covered, not by time: each GetMovingDirection subtracts the head's move
 * since the last call and draws a new target once the drawn distance is used up. The current
 * direction then eases towards that target. Bounces arrive through the head's OnBounced event,
 * which Initialize subscribes to and Dispose leaves, so Dispose needs the head to be still alive.
 */
#include "game/Scripts/Core/Gameplay/Movement/AIMovingDirection.h"

#include "game/Scripts/Core/Gameplay/Movement/SnakeHeadMovement.h"

#include "engine/assets/AssetReader.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

namespace game {

void AIMovingParameters::Deserialize(const engine::AssetReader& reader) {
    reader.Read("angleArea", angleArea);
    reader.Read("turnSpeedRange", turnSpeedRange);
    reader.Read("distanceRange", distanceRange);
}

void AIMovingDirection::Initialize(SnakeHeadMovement* snakeHeadMovement, const engine::Vector3& targetDirection) {
    // Runs while the pointer still names the previous head, so a respawn never leaves two
    // subscriptions.
    Dispose();
    _snakeHeadMovement = snakeHeadMovement;
    if (snakeHeadMovement && snakeHeadMovement->MovingBody()) _lastPosition = snakeHeadMovement->MovingBody()->position();
    if (snakeHeadMovement) _bounceToken = snakeHeadMovement->OnBounced.Subscribe([this](const engine::Vector3& d) { OnBounced(d); });
    _currentDirection = targetDirection;
    _targetDirection = targetDirection;
}

engine::Vector3 AIMovingDirection::GetMovingDirection() {
    if (!_snakeHeadMovement || !_snakeHeadMovement->MovingBody()) return _currentDirection;
    const engine::Vector3 now = _snakeHeadMovement->MovingBody()->position();
    _distanceLeft -= engine::Vector3::Distance(now, _lastPosition);
    _lastPosition = now;
    // The distance starts at 0, so a new source draws on its first call. An angleArea of 90 turns
    // by -45 to 45 from the current direction, not from the old target.
    if (_distanceLeft <= 0.0f && _parameters) {
        const float half = _parameters->angleArea / 2.0f;
        _targetDirection = engine::Quaternion::AngleAxis(engine::Random::Range(-half, half), engine::Vector3::up()) * _currentDirection;
        _distanceLeft = engine::Random::Range(_parameters->distanceRange.x, _parameters->distanceRange.y);
        _currentTurnSpeed = engine::Random::Range(_parameters->turnSpeedRange.x, _parameters->turnSpeedRange.y);
    }
    // The factor is a share of the remaining turn: speed 2 over 0.02 s closes 0.04 of it.
    _currentDirection = engine::Vector3::Slerp(_currentDirection, _targetDirection, _currentTurnSpeed * engine::Time::deltaTime());
    return _currentDirection;
}

void AIMovingDirection::OnBounced(const engine::Vector3& direction) {
    _currentDirection = direction;
    _targetDirection = direction;
}

void AIMovingDirection::Dispose() {
    if (_snakeHeadMovement && _bounceToken != 0) _snakeHeadMovement->OnBounced.Unsubscribe(_bounceToken);
    _bounceToken = 0;
}

} // namespace game
