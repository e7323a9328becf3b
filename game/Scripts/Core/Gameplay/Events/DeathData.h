#pragma once

#include "engine/signals/GameEvent.h"

namespace game {

class SnakeController;

// A snake's death: the snake that died and the one that killed it (itself for a forced death).
struct DeathData {
    SnakeController* deadSnake = nullptr;
    SnakeController* killerSnake = nullptr;
};

// The event asset raised when the player's snake dies.
class AssetDeathEvent : public engine::GameEvent<const DeathData&> {};

// The event asset raised when a level starts.
class LevelStartedEvent : public engine::GameEvent<> {};

} // namespace game
