#pragma once

#include "game/Components/Rewards/RewardType.h"

#include <string>

namespace game {

// What one reward grants; the reward handler picks the processor by RewardType.
class BaseRewardData {
public:
    virtual ~BaseRewardData() = default;
    virtual game::RewardType RewardType() const = 0;
    // The text shown for the reward.
    virtual std::string RewardTitle() const = 0;
};

} // namespace game
