/*
 * Places the camera at a fixed offset from the player's head, or from the origin when no active
 * player snake is out.
 */
#include "game/Scripts/Core/Gameplay/Snake/ArenaCamera.h"

#include "game/Scripts/Core/Gameplay/Snake/ISnakesGetters.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

namespace game {

void ArenaCamera::LateUpdate() {
    const SnakeController* player = snakes ? snakes->GetLocalSnake() : nullptr;
    const engine::Vector3 target = player && player->gameObject()->activeInHierarchy() ? player->Position() : engine::Vector3::zero();
    transform()->SetPosition(target + offset);
    // The position must be set first: the look direction is measured from it and comes out as
    // minus the offset.
    transform()->SetRotation(engine::Quaternion::LookRotation(target - transform()->position()));
}

} // namespace game
