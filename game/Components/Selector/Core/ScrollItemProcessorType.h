#pragma once

#include "engine/core/EnumNames.h"

namespace game {

// The kinds of carousel item effects; each is the binding id of its processor class.
ENGINE_ENUM(ScrollItemProcessorType, None = 0, AnchoredPosition = 1, Alpha = 2, Size = 3, Rotation = 4, Custom = 99)

} // namespace game
