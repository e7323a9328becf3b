#pragma once

#include "engine/math/Vector3.h"

namespace game {

class SnakeHeadMovement;

// A snake's steering source, read once per frame by its head movement.
class IGetMovingDirection {
public:
    virtual ~IGetMovingDirection() = default;
    // Called at every spawn with the head movement and the initial direction.
    virtual void Initialize(SnakeHeadMovement* snakeHeadMovement, const engine::Vector3& targetDirection) = 0;
    // The direction on the ground plane for this frame.
    virtual engine::Vector3 GetMovingDirection() = 0;
    // Drops what Initialize subscribed (the snake goes back to its pool). Never called by the
    // container that made the source: the head movement may be gone by then.
    virtual void Dispose() {}
};

} // namespace game
