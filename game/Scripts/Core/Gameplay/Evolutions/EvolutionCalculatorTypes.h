#pragma once

#include "engine/core/EnumNames.h"

namespace game {

// The kinds of step of the attacking drone's position pipeline.
ENGINE_ENUM(AttackDroneMovementType, None = 0, Floating = 1, Following = 2, TargetOffsetting = 3)

// The kinds of step of the attacking drone's turret rotation pipeline.
ENGINE_ENUM(AttackDroneRotationType, None = 0, LookAtTarget = 1)

// The kinds of step of the assistant snake's steering pipeline.
ENGINE_ENUM(AssistantMovementType, None = 0, Following = 1, SnakeLike = 2, FoodTracker = 3)

} // namespace game
