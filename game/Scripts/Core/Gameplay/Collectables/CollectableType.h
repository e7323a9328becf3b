#pragma once

#include "engine/core/EnumNames.h"

namespace game {

// What a snake can swallow.
ENGINE_ENUM(CollectableType, Unknown = -1, Food = 0, Currency = 1, Booster = 2)

} // namespace game
