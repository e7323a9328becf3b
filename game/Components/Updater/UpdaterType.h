#pragma once

#include "engine/core/EnumNames.h"

namespace game {

// The per-frame callback sources of a scene: the always-running one and the one that runs only
// while a round is on.
ENGINE_ENUM(UpdaterType, Unknown = -1, NoRestrictions = 0, OnlyRound = 1, Max = 2)

} // namespace game
