#pragma once

#include "game/Scripts/Core/Gameplay/SnakesManager/SnakesManager.h"

namespace game {

// What tests set on the snakes manager's configuration without an asset file.
struct SnakesManagerConfigTestAccess {
    static void SetLevelEndedEvent(SnakesManagerConfig& config, LevelEndedEvent* value) { config._levelEndedEvent = value; }
};

} // namespace game
