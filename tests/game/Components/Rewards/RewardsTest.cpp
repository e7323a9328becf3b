/*
 * Grants rewards through the shipped rewards installer and checks what they change. A reward is
 * either handed to the handler or raised on its request event; the handler finds the processor for
 * its type, which adds coins or makes a shop item owned and equipped. Refusals are recognised by
 * their error line and by a balance that stays the same. Skin rewards are checked twice, on the
 * shop model in memory and in the saved ShopData file.
 */
#include "game/support/EngineFixture.h"

#include "game/Components/Rewards/AssetTakeRewardEvent.h"
#include "game/Components/Rewards/CurrencyReward.h"
#include "game/Components/Rewards/CurrencyRewardProcessor.h"
#include "game/Components/Rewards/RewardHandler.h"
#include "game/Components/Rewards/RewardsInstaller.h"
#include "game/Components/Rewards/SkinReward.h"
#include "game/Scripts/Configs/SnakeSkinConfig.h"
#include "game/Scripts/Core/Shop/ShopData.h"
#include "game/Scripts/Systems/CurrencySystem/Currency.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/support/TestFolders.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

using namespace game;

namespace {

// Food rewards exist in the catalogue but nothing grants them.
struct FoodRewardData : BaseRewardData {
    game::RewardType RewardType() const override { return game::RewardType::Food; }
    std::string RewardTitle() const override { return "food"; }
};

// The shipped rewards installer in a container of its own, over the shipped shop model (loaded,
// so its file exists) and coins.
class RewardsTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        installer = engine::AssetRegistry::Load<RewardsInstaller>(std::string(RewardsInstaller::DEFAULT_PATH));
        ASSERT_NE(installer, nullptr);
        ASSERT_NE(installer->rewardHandler, nullptr);
        ASSERT_NE(installer->shopData, nullptr);
        shop = installer->shopData;
        shop->Load();
        coins = engine::AssetRegistry::Load<Currency>("Currency/Coins");
        container = std::make_unique<engine::DiContainer>();
        container->Install(*installer);
        container->ResolveNonLazy();
        handler = container->Resolve<IRewardHandler>();
        // The container has to give out the installer's own handler, because the tests reach its
        // request event and its test reward through the installer.
        ASSERT_EQ(handler, installer->rewardHandler);
    }

    void TearDown() override {
        // Comes before the engine fixture is torn down. Resetting an already empty pointer does
        // nothing, so a test may drop the container earlier.
        container.reset();
        EngineFixture::TearDown();
    }

    // Parses the file anew on each call, so it shows what was really written and not the model in
    // memory. An unknown hash gives a null value, on which the callers' at() throws, so a missing
    // record fails the test.
    nlohmann::json Record(const std::string& hash) const {
        const nlohmann::json file = nlohmann::json::parse(data.Read("ShopData"));
        for (const auto& record : file.at("_saveModelsList")) {
            if (record.at("hash") == hash) return record;
        }
        return {};
    }

    RewardsInstaller* installer = nullptr;
    ShopData* shop = nullptr;
    Currency* coins = nullptr;
    // Held by pointer so that a test can end the context before TearDown does.
    std::unique_ptr<engine::DiContainer> container;
    IRewardHandler* handler = nullptr;
};

TEST_F(RewardsTest, ACurrencyRewardAddsItsAmountAndARaisedRequestGrantsItExactlyOnce) {
    const auto reward = std::make_shared<CurrencyRewardData>(coins, 250, std::nullopt, "road_map", FxEnum::P_GoldAttractor);
    handler->TakeReward(reward.get());
    EXPECT_EQ(coins->Value().Coins, 250);

    // A second injection of the handler (another context) does not double what a request grants.
    engine::DiContainer second;
    second.Install(*installer);
    second.ResolveNonLazy();
    // Takes the balance from 250 to 500. A handler subscribed once for each container would have
    // brought it to 750.
    installer->rewardHandler->takeRewardEvent->Raise(TakeRewardEventData{reward});
    EXPECT_EQ(coins->Value().Coins, 500);

    // Once the context is gone, the handler no longer answers requests.
    container.reset();
    // The second container is still alive here, so releasing the first is enough to stop the
    // handler from answering.
    installer->rewardHandler->takeRewardEvent->Raise(TakeRewardEventData{reward});
    EXPECT_EQ(coins->Value().Coins, 500);
}

TEST_F(RewardsTest, RefusedRewardsLogWhyAndGrantNothing) {
    const FoodRewardData food;
    // The missing config does not matter, because the row that uses this reward stops at the type
    // check.
    const SkinRewardData skin(nullptr, "skin");
    const CurrencyRewardData noCurrency(nullptr, 100, std::nullopt, "road_map", FxEnum::None);
    struct Row {
        const char* name;
        std::function<void()> take;
        std::string expectedLine;
    };
    // The casts choose between the two TakeReward overloads, which a bare nullptr would leave
    // ambiguous. The mismatch row calls the currency processor directly, since the handler chooses
    // a processor by reward type and would not pair it with skin data.
    const std::vector<Row> rows = {
        {"food has no processor", [&] { handler->TakeReward(&food); }, "No processor found for reward type: Food"},
        {"no data", [&] { handler->TakeReward(static_cast<const BaseRewardData*>(nullptr)); }, "Reward is null"},
        {"no reward asset", [&] { handler->TakeReward(static_cast<BaseReward*>(nullptr)); }, "Reward is null"},
        {"data of another kind", [&] { CurrencyRewardProcessor().ProcessReward(&skin); },
         "Reward type mismatch. Expected game::CurrencyRewardData, but got game::SkinRewardData"},
        {"a currency reward without its currency", [&] { handler->TakeReward(&noCurrency); }, "names no currency"},
    };
    for (const Row& row : rows) {
        // A new capture for each row, so only the lines logged by this row count.
        testsupport::LogCapture log(engine::LogLevel::Error);
        row.take();
        EXPECT_TRUE(log.Has({row.expectedLine})) << row.name;
    }
    // One check covers every row, as nothing resets the balance between them.
    EXPECT_EQ(coins->Value().Coins, 0);
}

TEST_F(RewardsTest, ASkinRewardOwnsAndEquipsItsItemAndWritesTheCategory) {
    // A config made on the spot with only a hash still finds the shop's item, so items are matched
    // by hash and not by the address of the config.
    SnakeSkinConfig tiger;
    tiger.SetHash("snake_tiger");
    const SkinRewardData reward(&tiger, "Tiger");
    handler->TakeReward(&reward);

    ItemData* item = shop->GetItemData(&tiger);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->IsEquipped());
    EXPECT_EQ(shop->CategoriesList().at(0).CategoriesValue()->Value()->Hash(), "snake_tiger");
    EXPECT_EQ(Record("snake_tiger").at("isPurchased"), true);
    EXPECT_EQ(Record("snake_tiger").at("isEquipped"), true);
    // Equipping the tiger takes the equipped mark off the classic skin but leaves it bought.
    EXPECT_EQ(Record("snake_classic").at("isEquipped"), false);
    EXPECT_EQ(Record("snake_classic").at("isPurchased"), true);

    // Granting it again rewrites the same state; a skin no item holds changes nothing.
    const std::string before = data.Read("ShopData");
    handler->TakeReward(&reward);
    SnakeSkinConfig unknown;
    unknown.SetHash("snake_unknown");
    const SkinRewardData stranger(&unknown, "?");
    handler->TakeReward(&stranger);
    EXPECT_EQ(data.Read("ShopData"), before);
}

TEST_F(RewardsTest, RewardTitlesUseTheShortNumberFormat) {
    // From a thousand up the title is shortened, so 1500 reads 1.5K, while 999 is written in full.
    EXPECT_EQ(CurrencyRewardData(coins, 1500, std::nullopt, "", FxEnum::None).RewardTitle(), "1.5K");
    EXPECT_EQ(CurrencyRewardData(coins, 999, std::nullopt, "", FxEnum::None).RewardTitle(), "999");
    // A skin reward with nothing set still returns data that knows its type.
    EXPECT_EQ(SkinReward().GetRewardData()->RewardType(), RewardType::Skin);
    auto* test = installer->rewardHandler->testReward;
    ASSERT_NE(test, nullptr);
    EXPECT_EQ(test->GetRewardData(), test->GetRewardData()); // the asset's own data, every time
    EXPECT_EQ(test->GetRewardData()->RewardTitle(), "1.5K");
}

} // namespace
