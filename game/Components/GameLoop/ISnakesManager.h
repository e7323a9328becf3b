#pragma once

#include "engine/math/Vector3.h"

namespace game {

class SnakeController;

// What the level loop asks of the level's snakes.
class ISnakesManager {
public:
    virtual ~ISnakesManager() = default;
    // Spawns the player's snake at the world origin (switched off until the level starts); a
    // second call does nothing.
    virtual void Initialize() = 0;
    // Switches every snake of the level (player and bots) on or off.
    virtual void SetSnakesState(bool state) = 0;
    // Every bot whose head is closer than `radius` to `position` dies at once.
    virtual void RemoveNearbySnakes(const engine::Vector3& position, float radius) = 0;
    // The snake restores its body and is switched on and alive again; nothing for null.
    virtual void ReviveSnake(SnakeController* snake) = 0;
};

} // namespace game
