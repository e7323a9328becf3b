/*
 * Sets the collision matrix among the arena's layers by visiting each ordered pair and switching
 * off those that should not meet.
 */
#include "game/Scripts/Core/Gameplay/Snake/SnakeLayers.h"

#include "engine/physics/Physics.h"

namespace game {

void SnakeLayers::Apply() {
    engine::LayerMask::SetLayerName(SNAKE_BODY, "SnakeBody");
    engine::LayerMask::SetLayerName(SNAKE_MOUTH, "SnakeMouth");
    engine::LayerMask::SetLayerName(SNAKE_HEAD, "SnakeHead");
    engine::LayerMask::SetLayerName(FOOD, "Food");
    engine::LayerMask::SetLayerName(OBSTACLE, "Obstacle");
    constexpr int layers[] = {SNAKE_BODY, SNAKE_MOUTH, SNAKE_HEAD, FOOD, OBSTACLE};
    for (int a : layers) {
        for (int b : layers) {
            // Both orders of a pair are spelled out because the loops visit both: (FOOD,
            // SNAKE_MOUTH) must not undo (SNAKE_MOUTH, FOOD).
            const bool meet = (a == SNAKE_MOUTH && b == FOOD) || (a == FOOD && b == SNAKE_MOUTH) ||
                              (a == SNAKE_HEAD && (b == SNAKE_BODY || b == OBSTACLE)) ||
                              (b == SNAKE_HEAD && (a == SNAKE_BODY || a == OBSTACLE));
            engine::Physics::IgnoreLayerCollision(a, b, !meet);
        }
    }
}

} // namespace game
