#pragma once

#include "game/Components/Rewards/CurrencyRewardData.h"

#include <string>
#include <vector>

namespace engine {
class AssetReader;
}

namespace game {
class BaseReward;
}

namespace game::Components::WTKExtensions {

// What buying one subscription grants: its rewards, then its currencies.
struct SubscriptionReward {
    // The subscription's toolkit id, as the product's name ("subscription_main").
    std::string id;
    std::vector<BaseReward*> rewards;
    std::vector<CurrencyRewardData> currencyRewards;

    void Deserialize(const engine::AssetReader& reader);
};

} // namespace game::Components::WTKExtensions
