#pragma once

#include "game/Components/Rewards/BaseReward.h"
#include "game/Components/Rewards/BaseRewardData.h"

namespace game {

// Grants rewards by handing each to the processor of its reward type.
class IRewardHandler {
public:
    virtual ~IRewardHandler() = default;
    virtual void TakeReward(BaseReward* reward) = 0;
    virtual void TakeReward(const BaseRewardData* rewardData) = 0;
};

} // namespace game
