#pragma once

namespace game {

class BaseRewardData;

// Pays out one reward of a claimed battle-pass set.
class IRewardClaimer {
public:
    virtual ~IRewardClaimer() = default;
    virtual void ClaimReward(const BaseRewardData* rewardData) = 0;
};

} // namespace game
