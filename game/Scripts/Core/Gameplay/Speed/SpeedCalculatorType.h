#pragma once

#include "engine/core/EnumNames.h"

namespace game {

// The speed calculators a snake's speed chain is built from; the key of the calculator factory.
ENGINE_ENUM(SpeedCalculatorType, Unknown = 0, ScaleToSpeed = 1, NutritionToSpeed = 2, NearbyEnemy = 3, Booster = 4,
            AssistantDistanceToSpeed = 5, Legs = 6)

} // namespace game
