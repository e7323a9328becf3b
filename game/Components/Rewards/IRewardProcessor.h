#pragma once

#include "game/Components/Rewards/BaseReward.h"
#include "game/Components/Rewards/BaseRewardData.h"

namespace game {

// Applies rewards of one reward type.
class IRewardProcessor {
public:
    virtual ~IRewardProcessor() = default;
    virtual void ProcessReward(BaseReward* reward) = 0;
    virtual void ProcessReward(const BaseRewardData* rewardData) = 0;
};

// Rewards of one data type T: the asset overload applies the asset's data.
class BaseRewardProcessor : public IRewardProcessor {
public:
    void ProcessReward(BaseReward* reward) override {
        const auto data = reward ? reward->GetRewardData() : nullptr;
        ProcessReward(data.get());
    }
    using IRewardProcessor::ProcessReward;

protected:
    // The data as T; null data logs "Reward is null", data of another type "Reward type mismatch.
    // Expected <T>, but got <type>"; both answer null and nothing is applied.
    template <typename T>
    static const T* ValidateReward(const BaseRewardData* rewardData);
};

} // namespace game

#include "game/Components/Rewards/IRewardProcessor.inl"
