/*
 * Loads one road-map entry and merges its two kinds of reward, assets and inline currency amounts,
 * into a single list.
 */
#include "game/Scripts/Configs/Locations/LocationRewardConfig.h"

#include "game/Components/Rewards/BaseReward.h"

#include "engine/assets/AssetReader.h"

namespace game {

std::vector<std::shared_ptr<BaseRewardData>> LocationRewardConfig::GetAllRewardDatas() const {
    std::vector<std::shared_ptr<BaseRewardData>> datas;
    datas.reserve(rewards.size() + currencyRewards.size());
    for (BaseReward* reward : rewards) {
        if (!reward) continue;
        // A reward asset that yields no data is dropped, so the result can be shorter than the
        // reserved size.
        if (auto data = reward->GetRewardData()) datas.push_back(std::move(data));
    }
    for (const auto& reward : currencyRewards) {
        // The list shares this object with the entry, so a change made through it shows in both.
        if (reward) datas.push_back(reward);
    }
    return datas;
}

void LocationRewardConfig::Deserialize(const engine::AssetReader& reader) {
    reader.Read("level", level);
    reader.Read("notReceivedIcon", notReceivedIcon);
    reader.Read("receivedIcon", receivedIcon);
    reader.Read("rewards", rewards);
    std::vector<CurrencyRewardData> currencies;
    if (reader.Read("currencyRewards", currencies)) {
        // Cleared only after a successful read, so loading again replaces the old rewards instead
        // of adding to them.
        currencyRewards.clear();
        for (CurrencyRewardData& reward : currencies) currencyRewards.push_back(std::make_shared<CurrencyRewardData>(std::move(reward)));
    }
}

} // namespace game
