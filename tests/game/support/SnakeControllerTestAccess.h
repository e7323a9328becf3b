#pragma once

#include "game/Scripts/Core/Gameplay/Snake/SnakeController.h"

namespace game {

// What tests read of a snake that the game does not.
struct SnakeControllerTestAccess {
    // How many times the one-time wiring has run (1 after injection).
    static int WiringCount(const SnakeController& snake) { return snake._wiringCount; }
};

} // namespace game
