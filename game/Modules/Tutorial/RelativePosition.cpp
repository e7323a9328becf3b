/*
 * Maps each named side of the origin to a fixed unit direction in the XY plane.
 */
#include "game/Modules/Tutorial/RelativePosition.h"

#include <cmath>
#include <stdexcept>

namespace game {

engine::Vector3 RelativeDirection(RelativePosition relative) {
    // Brings diagonals to length one: 1/sqrt(2) is about 0.707 and 0.707² + 0.707² = 1, so padding
    // reaches equally far in every direction.
    const float diagonal = 1.0f / std::sqrt(2.0f);
    switch (relative) {
    case RelativePosition::Up: return {0.0f, 1.0f, 0.0f};
    case RelativePosition::Down: return {0.0f, -1.0f, 0.0f};
    case RelativePosition::Left: return {-1.0f, 0.0f, 0.0f};
    case RelativePosition::Right: return {1.0f, 0.0f, 0.0f};
    case RelativePosition::UpRight: return {diagonal, diagonal, 0.0f};
    case RelativePosition::UpLeft: return {-diagonal, diagonal, 0.0f};
    case RelativePosition::DownRight: return {diagonal, -diagonal, 0.0f};
    case RelativePosition::DownLeft: return {-diagonal, -diagonal, 0.0f};
    }
    throw std::invalid_argument("relative");
}

} // namespace game
