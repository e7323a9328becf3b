/*
 * Boots the real Bootstrap scene, steps the engine until the main menu state is current, and then
 * checks that a shop item and an evolution still have working purchase rules. Both are out of
 * reach at first; coins worth the evolution's price make it available, and buying it spends them
 * all and leaves it equipped.
 */
#include "game/support/EngineFixture.h"

#include "game/Scripts/Core/Gameplay/Evolutions/TwoHeadsEvolutionConfig.h"
#include "game/Scripts/Infrastructure/StateMachineNames.h"
#include "game/Scripts/Services/StateMachine/StateMachineService.h"
#include "game/Scripts/Services/StateMachine/States/ExitableState.h"
#include "game/Scripts/Systems/CurrencySystem/Currency.h"

#include "engine/di/SceneContext.h"
#include "engine/support/TestFolders.h"

#include <string>

using namespace game;

namespace {

class PurchaseRulesBootTest : public testsupport::EngineFixture {
protected:
    static bool InMainMenu() {
        // Polled while the game is still booting, so the service, the machine and its current
        // state may each be missing. Each gap counts as not there yet.
        auto* service = engine::ProjectContext::Container().TryResolve<StateMachineService>();
        StateMachine* machine = service ? service->GetStateMachine(StateMachineNames::GameLoopStateMachine) : nullptr;
        return machine && machine->currentState() && machine->currentState()->name() == "MainMenuState";
    }
};

// The boot scene is gone by the time the lobby shows; the shop items and the evolutions still ask
// the processors they were given at boot.
TEST_F(PurchaseRulesBootTest, ShopItemsAndEvolutionsKeepWorkingProcessorsAfterTheBootSceneIsGone) {
    testsupport::LogCapture log(engine::LogLevel::Warning);
    ASSERT_TRUE(engine::SceneManager::LoadScene("Bootstrap"));
    ASSERT_TRUE(StepUntil(&PurchaseRulesBootTest::InMainMenu));
    EXPECT_FALSE(log.Has({"No binding found"}));

    ShopData* shop = ShopData::Instance();
    ASSERT_NE(shop, nullptr);
    ItemData* tiger = shop->CategoriesList().at(0).GetItemByHash("snake_tiger");
    ASSERT_NE(tiger, nullptr);
    ASSERT_NE(tiger->PurchaseRule(), nullptr);
    auto* coins = engine::AssetRegistry::Load<Currency>("Currency/Coins");
    auto* twoHeads = engine::AssetRegistry::Load<TwoHeadsEvolutionConfig>("Gameplay/Snake/Evolutions/TwoHeadsEvolutionConfig");
    ASSERT_NE(twoHeads, nullptr);
    ASSERT_NE(twoHeads->PurchaseRule(), nullptr);
    EXPECT_FALSE(tiger->CanPurchase());
    EXPECT_FALSE(twoHeads->CanPurchase());

    // Adds exactly the price, so the balance of 0 after the purchase shows that the full amount
    // was taken.
    coins->AddToValue(twoHeads->RuleParams().price, std::nullopt);
    EXPECT_TRUE(twoHeads->CanPurchase());
    bool succeeded = false;
    // A coin purchase calls back before TryPurchase returns, so the result can be checked on the
    // next line.
    twoHeads->TryPurchase([&](const PurchaseCallbackData*) { succeeded = true; }, nullptr, "selector_TwoHeads");
    EXPECT_TRUE(succeeded);
    EXPECT_EQ(coins->Value().Coins, 0);
    EXPECT_TRUE(twoHeads->Value()->isEquipped);
}

} // namespace
