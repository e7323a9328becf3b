/*
 * Checks how upgrade prices, values and levels are worked out and how a purchase changes what the
 * player owns. The first tests feed plain tables to the settings and the helper. The rest use a
 * fixture that writes JSON assets into a temporary folder, loads a currency and an upgrade from
 * them, then buys levels and reads back the price, the balance, the stored text and the helper's
 * cost sums. Loading again through Reload plays the part of a restart, so whatever survives it
 * must have come from storage.
 */
#include "game/support/EngineFixture.h"

#include "game/Components/SimpleUpgrades/ProgressionSettings.h"
#include "game/Components/SimpleUpgrades/UpgradeHelper.h"
#include "game/Components/SimpleUpgrades/UpgradeVariable.h"
#include "game/Scripts/Systems/CurrencySystem/Currency.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/storage/StoredSettings.h"
#include "engine/support/AssetRegistryTestAccess.h"
#include "engine/support/TestFolders.h"

#include <string>
#include <vector>

using namespace game;

namespace {

ProgressionSettings Settings(ProgressionType type, float base, float factor) {
    ProgressionSettings settings;
    settings.progressionType = type;
    settings.baseValue = base;
    settings.factor = factor;
    return settings;
}

struct ProgressionCase {
    ProgressionType type;
    float base;
    float factor;
    int level;
    float expected;
};

// An arithmetic value is base + factor × (level - 1), so level 3 gives 10 + 5 × 2 = 20. A
// geometric one is base × factor^(level - 1), so level 3 gives 10 × 2 × 2 = 40. Level 0 and
// negative levels give 0, and a type outside the enum gives the plain base, here 10 at level 5.
TEST(ProgressionSettingsTest, ValuesFollowTheProgressionAndLevelZeroIsNothing) {
    const std::vector<ProgressionCase> cases = {
        {ProgressionType::Arithmetic, 10, 5, 1, 10},  {ProgressionType::Arithmetic, 10, 5, 3, 20},
        {ProgressionType::Arithmetic, 10, 5, 0, 0},   {ProgressionType::Arithmetic, 10, 5, -2, 0},
        {ProgressionType::Geometric, 10, 2, 1, 10},   {ProgressionType::Geometric, 10, 2, 3, 40},
        {ProgressionType::Geometric, 10, 2, 0, 0},    {static_cast<ProgressionType>(7), 10, 2, 5, 10},
    };
    for (const ProgressionCase& c : cases) {
        EXPECT_FLOAT_EQ(Settings(c.type, c.base, c.factor).CalculateValueAtLevel(c.level), c.expected)
            << static_cast<int>(c.type) << " level " << c.level;
    }
}

// The answer is the lowest level whose value is at least the target: 20 is met exactly at level 3,
// while 21 needs level 4, worth 25. A target below the base gives level 1. So does a progression
// that never grows (factor 0 arithmetic, factor 1 geometric), where no level could reach the
// target, and so do null settings.
TEST(ProgressionSettingsTest, TheLevelThatReachesATargetValue) {
    struct Row {
        ProgressionType type;
        float base;
        float factor;
        float target;
        int expected;
    };
    const std::vector<Row> rows = {
        {ProgressionType::Arithmetic, 10, 5, 20, 3}, {ProgressionType::Arithmetic, 10, 5, 21, 4}, {ProgressionType::Arithmetic, 10, 0, 50, 1},
        {ProgressionType::Arithmetic, 10, 5, 5, 1},  {ProgressionType::Geometric, 10, 2, 40, 3},  {ProgressionType::Geometric, 10, 2, 41, 4},
        {ProgressionType::Geometric, 10, 1, 40, 1},  {ProgressionType::Geometric, 10, 2, 9, 1},
    };
    for (const Row& row : rows) {
        const ProgressionSettings settings = Settings(row.type, row.base, row.factor);
        EXPECT_EQ(UpgradeHelper::CalculateLevelForTargetValue(&settings, row.target), row.expected)
            << static_cast<int>(row.type) << " target " << row.target;
    }
    EXPECT_EQ(UpgradeHelper::CalculateLevelForTargetValue(nullptr, 100), 1);
}

// Upgrades from a folder of their own: the price of level n is 10 + 5 × (n - 1) coins (with a
// half-price variant), the value 1 + 0.5 × (n - 1), stored under "speed".
class UpgradeVariableTest : public testsupport::EngineFixture {
protected:
    // The asset files have to be written before Reload, which loads two of them by name. Half is
    // left for its own test to load.
    void SetUp() override {
        EngineFixture::SetUp();
        engine::AssetRegistry::SetRoot(assets.path());
        assets.Write("Coins.json", R"({"$type": "Currency", "key": "coins", "saved": true, "value": {"Coins": 0}})");
        assets.Write("Speed.json", R"({"$type": "UpgradeVariable", "key": "speed", "saved": true, "currency": {"$ref": "Coins"},
            "priceSettings": {"baseValue": 10, "progressionType": "Arithmetic", "factor": 5},
            "valueSettings": {"baseValue": 1, "progressionType": "Arithmetic", "factor": 0.5}, "adId": "upgrade_speed"})");
        assets.Write("Half.json", R"({"$type": "UpgradeVariable", "key": "half", "saved": true, "currency": {"$ref": "Coins"},
            "priceSettings": {"baseValue": 12.5, "progressionType": "Arithmetic", "factor": 1}})");
        Reload();
    }

    // Empties the registry and loads both assets anew. Code that calls this must go on with the
    // members coins and speed, not with pointers copied earlier. A failed ASSERT_NE leaves only
    // this function, not the test that called it.
    void Reload() {
        engine::AssetRegistryTestAccess::Clear();
        engine::AssetRegistry::SetRoot(assets.path());
        coins = engine::AssetRegistry::Load<Currency>("Coins");
        speed = engine::AssetRegistry::Load<UpgradeVariable>("Speed");
        ASSERT_NE(coins, nullptr);
        ASSERT_NE(speed, nullptr);
    }

    testsupport::TempFolder assets;
    Currency* coins = nullptr;
    UpgradeVariable* speed = nullptr;
};

// Starting from 100 coins, the prices 10, 15, 20 and 25 leave 90, 75, 55 and 30. Level 5 then
// costs 10 + 5 × 4 = 30, which is just what remains.
TEST_F(UpgradeVariableTest, EachPaidUpgradeRaisesTheLevelChargesTheShownPriceAndIsRestoredAfterARestart) {
    coins->AddToValue(100, std::nullopt);
    struct Step {
        int level;
        int price;
        float value;
        int coinsLeft;
    };
    // Before each upgrade: the level, the price shown, the value; after it: the coins left.
    const std::vector<Step> steps = {{1, 10, 1.0f, 90}, {2, 15, 1.5f, 75}, {3, 20, 2.0f, 55}, {4, 25, 2.5f, 30}};
    for (const Step& step : steps) {
        EXPECT_EQ(speed->Level(), step.level);
        EXPECT_EQ(speed->GetCurrentPrice(), step.price) << "level " << step.level;
        EXPECT_FLOAT_EQ(speed->GetCurrentValue(), step.value) << "level " << step.level;
        EXPECT_TRUE(speed->HasEnoughCurrency());
        speed->Upgrade(false);
        EXPECT_EQ(coins->Value().Coins, step.coinsLeft) << "level " << step.level;
    }
    // The whole stored text is compared, including the indent of four spaces, so a change of the
    // JSON layout fails here too.
    EXPECT_EQ(engine::StoredSettings::GetString("speed"), "{\n    \"level\": 5\n}");
    Reload();
    EXPECT_EQ(speed->Level(), 5);
    // Coins.json starts the currency at 0, so a balance of 30 can only come from storage.
    EXPECT_EQ(coins->Value().Coins, 30);
    EXPECT_EQ(speed->GetCurrentPrice(), 30);
    EXPECT_TRUE(speed->HasEnoughCurrency()); // exactly enough
}

// Five coins do not cover the price of 10, yet Upgrade(true) still raises the level and leaves the
// balance alone.
TEST_F(UpgradeVariableTest, AnUpgradePaidWithAnAdTakesNoCurrencyAndListenersSeeTheNewLevel) {
    coins->AddToValue(5, std::nullopt);
    std::vector<int> seen;
    speed->OnValueChanged.Subscribe([&](const std::shared_ptr<UpgradeData>& data) { seen.push_back(data->level); });
    EXPECT_FALSE(speed->HasEnoughCurrency());
    speed->Upgrade(true);
    // The single entry also shows that subscribing sends nothing by itself and that one upgrade
    // notifies once.
    EXPECT_EQ(seen, std::vector<int>{2});
    EXPECT_EQ(coins->Value().Coins, 5);
    EXPECT_EQ(speed->GetCurrentPrice(), 15);
}

// Both prices are exact halves, which a float holds without error, so the tie rule alone decides:
// 12.5 goes down to 12 and 13.5 goes up to 14. Rounding halves upwards would show 13 for the
// first.
TEST_F(UpgradeVariableTest, PricesRoundHalfToEven) {
    auto* half = engine::AssetRegistry::Load<UpgradeVariable>("Half");
    EXPECT_EQ(half->GetCurrentPrice(), 12); // 12.5
    half->Upgrade(true);
    EXPECT_EQ(half->GetCurrentPrice(), 14); // 13.5
    coins->AddToValue(12, std::nullopt);
    EXPECT_FALSE(half->HasEnoughCurrency());
}

TEST_F(UpgradeVariableTest, ADamagedStoredLevelIsKeptAsideAndTheUpgradeStartsAtLevelOne) {
    engine::StoredSettings::SetString("speed", "{\"level\": ");
    // The capture has to exist before Reload, because the error is logged while the damaged text
    // is being loaded.
    testsupport::LogCapture log(engine::LogLevel::Error);
    Reload();
    EXPECT_EQ(speed->Level(), 1);
    EXPECT_TRUE(log.Has({"speed", "damaged"}));
}

// The sum starts at the current level, not at level 1: from 2 to 4 it is 20 + 25 = 45, and a
// target equal to the current level costs 0.
TEST_F(UpgradeVariableTest, CostsAndAffordableLevelsCountThePriceOfEachLevelReached) {
    speed->Upgrade(true); // level 2; level 3 costs 20, level 4 costs 25, level 5 costs 30
    EXPECT_FLOAT_EQ(UpgradeHelper::CalculateTotalUpgradeCost(speed, 4), 45.0f);
    EXPECT_FLOAT_EQ(UpgradeHelper::CalculateTotalUpgradeCost(speed, 2), 0.0f);
    EXPECT_FLOAT_EQ(UpgradeHelper::CalculateTotalUpgradeCost(nullptr, 4), 0.0f);
    // The amounts sit on both sides of each threshold: 19 buys nothing, 20 buys level 3, 44 is one
    // short of level 4, and 75 = 20 + 25 + 30 reaches level 5.
    const std::vector<std::pair<int, int>> affordable = {{0, 2}, {19, 2}, {20, 3}, {44, 3}, {45, 4}, {75, 5}};
    for (const auto& [amount, level] : affordable) EXPECT_EQ(UpgradeHelper::GetMaxAffordableLevel(speed, amount), level) << amount;
    EXPECT_EQ(UpgradeHelper::GetMaxAffordableLevel(nullptr, 1000), 0);
}

// With base and factor both 0 each level is free, so a walk that ends only when the money runs out
// would never end. The expected answer is the level the upgrade already has.
TEST_F(UpgradeVariableTest, AFreeProgressionDoesNotHangTheAffordableLevelWalk) {
    assets.Write("Free.json", R"({"$type": "UpgradeVariable", "priceSettings": {"baseValue": 0, "factor": 0}})");
    auto* free = engine::AssetRegistry::Load<UpgradeVariable>("Free");
    EXPECT_EQ(UpgradeHelper::GetMaxAffordableLevel(free, 100), 1);
}

} // namespace
