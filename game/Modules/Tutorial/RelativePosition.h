#pragma once

#include "engine/core/EnumNames.h"
#include "engine/math/Vector3.h"

namespace game {

// Where a tutorial popup stands beside its origin.
ENGINE_ENUM(RelativePosition, Up = 0, Down = 1, Left = 2, Right = 3, UpRight = 4, UpLeft = 5, DownRight = 6, DownLeft = 7)

// The unit vector of the direction (diagonals normalised); any other value throws
// std::invalid_argument naming "relative".
engine::Vector3 RelativeDirection(RelativePosition relative);

} // namespace game
