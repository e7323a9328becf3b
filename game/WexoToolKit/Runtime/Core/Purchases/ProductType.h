#pragma once

#include "engine/core/EnumNames.h"

namespace game {

// The kinds of store products.
ENGINE_ENUM(ProductType, Consumable = 0, NonConsumable = 1, Subscription = 2)

} // namespace game
