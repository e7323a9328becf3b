#pragma once

#include "game/Components/Rewards/BaseReward.h"
#include "game/Components/Rewards/SkinRewardData.h"
#include "game/Scripts/Configs/SnakeSkinConfig.h"

#include <string>

namespace game {

// A snake skin. Fields: "skinConfig" ({"$ref"}), "title".
class SkinReward : public BaseReward {
public:
    SnakeSkinConfig* skinConfig = nullptr;
    std::string title;

    // A new data object on each call.
    std::shared_ptr<BaseRewardData> GetRewardData() override { return std::make_shared<SkinRewardData>(skinConfig, title); }
    void Deserialize(const engine::AssetReader& reader) override {
        BaseReward::Deserialize(reader);
        reader.ReadRef("skinConfig", skinConfig);
        reader.Read("title", title);
    }
};

} // namespace game
