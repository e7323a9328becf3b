#pragma once

#include "engine/core/EnumNames.h"

namespace game {

// The ways an item is acquired; Bright is the consent rule.
ENGINE_ENUM(PurchaseRuleType, NoRule = 0, Currency = 1, RewardedAd = 2, Bright = 3, Subscription = 4, NonConsumable = 5,
            BattlePass = 6)

} // namespace game
