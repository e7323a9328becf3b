#pragma once

#include "game/Components/AssetExtensions/JsonAssetVariable.h"
#include "game/Components/Rewards/CurrencyRewardData.h"
#include "game/Modules/Tutorial/Runners/BattlePassTutorialHooks.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace game {

class BaseReward;

// The stored state of one battle-pass reward set.
struct TierRewardsConfigData {
    bool isClaimed = false;
};

void to_json(nlohmann::json& json, const TierRewardsConfigData& data);
void from_json(const nlohmann::json& json, TierRewardsConfigData& data);

// One track's reward set for one tier; its claimed flag is stored as indented JSON under the
// asset's key ({"isClaimed": true} once claimed). Fields: "rewardIcon" (sprite name), "rewards"
// (list of {"$ref"} to rewards), "currencyRewards" (list of currency reward data). Every change
// of the stored value is also announced to the battle-pass tutorial with the claimed flag.
class TierRewardsConfig : public JsonAssetVariable<TierRewardsConfigData>, public ITutorialTierReward {
public:
    TierRewardsConfig();

    std::string rewardIcon;
    std::vector<BaseReward*> rewards;
    std::vector<std::shared_ptr<CurrencyRewardData>> currencyRewards;

    void Deserialize(const engine::AssetReader& reader) override;
    std::shared_ptr<TierRewardsConfigData> CreateDefaultValue() const override;

    bool IsClaimed() const;
    // A new record with the flag: raises the value change and saves (when saved).
    void SetClaimed(bool claimed);
    // The data of every reward in order, then every currency reward in order.
    std::vector<std::shared_ptr<BaseRewardData>> GetAllRewardDatas() const;
    // The first reward's title; empty without rewards.
    std::string MainRewardTitle() const;

    engine::Signal<bool>& ClaimedChanged() override { return _claimedChanged; }

private:
    engine::Signal<bool> _claimedChanged;
};

// The game's reward set: may name its own popup item template. Fields: "useCustomSingleRewardTemplate",
// "customSingleRewardTemplate" (a prefab name).
class CoilfrayTierRewards : public TierRewardsConfig {
public:
    bool useCustomSingleRewardTemplate = false;
    std::string customSingleRewardTemplate;

    void Deserialize(const engine::AssetReader& reader) override;
};

} // namespace game
