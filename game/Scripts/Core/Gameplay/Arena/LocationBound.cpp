#include "game/Scripts/Core/Gameplay/Arena/LocationBound.h"

#include "engine/core/Transform.h"

namespace game {

bool LocationBound::ShouldBounce(SnakeController*) { return true; }

bool LocationBound::KeepsOut(const engine::Vector3& movingDirection) const {
    // A small margin, so that a head sliding along the wall is left alone.
    return engine::Vector3::Dot(movingDirection, transform()->forward()) < -0.001f;
}

} // namespace game
