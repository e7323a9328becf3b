#pragma once

#include "game/Components/Rewards/IRewardProcessor.h"

namespace game {

class ShopData;

// Grants a skin: its shop item becomes owned and equipped, and the category is written. A skin that
// no shop item holds grants nothing.
class SkinRewardProcessor : public BaseRewardProcessor {
public:
    // The shop model is an asset, not owned.
    explicit SkinRewardProcessor(ShopData* shopData) : _shopData(shopData) {}

    using BaseRewardProcessor::ProcessReward;
    void ProcessReward(const BaseRewardData* rewardData) override;

private:
    ShopData* _shopData = nullptr;
};

} // namespace game
