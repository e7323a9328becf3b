#pragma once

#include "engine/core/EnumNames.h"

namespace game {

// The kinds of rewards; processors exist for Currency and Skin.
ENGINE_ENUM(RewardType, Unknown = -1, Currency = 0, Skin = 1, Food = 2)

} // namespace game
