#pragma once

#include "game/Modules/LevelModule/LevelController.h"

namespace game {

// What tests set on the level controller in place of a builder.
struct LevelControllerTestAccess {
    static void SetCurrentLevelIndex(LevelController& controller, engine::IntVariable* value) { controller._currentLevelIndex = value; }
};

} // namespace game
