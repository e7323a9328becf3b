#pragma once

#include "engine/core/EnumNames.h"

namespace game::Combat {

// The zone of a body that a hit landed on; Unknown until a damageable part stamps it.
ENGINE_ENUM(BodyPartType, Unknown = 0, Head = 1, Torso = 2, Arm = 3, Leg = 4)

} // namespace game::Combat
