#pragma once

#include "game/Scripts/Core/Gameplay/Movement/IGetMovingDirection.h"

#include "engine/math/Vector3.h"

#include <cstdint>

namespace engine {
class AssetReader;
}

namespace game {

// How bots wander.
struct AIMovingParameters {
    // Angle area for random direction (-area/2 to area/2).
    float angleArea = 90.0f;
    // Min and max turning speed.
    engine::Vector2 turnSpeedRange{1.0f, 3.0f};
    // Min and max distance to travel before changing direction.
    engine::Vector2 distanceRange{5.0f, 15.0f};

    void Deserialize(const engine::AssetReader& reader);
};

// The random walk of bots and the lobby snake: after a random distance a new target direction is
// drawn within angleArea of the current one, and the direction turns towards it. Bounces
// overwrite both directions.
class AIMovingDirection final : public IGetMovingDirection {
public:
    explicit AIMovingDirection(const AIMovingParameters* parameters) : _parameters(parameters) {}

    void Initialize(SnakeHeadMovement* snakeHeadMovement, const engine::Vector3& targetDirection) override;
    engine::Vector3 GetMovingDirection() override;
    void OnBounced(const engine::Vector3& direction);
    void Dispose() override;

    const engine::Vector3& TargetDirection() const { return _targetDirection; }
    const engine::Vector3& CurrentDirection() const { return _currentDirection; }
    float DistanceLeft() const { return _distanceLeft; }

private:
    const AIMovingParameters* _parameters = nullptr;
    engine::Vector3 _currentDirection{0.0f, 0.0f, 1.0f};
    engine::Vector3 _targetDirection{0.0f, 0.0f, 1.0f};
    float _distanceLeft = 0.0f;
    float _currentTurnSpeed = 0.0f;
    SnakeHeadMovement* _snakeHeadMovement = nullptr;
    engine::Vector3 _lastPosition;
    std::uint64_t _bounceToken = 0;
};

} // namespace game
