/*
 * Moves an object along x by speed times frame time, reversing by its distance from the starting
 * position.
 */
#include "game/Scripts/Systems/CurrencySystem/Demo/RightToLeft.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void RightToLeft::Awake() {
    _cachedPosition = transform()->position();
    direction = engine::Vector3(-1, 0, 0);
}

void RightToLeft::Update() {
    transform()->SetPosition(transform()->position() + direction * speed * engine::Time::deltaTime());
    // The distance is measured on both sides of the start, so a full swing spans about 8 units.
    if (engine::Vector3::Distance(transform()->position(), _cachedPosition) >= TURN_DISTANCE) {
        direction = direction == engine::Vector3(-1, 0, 0) ? engine::Vector3(1, 0, 0) : engine::Vector3(-1, 0, 0);
    }
}

} // namespace game
