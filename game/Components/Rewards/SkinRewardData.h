#pragma once

#include "game/Components/Rewards/BaseRewardData.h"

#include <string>
#include <utility>

namespace game {

class SnakeSkinConfig;

// A snake skin to grant: it becomes owned and equipped.
struct SkinRewardData : BaseRewardData {
    SkinRewardData() = default;
    SkinRewardData(SnakeSkinConfig* skin, std::string text) : skinConfig(skin), title(std::move(text)) {}

    game::RewardType RewardType() const override { return game::RewardType::Skin; }
    std::string RewardTitle() const override { return title; }

    SnakeSkinConfig* skinConfig = nullptr;
    std::string title;
};

} // namespace game
