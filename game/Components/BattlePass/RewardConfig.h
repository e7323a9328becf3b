#pragma once

#include "game/Components/Rewards/BaseReward.h"

#include <memory>

namespace game {

// A reward holding one reward data of any kind. Field "rewardData": an object whose "RewardType"
// ("Currency" or "Skin") picks the kind, with that kind's fields beside it:
//   {"RewardType": "Currency", "Currency": {"$ref": "Currency/Gems"}, "Amount": 50}
//   {"RewardType": "Skin", "skinConfig": {"$ref": "..."}, "title": "Tiger"}
class RewardConfig : public BaseReward {
public:
    std::shared_ptr<BaseRewardData> rewardData;

    std::shared_ptr<BaseRewardData> GetRewardData() override { return rewardData; }
    void Deserialize(const engine::AssetReader& reader) override;
};

} // namespace game
