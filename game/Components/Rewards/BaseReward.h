#pragma once

#include "game/Components/Rewards/BaseRewardData.h"

#include "engine/assets/Asset.h"

#include <memory>

namespace game {

// A reward kept as a configuration asset: it produces the reward data it grants.
class BaseReward : public engine::Asset {
public:
    // The data to grant; never null for the shipped kinds.
    virtual std::shared_ptr<BaseRewardData> GetRewardData() = 0;
};

} // namespace game
