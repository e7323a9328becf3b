#pragma once

#include "game/Scripts/Core/Gameplay/Body/SnakeBodyPart.h"

namespace game {

// What tests read of a body part's wiring: its collider and the legs of the legs evolution.
struct SnakeBodyPartTestAccess {
    static engine::BoxCollider* Collider(const SnakeBodyPart& part) { return part._collider; }
    static engine::GameObject* LegsEvolution(const SnakeBodyPart& part) { return part._legsEvolution; }
    static SnakeModelAnimator* LegsAnimator(const SnakeBodyPart& part) { return part._legsAnimator; }
};

} // namespace game
