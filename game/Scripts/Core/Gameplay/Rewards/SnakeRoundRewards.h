#pragma once

#include "game/Components/Rewards/CurrencyRewardData.h"

#include "engine/assets/Asset.h"

#include <vector>

namespace game {

// The currency rewards of the last round, filled by the reward calculator when a level ends and
// granted by the result screen. Kept in memory until the next fill.
//   {"$type": "SnakeRoundRewards"}
class SnakeRoundRewards : public engine::Asset {
public:
    const std::vector<CurrencyRewardData>& Rewards() const { return rewards; }
    void Clear() { rewards.clear(); }
    // Appends one record.
    void AddReward(CurrencyRewardData reward) { rewards.push_back(std::move(reward)); }
    // Appends the records in order.
    void AddRewards(const std::vector<CurrencyRewardData>& list) { rewards.insert(rewards.end(), list.begin(), list.end()); }

private:
    std::vector<CurrencyRewardData> rewards;
};

} // namespace game
