#pragma once

#include "game/Components/Rewards/RewardType.h"

#include <string>

namespace game {

// The template (a prefab name; its root carries a CurrencyRewardItem) of the totals of one reward
// type.
struct RewardTemplate {
    RewardType rewardType = RewardType::Currency;
    std::string _template;
};

} // namespace game
