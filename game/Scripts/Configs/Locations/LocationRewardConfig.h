#pragma once

#include "game/Components/Rewards/BaseRewardData.h"
#include "game/Components/Rewards/CurrencyRewardData.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class AssetReader;
}

namespace game {

class BaseReward;

// One entry of a location's road map: the best score that reaches it, its two icons and what it
// grants.
//   {"level": 120, "notReceivedIcon": "Star", "receivedIcon": "Check", "rewards": [{"$ref": "..."}],
//    "currencyRewards": [{"Currency": {"$ref": "Currency/Coins"}, "Amount": 100}]}
class LocationRewardConfig {
public:
    int level = 0;
    // Sprite names of the interface's sprite library; empty when the entry has none.
    std::string notReceivedIcon;
    std::string receivedIcon;
    std::vector<BaseReward*> rewards;
    std::vector<std::shared_ptr<CurrencyRewardData>> currencyRewards;

    // A new list: the data of every reward asset in order, then every currency reward.
    std::vector<std::shared_ptr<BaseRewardData>> GetAllRewardDatas() const;
    bool HasRewards() const { return !currencyRewards.empty() || !rewards.empty(); }

    int Level() const { return level; }
    const std::string& NotReceivedIcon() const { return notReceivedIcon; }
    const std::string& ReceivedIcon() const { return receivedIcon; }

    void Deserialize(const engine::AssetReader& reader);
};

} // namespace game
