#pragma once

#include "engine/math/Vector3.h"

namespace game {

class SnakeController;

// What a snake's head can touch: body parts, heads and arena walls.
class IObstacle {
public:
    virtual ~IObstacle() = default;
    // Decides (and carries out) the contact with the hitting snake's head; true when that head
    // should bounce off.
    virtual bool ShouldBounce(SnakeController* hittingSnake) = 0;
    // Least seconds between two bounces off this kind of obstacle.
    virtual float NextBounceDelay() const { return 0.05f; }
    // True when a head that is still inside this obstacle and moving this way must bounce again.
    // A wall answers true for a head heading out of the arena, so a contact that came too soon
    // after another bounce does not let the head through.
    virtual bool KeepsOut(const engine::Vector3& /*movingDirection*/) const { return false; }
};

} // namespace game
