#pragma once

#include "game/Components/Rewards/BaseReward.h"
#include "game/Components/Rewards/CurrencyRewardData.h"

namespace game {

// A fixed amount of a currency. Field: "rewardData" (see CurrencyRewardData).
class CurrencyReward : public BaseReward {
public:
    std::shared_ptr<CurrencyRewardData> rewardData = std::make_shared<CurrencyRewardData>();

    // The asset's own data object, the same on every call.
    std::shared_ptr<BaseRewardData> GetRewardData() override { return rewardData; }
    void Deserialize(const engine::AssetReader& reader) override {
        BaseReward::Deserialize(reader);
        reader.Read("rewardData", *rewardData);
    }
};

} // namespace game
