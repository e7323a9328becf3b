#pragma once

#include "engine/core/EnumNames.h"

namespace game {

// The kinds of snake evolution: the binding id of the evolution factory and the type every
// evolution product answers.
ENGINE_ENUM(SnakeEvolutionType, None = 0, AttackingDrone = 1, TwoHeads = 2, AssistantSnake = 3, Legs = 4)

} // namespace game
