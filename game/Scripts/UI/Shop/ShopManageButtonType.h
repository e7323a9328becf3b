#pragma once

#include "engine/core/EnumNames.h"

namespace game {

// The kind of the selected shop item's manage button, and the id its manage processor is bound
// under (Unknown and Equipped have none). Bright is the monetisation consent.
ENGINE_ENUM(ShopManageButtonType, Unknown = 0, Buy = 1, Equip = 2, Equipped = 3, Subscription = 4, Bright = 5, NonConsumable = 6,
            BattlePass = 7)

} // namespace game
