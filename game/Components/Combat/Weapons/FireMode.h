#pragma once

#include "engine/core/EnumNames.h"

namespace game::Combat {

// How a trigger pull turns into shots.
ENGINE_ENUM(FireMode, SemiAuto = 0, FullAuto = 1, Burst = 2)

} // namespace game::Combat
