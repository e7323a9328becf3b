#pragma once

#include "engine/core/EnumNames.h"

namespace game {

// The kinds of bot processors a location can list.
ENGINE_ENUM(SnakesManagerProcessorType, Unknown = -1, AlphaSnakes = 0, LightSnakes = 1)

} // namespace game
