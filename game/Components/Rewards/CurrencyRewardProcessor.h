#pragma once

#include "game/Components/Rewards/IRewardProcessor.h"

namespace game {

// Adds a currency reward to its currency, with its effect, position and analytics place.
class CurrencyRewardProcessor : public BaseRewardProcessor {
public:
    using BaseRewardProcessor::ProcessReward;
    // A currency reward without a currency logs and grants nothing.
    void ProcessReward(const BaseRewardData* rewardData) override;
};

} // namespace game
