/*
 * Boots the game to the lobby and buys the evolutions there, after checking that their purchase
 * rules ask for coins. The first test reads only the config, while the second presses the buttons
 * of the carousel. Both use the coin asset from the registry, the same object the rules point to,
 * so a balance set by the test is the one the purchase spends.
 */
#include "../ScreensFixture.h"

#include "game/Components/Selector/Core/Utils/EventPassThrough.h"
#include "game/Scripts/Core/Gameplay/Evolutions/EvolutionProduct.h"
#include "game/Scripts/Core/Gameplay/Evolutions/SnakeEvolutionsConfig.h"
#include "game/Scripts/Systems/CurrencySystem/Currency.h"
#include "game/Scripts/UI/Evolutions/EvolutionScrollItem.h"
#include "game/Scripts/UI/Evolutions/ScrollItemSelector.h"
#include "game/Scripts/UI/Lobby/LobbyScreen.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"

#include <optional>

using namespace game;

namespace {

class EvolutionPurchaseRoadTest : public screenstest::ScreensFixture {
protected:
    void BootToLobby() {
        ASSERT_TRUE(engine::SceneManager::LoadScene("Bootstrap"));
        ASSERT_TRUE(StepUntil([] { return CurrentStateName() == "MainMenuState"; }));
        ASSERT_TRUE(StepUntil([this] {
            // Looked up again on each poll, because the lobby may not exist yet when the waiting
            // starts. The pointer found last stays in the member for the tests.
            lobby = FindRoot<LobbyScreen>();
            return Shown(lobby);
        }, 400));
        // An offer may be lying over the lobby, so it is closed before a test goes on.
        testsupport::CloseOfferOnScreen([this](auto done) { return StepUntil(done, 100); });
    }

    // Asks for the whole hierarchy, so a button under a hidden parent counts as hidden. The
    // reference must be set; it is not checked here.
    static bool Shown(const engine::Ref<EventPassThrough>& button) { return button.Get()->gameObject()->activeInHierarchy(); }
    using ScreensFixture::Shown;

    LobbyScreen* lobby = nullptr;
};

// Every evolution the game ships is sold for coins, so that the carousel's get button can buy it.
TEST_F(EvolutionPurchaseRoadTest, EveryShippedEvolutionIsSoldForCoins) {
    auto* evolutions = engine::AssetRegistry::Load<SnakeEvolutionsConfig>("Gameplay/Snake/Evolutions/SnakeEvolutions");
    auto* coins = engine::AssetRegistry::Load<Currency>("Currency/Coins");
    ASSERT_NE(evolutions, nullptr);
    ASSERT_EQ(evolutions->evolutionConfigs.size(), 4u);
    for (EvolutionProduct* evolution : evolutions->evolutionConfigs) {
        ASSERT_NE(evolution, nullptr);
        const PurchaseRuleParams& rule = evolution->RuleParams();
        EXPECT_EQ(rule.purchaseRuleType, PurchaseRuleType::Currency) << evolution->title;
        // Compares pointers, so the rule has to refer to the very asset that the registry returns
        // for this path.
        EXPECT_EQ(rule.currency, coins) << evolution->title;
        EXPECT_GT(rule.price, 0) << evolution->title;
    }
}

// The get button of each evolution in the lobby's carousel spends exactly its price and gives way
// to the equip button (the bought evolution is switched on as well); with one coin too few it buys
// nothing.
TEST_F(EvolutionPurchaseRoadTest, TheCarouselsGetButtonBuysEachEvolutionForItsPrice) {
    BootToLobby();
    ScrollItemSelector* selector = lobby->scrollItemSelector.Get();
    ASSERT_NE(selector, nullptr);
    ASSERT_EQ(selector->ScrollItems().size(), 4u);
    auto* coins = engine::AssetRegistry::Load<Currency>("Currency/Coins");
    for (const auto& scrollItem : selector->ScrollItems()) {
        auto* item = dynamic_cast<EvolutionScrollItem*>(scrollItem.Get());
        ASSERT_NE(item, nullptr);
        EvolutionProduct* evolution = item->EvolutionConfig();
        const int price = evolution->RuleParams().price;
        ASSERT_FALSE(evolution->IsPurchased()) << evolution->title;
        ASSERT_TRUE(Shown(item->getButton)) << evolution->title;

        // Sets the balance to one coin below the price whatever it was before: with a price of 100
        // and 250 coins held it adds -151, which leaves 99.
        coins->AddToValue(price - 1 - coins->Value().Coins, std::nullopt);
        // Invokes the button's event directly, so the card need not be scrolled into view.
        item->getButton->OnClick.Invoke();
        Step();
        EXPECT_FALSE(evolution->IsPurchased()) << evolution->title;

        // This one coin makes the balance equal to the price. A purchase that takes exactly the
        // price must therefore leave 0, and one that wrongly demands more than the price would
        // fail here.
        coins->AddToValue(1, std::nullopt);
        item->getButton->OnClick.Invoke();
        Step();
        EXPECT_TRUE(evolution->IsPurchased()) << evolution->title;
        EXPECT_EQ(coins->Value().Coins, 0) << evolution->title;
        EXPECT_FALSE(Shown(item->getButton)) << evolution->title;
        EXPECT_TRUE(Shown(item->equipButton)) << evolution->title;
        EXPECT_TRUE(evolution->IsEquipped()) << evolution->title;
    }
}

} // namespace
