/*
 * Loads one tier's reward set and keeps its claimed flag as a small JSON record. A claim goes
 * through SetValue of the base class; the handler subscribed in the constructor then turns the
 * value change into a plain bool for ClaimedChanged. Rewards come from two lists, referenced
 * assets and inline currency data, which GetAllRewardDatas joins for readers.
 */
#include "game/Components/BattlePass/TierRewardsConfig.h"

#include "game/Components/Rewards/BaseReward.h"

#include "engine/assets/AssetReader.h"
#include <nlohmann/json.hpp>

namespace game {

void to_json(nlohmann::json& json, const TierRewardsConfigData& data) { json = nlohmann::json{{"isClaimed", data.isClaimed}}; }

void from_json(const nlohmann::json& json, TierRewardsConfigData& data) {
    // Resetting first makes a record without the key read as unclaimed instead of keeping the flag
    // that was there before.
    data = TierRewardsConfigData{};
    if (json.contains("isClaimed")) json.at("isClaimed").get_to(data.isClaimed);
}

namespace {

// A currency reward written inline in the set.
struct CurrencyRewardRecord {
    std::shared_ptr<CurrencyRewardData> data = std::make_shared<CurrencyRewardData>();
    void Deserialize(const engine::AssetReader& reader) { data->Deserialize(reader); }
};

} // namespace

TierRewardsConfig::TierRewardsConfig() {
    // The asset owns both signals, so the handler may keep `this`.
    OnValueChanged.Subscribe([this](const std::shared_ptr<TierRewardsConfigData>& value) { _claimedChanged.Invoke(value && value->isClaimed); });
}

void TierRewardsConfig::Deserialize(const engine::AssetReader& reader) {
    JsonAssetVariable<TierRewardsConfigData>::Deserialize(reader);
    reader.Read("rewardIcon", rewardIcon);
    reader.Read("rewards", rewards);
    // Read into a temporary list, so the current currency rewards are replaced only when the read
    // succeeds.
    std::vector<CurrencyRewardRecord> records;
    if (reader.Read("currencyRewards", records)) {
        currencyRewards.clear();
        for (CurrencyRewardRecord& record : records) currencyRewards.push_back(record.data);
    }
}

std::shared_ptr<TierRewardsConfigData> TierRewardsConfig::CreateDefaultValue() const { return std::make_shared<TierRewardsConfigData>(); }

bool TierRewardsConfig::IsClaimed() const { return Value() && Value()->isClaimed; }

void TierRewardsConfig::SetClaimed(bool claimed) {
    // A new record is built rather than the current one edited, so whoever still holds the old
    // pointer keeps seeing the old flag.
    auto record = std::make_shared<TierRewardsConfigData>();
    record->isClaimed = claimed;
    SetValue(record);
}

std::vector<std::shared_ptr<BaseRewardData>> TierRewardsConfig::GetAllRewardDatas() const {
    std::vector<std::shared_ptr<BaseRewardData>> all;
    for (BaseReward* reward : rewards) {
        // Null list entries are skipped, but a reward that returns null data still adds a null
        // element, so callers must check the elements.
        if (reward) all.push_back(reward->GetRewardData());
    }
    for (const auto& currency : currencyRewards) all.push_back(currency);
    return all;
}

std::string TierRewardsConfig::MainRewardTitle() const {
    const auto all = GetAllRewardDatas();
    // With no referenced rewards, the front is the first currency reward and gives the title.
    return all.empty() || !all.front() ? std::string() : all.front()->RewardTitle();
}

void CoilfrayTierRewards::Deserialize(const engine::AssetReader& reader) {
    TierRewardsConfig::Deserialize(reader);
    reader.Read("useCustomSingleRewardTemplate", useCustomSingleRewardTemplate);
    reader.Read("customSingleRewardTemplate", customSingleRewardTemplate);
}

} // namespace game
