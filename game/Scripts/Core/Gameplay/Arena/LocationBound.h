#pragma once

#include "game/Scripts/Core/Gameplay/Snake/IObstacle.h"

#include "engine/core/Component.h"

namespace game {

// An arena wall: every head that touches it bounces off.
class LocationBound : public engine::Component, public IObstacle {
public:
    // Least seconds between two bounces off a wall.
    float nextBounceDelay = 0.1f;

    // Always true.
    bool ShouldBounce(SnakeController* hittingSnake) override;
    float NextBounceDelay() const override { return nextBounceDelay; }
    // True for a direction leaving the arena through this wall (its face looks into the arena).
    bool KeepsOut(const engine::Vector3& movingDirection) const override;

protected:
    bool WantsUpdate() const override { return false; }
};

} // namespace game
