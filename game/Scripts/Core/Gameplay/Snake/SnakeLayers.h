#pragma once

#include "engine/physics/LayerMask.h"

namespace game {

// The physics layers of the arena and which of them meet: mouths only meet food, the head's
// body trigger only meets snake parts and walls; nothing else among these layers pairs up.
class SnakeLayers {
public:
    static constexpr int SNAKE_BODY = 8;    // the box of every body part and head
    static constexpr int SNAKE_MOUTH = 9;   // the eating triggers
    static constexpr int SNAKE_HEAD = 10;   // the heads' body triggers
    static constexpr int FOOD = 11;         // food pieces and pickups
    static constexpr int OBSTACLE = 12;     // arena walls

    // Bounce rays and the enemy ray look for these.
    static constexpr engine::LayerMask OBSTACLES{(1u << SNAKE_BODY) | (1u << OBSTACLE)};
    static constexpr engine::LayerMask BODIES{1u << SNAKE_BODY};

    // Names the layers and sets which pairs meet. Physics settings return to their defaults with
    // every engine run, so each level and lobby scene calls this when it is built; repeating it
    // is harmless.
    static void Apply();
};

} // namespace game
