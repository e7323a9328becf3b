/*
 * Checks the toolkit's doubles for ads, purchases and start-up, both through the implementation
 * factory and on their own. The edition is chosen by static calls and decides what the factory
 * hands out, so it has to be selected before the toolkit starts and is put back in the teardown. A
 * purchase is followed along two channels, the caller's actions and the events observer, whose
 * relative order is part of the check. The store handler is driven by a listener that the test
 * starts by hand.
 */
#include "game/WexoToolKit/ToolkitTestFixture.h"

#include "game/WexoToolKit/Runtime/Core/AdManager.h"
#include "game/WexoToolKit/Runtime/Core/Ads/NoInternetAds.h"
#include "game/WexoToolKit/Runtime/Core/Events/EventsObserver.h"
#include "game/WexoToolKit/Runtime/Core/Events/ObservableEventKeys.h"
#include "game/WexoToolKit/Runtime/Core/ImplementationsFactory.h"
#include "game/WexoToolKit/Runtime/Core/PurchaseManager.h"
#include "game/WexoToolKit/SDKImplementations/Dummies/AndroidTune.h"
#include "game/WexoToolKit/SDKImplementations/Dummies/DummyAdsInit.h"
#include "game/WexoToolKit/SDKImplementations/Dummies/DummyPurchaseInit.h"
#include "game/WexoToolKit/SDKImplementations/Dummies/DummyPurchaseProvider.h"
#include "game/WexoToolKit/SDKImplementations/Dummies/DummyStoreHandler.h"
#include "game/WexoToolKit/SDKImplementations/Dummies/DummyStoreListener.h"

#include "sdk/AdMediationSandbox.h"

#include <memory>
#include <string>
#include <vector>

namespace game::testing {
namespace {

// The doubles' edition: the toolkit starts on them through the implementation factory.
class TestDoublesTest : public ToolkitTest {
protected:
    // Puts the Standard edition back before the base teardown. The choice is static, so without
    // this it would carry over to whatever runs next in the same process.
    void TearDown() override {
        ImplementationsFactory::SelectEdition(ToolkitEdition::Standard);
        ToolkitTest::TearDown();
    }

    void StartToolkitOnTheDoubles() {
        ImplementationsFactory::SelectEdition(ToolkitEdition::Dummy);
        Toolkit().Initilize(nullptr).Forget();
        // Start-up is waited for by stepping, up to 200 steps, since the result of `Initilize` is
        // dropped. A failed assertion leaves only this helper, not the test that called it.
        ASSERT_TRUE(StepUntil([&] { return Toolkit().wasInitialized(); }, 200));
    }
};

// A listener whose start a test reports.
class LateListener : public IStoreEventListener {
public:
    // The flag and the `Initialized` event are independent: setting `started` raises nothing, so a
    // test has to do both to imitate a real start.
    bool IsInitialized() const override { return started; }
    bool started = false;
};

TEST_F(TestDoublesTest, TheFactoryListsTheDoublesAndTheToolkitStartsOnThem) {
    ImplementationsFactory::SelectEdition(ToolkitEdition::Dummy);
    const auto inits = ImplementationsFactory::CreateSDKinits();
    std::vector<std::string> names;
    for (const auto& init : inits) names.emplace_back(init->TypeName());
    // The order counts as well as the names: the purchase initialiser is picked by its index, 2,
    // just below.
    EXPECT_EQ(names, (std::vector<std::string>{"DummyAdsInit", "AndroidTune", "DummyPurchaseInit"}));
    auto* purchaseInit = dynamic_cast<DummyPurchaseInit*>(inits[2].get());
    ASSERT_NE(purchaseInit, nullptr);
    // True although `InitializeAsync` has not been called on this object: the purchase double is
    // ready from construction.
    EXPECT_TRUE(purchaseInit->IsPurchaseInitialized());
    const auto listener = purchaseInit->GetStoreListener();
    EXPECT_NE(std::dynamic_pointer_cast<DummyStoreListener>(listener), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<DummyStoreHandler>(ImplementationsFactory::CreateStoreHandlerImplementation(listener)), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<DummyAdsImplementation>(ImplementationsFactory::CreateInterstitialImplementation()), nullptr);

    StartToolkitOnTheDoubles();
    EXPECT_TRUE(Contains(engineLines, "[SDKes] AndroidTune initialized"));
    // No product of this name was set up, so the double treats a product as owned without looking
    // at a catalogue.
    EXPECT_TRUE(Toolkit().PurchaseManager()->IsProductPurchased("anything"));
    EXPECT_TRUE(sdk::AdMediationSandbox::Instance().calls().empty()) << "no ad SDK is started on the doubles";
}

TEST_F(TestDoublesTest, APurchaseSucceedsAtOnceAndReportsItsDummyPayload) {
    StartToolkitOnTheDoubles();
    EventPayload heard;
    // Copies the payload, so its values can still be read after the event has been delivered.
    EventsObserver::Instance().SubscribeToEvent("PurchaseSuccess", [&](EventPayload* payload) { heard = *payload; });
    std::vector<std::string> order;
    EventsObserver::Instance().SubscribeToEvent("PurchaseSuccess", [&](EventPayload*) { order.push_back("PurchaseSuccess"); });

    DummyPurchaseProvider provider;
    // There is no `Step` between this call and the checks, so the whole purchase has to finish
    // inside `BuyProduct`.
    provider.BuyProduct("coins_100", [&](const std::optional<ProductData>& record) {
        ASSERT_TRUE(record.has_value());
        EXPECT_EQ(record->productId, "coins_100");
        EXPECT_EQ(record->type, ProductType::Consumable);
        order.push_back("onSuccess");
    }, [&](const std::optional<ProductData>&) { order.push_back("onFailure"); });

    // The caller's action comes before the bus event, so code listening to the event can rely on
    // the caller having been answered.
    EXPECT_EQ(order, (std::vector<std::string>{"onSuccess", "PurchaseSuccess"}));
    // The payload's type text is the fixed word "Product", even though the record given to the
    // caller says `Consumable`.
    EXPECT_EQ(payload::GetText(&heard, ObservableEventKeys::PurchaseType), "Product");
    EXPECT_EQ(payload::GetText(&heard, ObservableEventKeys::PurchaseCurrencyCode), "USD");
    EXPECT_DOUBLE_EQ(payload::GetDecimal(&heard, ObservableEventKeys::PurchasePrice), 10.0);
    EXPECT_EQ(payload::GetText(&heard, ObservableEventKeys::PurchaseReceipt), "DummyReceipt");
    EXPECT_EQ(payload::GetText(&heard, ObservableEventKeys::PurchaseTransactionID), "DummyTransactionId");
    EXPECT_EQ(payload::GetText(&heard, ObservableEventKeys::PurchaseProductId), "coins_100");
    EXPECT_FALSE(provider.PurchaseProcessStarted());

    bool restored = false;
    provider.RestorePurchases([&](bool success, const std::string&) { restored = success; });
    EXPECT_TRUE(restored);
}

TEST_F(TestDoublesTest, AStoreHandlerOnALateListenerRaisesItsCompletionBeforeItCountsAsStarted) {
    auto listener = std::make_shared<LateListener>();
    DummyStoreHandler handler(listener);
    std::vector<bool> startedWhenCompleted;
    // Samples the handler's own state from inside its completion event, which is the moment the
    // order of the two steps can be seen.
    handler.OnInitializeCompleted.Subscribe([&] { startedWhenCompleted.push_back(handler.IsInitialized()); });
    EXPECT_FALSE(handler.IsInitialized());
    EXPECT_FALSE(handler.IsFailed());

    // The flag goes up before the event, so the listener already counts as started when the
    // handler hears of it.
    listener->started = true;
    listener->Initialized.Invoke();

    EXPECT_EQ(startedWhenCompleted, (std::vector<bool>{false})) << "the completion handler runs first, then the flag is set";
    EXPECT_TRUE(handler.IsInitialized());
    EXPECT_NE(std::dynamic_pointer_cast<DummyPurchaseProvider>(handler.GetPurchaseProvider()), nullptr);
}

TEST_F(TestDoublesTest, TheStartUpDoublesCompleteAtOnce) {
    DummyAdsInit ads;
    AndroidTune tune;
    DummyPurchaseInit purchases;
    int purchaseInits = 0;
    // Subscribed before `InitializeAsync`, which completes within the call; a later subscriber
    // would miss the event.
    purchases.OnPurchaseInit.Subscribe([&] { ++purchaseInits; });
    EXPECT_TRUE(ads.InitializeAsync().IsCompleted());
    EXPECT_TRUE(tune.InitializeAsync().IsCompleted());
    EXPECT_TRUE(purchases.InitializeAsync().IsCompleted());
    EXPECT_EQ(purchaseInits, 1);
    ads.DebugInitilize();
    tune.DebugInitilize();
    // The two calls on `tune` together leave one log line, so they must not both write it.
    EXPECT_EQ(Count(engineLines, "[SDKes] AndroidTune initialized"), 1);
}

} // namespace
} // namespace game::testing
