#pragma once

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
};

} // namespace game
