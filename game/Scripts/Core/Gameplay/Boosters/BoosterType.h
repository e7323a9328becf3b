#pragma once

#include "engine/core/EnumNames.h"

namespace game {

// The timed boosters a snake can run.
ENGINE_ENUM(BoosterType, Unknown = -1, Magnet = 0, Speed = 1, Level = 2)

} // namespace game
