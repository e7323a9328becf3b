/*
 * Loads reward configurations from JSON text and checks the reward data, titles and claimed flag
 * that result. The kind named in the JSON selects the data class, references resolve to the
 * registry's shared assets, and a tier's set gathers its rewards into one list. The last test
 * follows the claimed flag into the settings store and back out through a fresh load, which needs
 * the registry emptied in between.
 */
#include "game/support/EngineFixture.h"

#include "game/Components/BattlePass/RewardConfig.h"
#include "game/Components/BattlePass/TierRewardsConfig.h"
#include "game/Components/Rewards/CurrencyRewardData.h"
#include "game/Components/Rewards/SkinRewardData.h"
#include "game/Scripts/Configs/SnakeSkinConfig.h"
#include "game/Scripts/Systems/CurrencySystem/Currency.h"

#include "engine/assets/AssetReader.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/storage/StoredSettings.h"
#include "engine/support/AssetRegistryTestAccess.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

using namespace game;

namespace {

class TierRewardsConfigTest : public testsupport::EngineFixture {
protected:
    // The reader is built on json, which therefore stays a named local for the whole read. A
    // failed assertion here leaves Read alone; the calling test goes on.
    template <typename T>
    static void Read(T& target, const char* text) {
        const nlohmann::json json = nlohmann::json::parse(text);
        const engine::AssetReader reader(json, "test");
        target.Deserialize(reader);
        ASSERT_FALSE(reader.Failed()) << text;
    }
};

TEST_F(TierRewardsConfigTest, ARewardConfigReadsTheKindItsTypeNames) {
    RewardConfig currency;
    Read(currency, R"({"rewardData": {"RewardType": "Currency", "Currency": {"$ref": "Currency/Gems"}, "Amount": 1500}})");
    const auto* coins = dynamic_cast<const CurrencyRewardData*>(currency.GetRewardData().get());
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->Currency, engine::AssetRegistry::Load<Currency>("Currency/Gems"));
    // 1500 is shortened to 1.5K, while the 999 in the next test is below a thousand and is written
    // out.
    EXPECT_EQ(coins->RewardTitle(), "1.5K");

    RewardConfig skin;
    Read(skin, R"({"rewardData": {"RewardType": "Skin", "skinConfig": {"$ref": "Gameplay/Snake/Skins/Plum"}, "title": "Plum"}})");
    const auto* plum = dynamic_cast<const SkinRewardData*>(skin.GetRewardData().get());
    ASSERT_NE(plum, nullptr);
    EXPECT_EQ(plum->skinConfig, engine::AssetRegistry::Load<SnakeSkinConfig>("Gameplay/Snake/Skins/Plum"));
    EXPECT_EQ(skin.GetRewardData(), skin.GetRewardData()) << "the same data on every call";

    RewardConfig unknown;
    // Read is not used here because it asserts that the reader did not fail, and failure is the
    // expected result.
    const nlohmann::json json = nlohmann::json::parse(R"({"rewardData": {"RewardType": "Food"}})");
    const engine::AssetReader reader(json, "test");
    unknown.Deserialize(reader);
    EXPECT_TRUE(reader.Failed()) << "a kind without data fails loudly at load";
}

TEST_F(TierRewardsConfigTest, RewardsComeBeforeCurrencyRewardsAndTheFirstGivesTheTitle) {
    RewardConfig skin;
    Read(skin, R"({"rewardData": {"RewardType": "Skin", "skinConfig": {"$ref": "Gameplay/Snake/Skins/Plum"}, "title": "Plum"}})");
    CoilfrayTierRewards set;
    Read(set, R"({"rewardIcon": "Gem", "currencyRewards": [{"Currency": {"$ref": "Currency/Coins"}, "Amount": 999},
                                                           {"Currency": {"$ref": "Currency/Gems"}, "Amount": 5}],
                  "useCustomSingleRewardTemplate": true, "customSingleRewardTemplate": "Custom"})");
    EXPECT_EQ(set.MainRewardTitle(), "999");
    // The set keeps the address of skin, which is declared before it and so outlives it. The title
    // changes from 999 to Plum because a reward now comes ahead of the currency.
    set.rewards.push_back(&skin);
    const auto all = set.GetAllRewardDatas();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0]->RewardType(), RewardType::Skin);
    EXPECT_EQ(dynamic_cast<const CurrencyRewardData*>(all[1].get())->Amount, 999);
    EXPECT_EQ(dynamic_cast<const CurrencyRewardData*>(all[2].get())->Amount, 5);
    EXPECT_EQ(set.MainRewardTitle(), "Plum");
    EXPECT_TRUE(set.useCustomSingleRewardTemplate);
    EXPECT_EQ(set.customSingleRewardTemplate, "Custom");
}

TEST_F(TierRewardsConfigTest, TheClaimedFlagIsStoredAndReadBackAndADamagedValueReadsUnclaimed) {
    auto* set = engine::AssetRegistry::Load<TierRewardsConfig>("Components/BattlePass/Tiers/Free/Tier03");
    ASSERT_NE(set, nullptr);
    EXPECT_FALSE(set->IsClaimed()) << "nothing stored yet";
    int changes = 0;
    set->OnValueChanged.Subscribe([&](const auto&) { ++changes; });
    set->SetClaimed(true);
    EXPECT_EQ(changes, 1);
    // Both sides are compared as parsed JSON, so spacing does not matter but an additional field
    // would fail.
    EXPECT_EQ(nlohmann::json::parse(engine::StoredSettings::GetString(set->key())), nlohmann::json({{"isClaimed", true}}));

    // The next run reads it back; a damaged value falls back to unclaimed.
    engine::AssetRegistryTestAccess::Clear();
    // The emptied registry makes Load build the set again; without the clear it would hand back
    // the object whose flag was just set, and the store would not be tested.
    EXPECT_TRUE(engine::AssetRegistry::Load<TierRewardsConfig>("Components/BattlePass/Tiers/Free/Tier03")->IsClaimed());
    // Written before Tier04 is loaded again, so that the load meets the bad text.
    engine::StoredSettings::SetString("BattlePass/Free/Tier04", "{not json");
    EXPECT_FALSE(engine::AssetRegistry::Load<TierRewardsConfig>("Components/BattlePass/Tiers/Free/Tier04")->IsClaimed());
}

} // namespace
