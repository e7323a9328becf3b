#pragma once

#include "engine/signals/GameEvent.h"

namespace game {

class SnakeController;

// A snake's death: the snake that died and the one that killed it (itself for a forced death,
// null when nothing killed it).
struct DeathData {
    SnakeController* deadSnake = nullptr;
    SnakeController* killerSnake = nullptr;
};

// The event asset raised when the player's snake dies; heard by the death lose condition.
class AssetDeathEvent : public engine::GameEvent<const DeathData&> {};

} // namespace game
