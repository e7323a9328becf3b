/*
 * Exercises the mock store from the provider up to the handler and start-up classes that supply
 * it. The fixture gives a provider three products and records purchase events and caller callbacks
 * in one list, so their order can be compared. A purchase is opened with Buy and then ended by the
 * buy or close button of the provider's view. Later tests build their own listener, handler or
 * provider to check lifetimes, separate bought lists and how the catalogue is passed on.
 */
#include "../../ToolkitTestFixture.h"

#include "game/WexoToolKit/Runtime/Core/Events/EventsObserver.h"
#include "game/WexoToolKit/Runtime/Core/Purchases/PurchaseUtils.h"
#include "game/WexoToolKit/SDKImplementations/EngineIAP/EngineStoreListener.h"
#include "game/WexoToolKit/SDKImplementations/Mocks/MockPurchaseInit.h"
#include "game/WexoToolKit/SDKImplementations/Mocks/MockPurchaseProvider.h"
#include "game/WexoToolKit/SDKImplementations/Mocks/MockStoreHandler.h"
#include "game/WexoToolKit/SDKImplementations/Mocks/MocksSetup.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <optional>
#include <string>
#include <vector>

namespace game::testing {
namespace {

// A provider selling one product of each type, with the purchase events and the caller's callbacks
// recorded in one list.
class MockStoreTest : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        RegisterMockViews();
        provider.Initialize({ProductData("coins_pack", ProductType::Consumable), ProductData("no_ads", ProductType::NonConsumable),
                             ProductData("subscription_main", ProductType::Subscription)});
        // Each entry reads "event id type", such as "PurchaseStarted no_ads NonConsumable". The
        // callbacks in Buy use lower-case words, so an event and a callback cannot be confused.
        for (const char* name : {"PurchaseStarted", "PurchaseSuccess", "PurchaseFailed", "PurchaseProcessing"}) {
            EventsObserver::Instance().SubscribeToEvent(name, [this, name](EventPayload* p) {
                record.push_back(std::string(name) + " " + payload::GetText(p, "purchase_id") + " " + payload::GetText(p, "purchase_type"));
                // Keeps a copy of the newest payload, replacing the one before, because the tests
                // read its fields after the event has been handled. An event without a payload
                // leaves it empty.
                last = p ? *p : EventPayload{};
            });
        }
    }

    // Only opens the purchase: for a known product, neither callback runs until the view is
    // answered. Both callbacks read the optional without a check, so they rely on the provider
    // passing a record even on failure.
    void Buy(const std::string& id) {
        provider.BuyProduct(
            id, [this](const std::optional<ProductData>& p) { record.push_back("success " + p->productId + " " + EnumName(p->type)); },
            [this](const std::optional<ProductData>& p) { record.push_back("failure " + p->productId + " " + EnumName(p->type)); });
    }

    MockPurchaseProvider provider;
    std::vector<std::string> record;
    EventPayload last;
};

TEST_F(MockStoreTest, AConfirmedPurchaseIsReportedBeforeTheCallerHearsOfIt) {
    Buy("no_ads");
    MockPurchaseView* view = provider.PurchaseView();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->IsShown());
    EXPECT_EQ(view->titleText->text(), "no_ads");
    view->buyButton->Clicked.Invoke();
    // The bus hears of the success before the caller does, so listeners on the bus have already
    // run when the caller's callback starts.
    EXPECT_EQ(record, (std::vector<std::string>{"PurchaseStarted no_ads NonConsumable", "PurchaseSuccess no_ads NonConsumable",
                                                "success no_ads NonConsumable"}));
    EXPECT_FALSE(view->IsShown());
    // The newest event is PurchaseSuccess, so these are the fields of its payload: fixed mock
    // values for price, currency, receipt and transaction, and the product itself.
    EXPECT_EQ(payload::GetText(&last, "purchase_currency_code"), "$");
    EXPECT_DOUBLE_EQ(payload::GetDecimal(&last, "purchase_price"), 100.0);
    EXPECT_EQ(payload::GetText(&last, "purchase_receipt"), "MockReceipt");
    EXPECT_EQ(payload::GetText(&last, "purchase_transaction_id"), "MockTransactionID");
    EXPECT_EQ(std::any_cast<ProductData>(last.at("purchase_product")).productId, "no_ads");
    EXPECT_TRUE(std::any_cast<std::vector<ProductDataPayout>>(last.at("purchase_payouts")).empty());
}

TEST_F(MockStoreTest, OnlyNonConsumablesAndSubscriptionsStayBought) {
    struct Case {
        const char* id;
        bool purchased;
    };
    // The consumable can be bought again at once, so it stays available and is not listed as
    // bought. The other two become bought and, for that reason, unavailable.
    const Case cases[] = {{"coins_pack", false}, {"no_ads", true}, {"subscription_main", true}};
    for (const Case& c : cases) {
        EXPECT_TRUE(provider.IsProductAvailable(c.id));
        Buy(c.id);
        provider.PurchaseView()->OnBuyButtonClick();
        EXPECT_EQ(provider.IsPurchased(c.id), c.purchased) << c.id;
        // The mock does not look at the product type here: no_ads is no subscription, yet it
        // counts as active once bought.
        EXPECT_EQ(provider.IsSubscriptionActive(c.id), c.purchased) << c.id;
        EXPECT_EQ(provider.IsProductAvailable(c.id), !c.purchased) << c.id;
    }
}

TEST_F(MockStoreTest, ACancelledPurchaseFailsWithTheProductsRecord) {
    Buy("subscription_main");
    provider.PurchaseView()->closeButton->Clicked.Invoke();
    // A cancel reports in the same order as a success, first the event and then the caller, and
    // both carry the real product type.
    EXPECT_EQ(record, (std::vector<std::string>{"PurchaseStarted subscription_main Subscription", "PurchaseFailed subscription_main Subscription",
                                                "failure subscription_main Subscription"}));
    EXPECT_FALSE(provider.IsPurchased("subscription_main"));
}

TEST_F(MockStoreTest, AnUnknownProductFailsAtOnceWithoutADialog) {
    Buy("gems_huge");
    // No PurchaseStarted or PurchaseFailed is expected, only the caller's failure. It gets a
    // record made up for the unknown id, whose type reads as Consumable.
    EXPECT_EQ(record, (std::vector<std::string>{"failure gems_huge Consumable"}));
    EXPECT_TRUE(Contains(toolkitLines, "[MockPurchases] Product gems_huge not found"));
    EXPECT_FALSE(provider.PurchaseView()->IsShown());
}

TEST_F(MockStoreTest, LookupsMatchTheIdExactly) {
    EXPECT_TRUE(provider.IsProductExists("no_ads"));
    // A different capital letter or a trailing space is enough to miss, so ids must be passed
    // exactly as they stand in the catalogue.
    EXPECT_FALSE(provider.IsProductExists("No_ads"));
    EXPECT_FALSE(provider.IsProductExists("no_ads "));
    EXPECT_EQ(provider.GetProductData("no_ads")->type, ProductType::NonConsumable);
    EXPECT_FALSE(provider.GetProductData("missing").has_value());
    EXPECT_FALSE(provider.PurchaseProcessStarted());
}

TEST_F(MockStoreTest, RestoringReportsSuccessAndChangesNothing) {
    std::vector<std::string> answers;
    provider.RestorePurchases([&](bool ok, const std::string& message) { answers.push_back((ok ? "ok:" : "failed:") + message); });
    // A null callback is accepted. Only the first call adds an answer, "ok:" with an empty
    // message.
    provider.RestorePurchases(nullptr);
    EXPECT_EQ(answers, std::vector<std::string>{"ok:"});
    EXPECT_TRUE(provider.purchasedProducts.empty());
}

TEST_F(MockStoreTest, TheDialogOutlivingItsProviderEndsNothing) {
    // The view is fetched while the provider exists and used after the block has destroyed it,
    // with the purchase still open. The late click must not reach the dead provider.
    MockPurchaseView* view = nullptr;
    {
        MockPurchaseProvider shortLived;
        shortLived.Initialize({ProductData("no_ads", ProductType::NonConsumable)});
        shortLived.BuyProduct("no_ads", nullptr, nullptr);
        view = shortLived.PurchaseView();
    }
    // Removes the PurchaseStarted entry written inside the block, so whatever is left at the end
    // would come from the late click.
    record.clear();
    view->OnBuyButtonClick();
    EXPECT_TRUE(record.empty());
}

TEST_F(MockStoreTest, EachProviderOfTheHandlerHasItsOwnBoughtList) {
    auto listener = std::make_shared<MockPurchaseListener>();
    listener->Initialize({ProductData("no_ads", ProductType::NonConsumable)});
    MockStoreHandler handler(listener);
    EXPECT_TRUE(handler.IsInitialized());
    EXPECT_FALSE(handler.IsFailed());
    // Every request makes a new provider, which is why a purchase on the first leaves the second
    // unaffected. Both still know no_ads, since the catalogue comes from the shared listener.
    std::shared_ptr<IPurchaseProvider> first = handler.GetPurchaseProvider();
    std::shared_ptr<IPurchaseProvider> second = handler.GetPurchaseProvider();
    ASSERT_NE(first, second);
    first->BuyProduct("no_ads", nullptr, nullptr);
    // The interface has no access to the view, so the test casts down to the mock type to press
    // its button.
    static_cast<MockPurchaseProvider*>(first.get())->PurchaseView()->OnBuyButtonClick();
    EXPECT_TRUE(first->IsPurchased("no_ads"));
    EXPECT_FALSE(second->IsPurchased("no_ads"));
    EXPECT_TRUE(second->IsProductExists("no_ads"));

    // A listener of another kind is dropped instead of being misused: storeListener stays null,
    // and the handler still hands out a provider, but one without products.
    MockStoreHandler onOtherListener(std::make_shared<EngineStoreListener>());
    EXPECT_EQ(onOtherListener.storeListener, nullptr);
    EXPECT_FALSE(onOtherListener.GetPurchaseProvider()->IsProductExists("no_ads")) << "no catalogue without the mock listener";
}

TEST_F(MockStoreTest, TheStartUpHandsTheMergedCatalogueToItsListener) {
    auto listener = std::make_shared<MockPurchaseListener>();
    MockPurchaseInit init(listener);
    EXPECT_EQ(listener->Catalog, PurchaseUtils::GetFullCatalog().value_or(std::vector<ProductData>{}));
    // Without this check the comparison above could pass with two empty lists, because a missing
    // catalogue is turned into an empty one.
    EXPECT_FALSE(listener->Catalog.empty());
    EXPECT_EQ(init.GetStoreListener(), listener);
    engine::Task<void> start = init.InitializeAsync();
    // No frame is stepped after the call, so the start has to finish within it.
    EXPECT_TRUE(start.IsCompleted());
    init.DebugInitilize();
    EXPECT_TRUE(Contains(toolkitLines, "[MockPurchases] Initialized successfully"));
    EXPECT_TRUE(Contains(engineLines, "[MockPurchases] DebugInitilize"));
}

} // namespace
} // namespace game::testing
