/*
 * Turns the move action's stick value into a unit direction on the ground plane, remembering the
 * last one for when the stick rests or the action is missing.
 */
#include "game/Scripts/Core/Gameplay/Movement/JoystickMovingDirection.h"

#include "engine/input/InputAction.h"

#include <cmath>

namespace game {

void JoystickMovingDirection::Initialize(SnakeHeadMovement*, const engine::Vector3&) { _playerControls.Ensure(); }

engine::Vector3 JoystickMovingDirection::GetMovingDirection() {
    InputSet* set = _playerControls.get();
    engine::InputAction* move = set ? set->GamePlay().Move() : nullptr;
    if (!move) return _lastMovingDirection;
    const engine::Vector2 v = move->ReadValue<engine::Vector2>();
    const float sqr = v.x * v.x + v.y * v.y;
    // Stick y becomes world z: (0.3, 0.4) has length 0.5 and gives (0.6, 0, 0.8).
    if (sqr > DEAD_ZONE_SQR) {
        const float length = std::sqrt(sqr);
        _lastMovingDirection = length > 1e-5f ? engine::Vector3{v.x / length, 0.0f, v.y / length} : engine::Vector3::zero();
    }
    return _lastMovingDirection;
}

} // namespace game
