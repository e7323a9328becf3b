#pragma once

#include "engine/core/EnumNames.h"

namespace game::Combat {

// The kind of surface a projectile struck (chooses the impact decal).
ENGINE_ENUM(SurfaceType, None = 0, Snake = 1)

} // namespace game::Combat
