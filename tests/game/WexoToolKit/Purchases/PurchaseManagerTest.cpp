/*
 * Tests the purchase facade against a fake store, then the merge of the product and subscription
 * catalogues. An accepted purchase puts up the input block and goes to the provider, which keeps
 * both callbacks until the test calls one; the block ends with that report or after two seconds.
 * The facade learns from the handler's events that the store has started or failed, so Initilize
 * has to come before Start or Fail. Callbacks, bus events and log lines are collected, because
 * their order matters as much as the result.
 */
#include "game/WexoToolKit/ToolkitTestFixture.h"

#include "game/WexoToolKit/Runtime/Core/Events/EventsObserver.h"
#include "game/WexoToolKit/Runtime/Core/PurchaseManager.h"
#include "game/WexoToolKit/Runtime/Core/Purchases/InputBlockView.h"
#include "game/WexoToolKit/Runtime/Core/Purchases/NoInternetPurchases.h"
#include "game/WexoToolKit/Runtime/Core/Purchases/PurchaseUtils.h"
#include "game/WexoToolKit/Runtime/Data/ProductDataCatalog.h"
#include "game/WexoToolKit/Runtime/Data/SubscriptionCatalog.h"

#include <map>
#include <optional>
#include <set>

namespace game::testing {
namespace {

// A store that answers from its sets and keeps the callbacks of the purchases it is asked for.
class FakeProvider : public IPurchaseProvider {
public:
    // Calling the kept callback does not clear it, so this goes on reading true after a purchase
    // has been reported.
    bool PurchaseProcessStarted() override { return pendingSuccess != nullptr; }
    // Keeps just the latest pair of callbacks: a second purchase replaces the first pair, so a
    // test that needs the first report makes it before buying again. The list of bought ids keeps
    // growing, repeats included.
    void BuyProduct(const std::string& productId, ProductCallback onSuccess, ProductCallback onFailure) override {
        bought.push_back(productId);
        pendingSuccess = std::move(onSuccess);
        pendingFailure = std::move(onFailure);
    }
    bool IsPurchased(const std::string& id) override { return owned.count(id) > 0; }
    // Products and subscriptions share one set, so an id put into it counts as owned for both
    // questions.
    bool IsSubscriptionActive(const std::string& id) override { return owned.count(id) > 0; }
    bool IsProductExists(const std::string& id) override { return records.count(id) > 0; }
    void RestorePurchases(std::function<void(bool, const std::string&)> callback) override { restore = std::move(callback); }
    // A known product is available unless a test lists it as an exception; an unknown one is not
    // available either.
    bool IsProductAvailable(const std::string& id) override { return IsProductExists(id) && unavailable.count(id) == 0; }
    // Gives a copy of the record, or an empty optional for an unknown id, which is how the facade
    // tells a missing product from a known one.
    std::optional<ProductData> GetProductData(const std::string& id) override {
        auto it = records.find(id);
        return it == records.end() ? std::nullopt : std::optional<ProductData>(it->second);
    }

    std::map<std::string, ProductData> records;
    std::set<std::string> unavailable;
    std::set<std::string> owned;
    std::vector<std::string> bought;
    ProductCallback pendingSuccess;
    ProductCallback pendingFailure;
    std::function<void(bool, const std::string&)> restore;
};

// A store handler that changes state when a test tells it to. Start() and Fail() set separate
// flags and neither clears the other, so a store that fails first and starts later reads as both
// failed and initialized.
class FakeHandler : public IStoreHandler {
public:
    bool IsInitialized() const override { return initialized; }
    bool IsFailed() const override { return failed; }
    std::shared_ptr<IPurchaseProvider> GetPurchaseProvider() override { return provider; }

    void Start() {
        // Set before the event because a subscriber may ask IsInitialized() from inside its
        // handler.
        initialized = true;
        OnInitializeCompleted.Invoke();
    }
    void Fail() {
        failed = true;
        OnInitializeFailed.Invoke();
    }

    bool initialized = false;
    bool failed = false;
    // Held as the concrete type so that tests can fill its sets and call its kept callbacks; the
    // facade sees it through the interface.
    std::shared_ptr<FakeProvider> provider = std::make_shared<FakeProvider>();
};

class PurchaseManagerTest : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        // Subscribed before a facade exists, so events raised while one is being set up would be
        // noticed too.
        for (const char* name : {"PurchaseStarted", "PurchaseSuccess", "PurchaseFailed", "PurchaseRestoreAllowed"}) {
            EventsObserver::Instance().SubscribeToEvent(name, [this, name](EventPayload*) { busEvents.emplace_back(name); });
        }
        // One record of each product type, since ownership matters differently: gems can be bought
        // again, while an owned skin or an active vip is refused.
        store->provider->records = {{"gems", ProductData("gems", ProductType::Consumable, "1.99 USD", "Gems", "")},
                                    {"skin", ProductData("skin", ProductType::NonConsumable, "2.99 USD", "Skin", "")},
                                    {"vip", ProductData("vip", ProductType::Subscription, "4.99 USD", "VIP", "")}};
    }

    // A facade whose store has started on the fake store.
    std::unique_ptr<PurchaseManager> Started() {
        // The facade begins with the placeholders and is then given the fake store, which serves
        // purchases once Start() has fired. Starting before Initilize would fire the event while
        // the facade is not yet listening.
        auto facade = std::make_unique<PurchaseManager>(std::make_shared<NoInternetPurchaseProvider>(), std::make_shared<NoInternetStoreHandler>());
        facade->Initilize(store, nullptr);
        store->Start();
        return facade;
    }

    // Shared with the facade, so a test can go on steering the store after handing it over.
    std::shared_ptr<FakeHandler> store = std::make_shared<FakeHandler>();
    std::vector<std::string> busEvents;
};

// One row of the refusal table: how the store is prepared, whether it starts or fails, which
// product is asked for and the log text expected after its id. The last field tells whether the
// failure action receives the product's record or an empty optional.
struct Refusal {
    const char* name;
    std::function<void(FakeHandler&)> arrange;
    bool storeStarts;
    const char* sku;
    const char* reason;
    bool passesRecord;
};

class PurchaseRefusalTest : public PurchaseManagerTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(PurchaseRefusalTest, IsAnsweredThroughTheFailureActionWithoutBlockingOrEvents) {
    const Refusal& refusal = GetParam();
    // Runs before the facade sees the store, so the condition already holds when the store starts
    // or fails.
    refusal.arrange(*store);
    auto facade = std::make_unique<PurchaseManager>(std::make_shared<NoInternetPurchaseProvider>(), std::make_shared<NoInternetStoreHandler>());
    facade->Initilize(store, nullptr);
    if (refusal.storeStarts) store->Start();
    else store->Fail();

    int successes = 0;
    std::vector<std::optional<ProductData>> failures;
    facade->BuyProduct(refusal.sku, [&](const auto&) { ++successes; }, [&](const std::optional<ProductData>& data) { failures.push_back(data); });

    EXPECT_EQ(successes, 0);
    // The answer is there without a frame having passed. An assertion, because failures[0] is read
    // next.
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].has_value(), refusal.passesRecord);
    if (refusal.passesRecord) {
        EXPECT_EQ(failures[0]->productId, refusal.sku);
    }
    // The refusal comes before the provider is asked and before the block goes up, so nothing is
    // left that a later report would have to release.
    EXPECT_TRUE(store->provider->bought.empty());
    EXPECT_FALSE(facade->IsInputBlocked());
    EXPECT_FALSE(InputBlockView::IsShown());
    EXPECT_TRUE(busEvents.empty());
    EXPECT_TRUE(Contains(toolkitLines, std::string("[PurchaseManager] BuyProduct: ") + refusal.sku + refusal.reason));
    // A refused purchase without a failure action is dropped quietly.
    facade->BuyProduct(refusal.sku, nullptr, nullptr);
    EXPECT_TRUE(store->provider->bought.empty());
}

// The record is passed on once the product has been found: a failed store and an unknown product
// give none, the other refusals do. The failed store is asked for gems, which the placeholders do
// not know either, yet the log blames the handler, so the store check comes before the product
// check.
INSTANTIATE_TEST_SUITE_P(
    Refusals, PurchaseRefusalTest,
    ::testing::Values(Refusal{"StoreFailed", [](FakeHandler&) {}, false, "gems", " but store handler is not initialized", false},
                      Refusal{"UnknownProduct", [](FakeHandler&) {}, true, "coins", " but product is not exists", false},
                      Refusal{"Unavailable", [](FakeHandler& s) { s.provider->unavailable.insert("gems"); }, true, "gems", " but product is not available", true},
                      Refusal{"OwnedNonConsumable", [](FakeHandler& s) { s.provider->owned.insert("skin"); }, true, "skin", " but product is already purchased", true},
                      Refusal{"ActiveSubscription", [](FakeHandler& s) { s.provider->owned.insert("vip"); }, true, "vip", " but product is already purchased", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PurchaseManagerTest, DuringTheStoresStartEveryPurchaseIsRefusedAsUnknown) {
    PurchaseManager facade(std::make_shared<NoInternetPurchaseProvider>(), std::make_shared<NoInternetStoreHandler>());
    std::vector<bool> answers;
    facade.Initilize(store, [&](bool started) { answers.push_back(started); });
    int failures = 0;
    // A failure that carried a record would add 100, so a sum of 1 shows both a single call and an
    // empty optional.
    facade.BuyProduct("gems", nullptr, [&](const auto& data) { failures += data ? 100 : 1; });
    EXPECT_EQ(failures, 1);
    // The fake store does hold gems, but until it has started the facade still asks the
    // placeholder provider, which knows no products.
    EXPECT_TRUE(Contains(toolkitLines, "[PurchaseManager] BuyProduct: gems but product is not exists"));
    EXPECT_FALSE(facade.IsInitFinished());
    // A store that has neither started nor failed gives no answer yet, so the callback stays
    // uncalled.
    EXPECT_TRUE(answers.empty());
}

struct BlockEnd {
    const char* name;
    // Ends the purchase: the store's success report, its failure report, or nothing at all.
    int report; // 0 success, 1 failure, 2 none
};

class InputBlockTest : public PurchaseManagerTest, public ::testing::WithParamInterface<BlockEnd> {};

TEST_P(InputBlockTest, IsReleasedAfterTheCallersActionOrAfterTwoSeconds) {
    auto facade = Started();
    std::vector<std::string> seen;
    // Makes a callback that notes its label, the product id and whether the blocker was up at that
    // moment. "success gems blocked" thus means that the caller's action ran while input was still
    // blocked.
    auto note = [&](const char* what) {
        return [&, what](const std::optional<ProductData>& data) {
            seen.push_back(std::string(what) + (data ? " " + data->productId : "") + (InputBlockView::IsShown() ? " blocked" : " free"));
        };
    };
    facade->BuyProduct("gems", note("success"), note("failure"));
    EXPECT_TRUE(InputBlockView::IsShown());
    EXPECT_TRUE(facade->IsInputBlocked());
    ASSERT_EQ(store->provider->bought, std::vector<std::string>{"gems"});
    EXPECT_EQ(busEvents, std::vector<std::string>{}) << "the facade raises nothing itself";

    // Half of the two seconds has passed when a report arrives, so the release seen below is
    // caused by the report and not by the timer.
    Step(10, 0.1f); // 1 s
    const ProductData gems = store->provider->records.at("gems");
    if (GetParam().report == 0) store->provider->pendingSuccess(gems);
    if (GetParam().report == 1) store->provider->pendingFailure(gems);
    if (GetParam().report == 2) {
        EXPECT_TRUE(InputBlockView::IsShown());
        // 10 + 8 steps make 1.8 s, just inside the limit; the three steps after that make 2.1 s,
        // just past it.
        Step(8, 0.1f); // 1.8 s
        EXPECT_TRUE(InputBlockView::IsShown()) << "still within the two seconds";
        Step(3, 0.1f);
        // The time-out ends the block and nothing else: neither action is called, so the caller
        // still has no result.
        EXPECT_TRUE(seen.empty());
    } else {
        const std::string expected = std::string(GetParam().report == 0 ? "success" : "failure") + " gems blocked";
        EXPECT_EQ(seen, std::vector<std::string>{expected}) << "the caller's action runs before the release";
    }
    EXPECT_FALSE(InputBlockView::IsShown());
    EXPECT_FALSE(facade->IsInputBlocked());
    // Three more seconds let the timer of an answered purchase run out as well; it must not bring
    // the block back.
    Step(30, 0.1f);
    EXPECT_FALSE(InputBlockView::IsShown());
}

INSTANTIATE_TEST_SUITE_P(Ends, InputBlockTest,
                         ::testing::Values(BlockEnd{"Success", 0}, BlockEnd{"Failure", 1}, BlockEnd{"NoAnswer", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PurchaseManagerTest, AReportAfterTheTimeOutStillReachesTheCaller) {
    auto facade = Started();
    int successes = 0;
    facade->BuyProduct("gems", [&](const auto&) { ++successes; }, nullptr);
    // 2.5 s without a report, so the block has already timed out.
    Step(25, 0.1f);
    EXPECT_FALSE(InputBlockView::IsShown());
    // The facade must keep the caller's action beyond the time-out, or a purchase that the store
    // confirms slowly would not be delivered. The late report must not touch the block again
    // either.
    store->provider->pendingSuccess(store->provider->records.at("gems"));
    EXPECT_EQ(successes, 1);
    EXPECT_FALSE(InputBlockView::IsShown());
    EXPECT_FALSE(facade->IsInputBlocked());
}

TEST_F(PurchaseManagerTest, AnEarlierPurchasesTimeOutDoesNotEndALaterPurchasesBlock) {
    auto facade = Started();
    // Null actions are accepted: the callback that the facade hands to the provider still works
    // and releases the block.
    facade->BuyProduct("gems", nullptr, nullptr);
    Step(10, 0.1f);
    store->provider->pendingSuccess(store->provider->records.at("gems"));
    Step(5, 0.1f); // 1.5 s
    // Bought at 1.5 s, so this purchase's own limit falls at 3.5 s. The next check is at 2.2 s,
    // after the gems timer ended at 2.0 s, and the block has to be up; the last one is at 3.7 s,
    // when it has to be gone. A time-out that simply cleared the block would fail the first of
    // them.
    facade->BuyProduct("vip", nullptr, nullptr);
    Step(7, 0.1f); // the first purchase's two seconds are over
    EXPECT_TRUE(InputBlockView::IsShown());
    EXPECT_TRUE(facade->IsInputBlocked());
    Step(15, 0.1f);
    EXPECT_FALSE(InputBlockView::IsShown());
}

TEST_F(PurchaseManagerTest, InitilizeOnAFailedHandlerAnswersFalseAtOnceAndSubscribesNothing) {
    // The failure is in place before Initilize, so no event will announce it; the facade has to
    // read the flag.
    store->failed = true;
    PurchaseManager facade(std::make_shared<NoInternetPurchaseProvider>(), std::make_shared<NoInternetStoreHandler>());
    std::vector<bool> answers;
    facade.Initilize(store, [&](bool started) { answers.push_back(started); });
    EXPECT_EQ(answers, std::vector<bool>{false});
    // With no subscription, a later Start() would go unnoticed. A handler that fails after
    // Initilize is different, as the next test shows.
    EXPECT_FALSE(store->OnInitializeCompleted.HasHandlers());
    EXPECT_FALSE(store->OnInitializeFailed.HasHandlers());
    EXPECT_TRUE(facade.IsInitFinished());
    EXPECT_FALSE(facade.GetProductData("gems").has_value());
    EXPECT_TRUE(Contains(toolkitLines, "[PurchaseManager] GetProductData: gems but store handler is not initialized"));
}

TEST_F(PurchaseManagerTest, AStoreThatFailsAndThenStartsAnswersFalseThenTrueAndServesFromThen) {
    PurchaseManager facade(std::make_shared<NoInternetPurchaseProvider>(), std::make_shared<NoInternetStoreHandler>());
    std::vector<bool> answers;
    int completed = 0;
    facade.InitializeCompleted.Subscribe([&] { ++completed; });
    facade.Initilize(store, [&](bool started) { answers.push_back(started); });
    // A failure finishes the initialization but leaves the facade listening, so a store that
    // recovers can still be taken into use.
    store->Fail();
    EXPECT_TRUE(facade.IsInitFinished());
    EXPECT_FALSE(facade.IsProductExists("gems"));
    store->Start();
    // The callback answers once for each outcome, so whoever passes one has to cope with a second
    // call that overrules the first.
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    EXPECT_EQ(completed, 1);
    // The fake's failed flag is still set here, so an earlier failure must not outweigh a started
    // store.
    EXPECT_TRUE(facade.IsReady());
    EXPECT_TRUE(facade.IsProductExists("gems"));
    EXPECT_EQ(facade.GetProductData("vip")->localizedPriceString, "4.99 USD");
}

TEST_F(PurchaseManagerTest, RestoreWhileTheStoreHasFailedAnswersAtOnce) {
    store->failed = true;
    // The failed handler comes in through the constructor and Initilize is not called, so the
    // refusal rests on the handler's state alone. The second argument then carries an error text
    // instead of a product id.
    PurchaseManager facade(std::make_shared<NoInternetPurchaseProvider>(), store);
    std::vector<std::pair<bool, std::string>> answers;
    facade.RestorePurchase([&](bool ok, const std::string& text) { answers.emplace_back(ok, text); });
    EXPECT_EQ(answers, (std::vector<std::pair<bool, std::string>>{{false, "Store handler is not initialized"}}));
}

TEST_F(PurchaseManagerTest, ARestoreNamingAProductRaisesRestoreAllowedBeforeTheCallback) {
    auto facade = Started();
    std::vector<std::string> order;
    EventsObserver::Instance().SubscribeToEvent("PurchaseRestoreAllowed", [&](EventPayload* payload) {
        order.push_back("allowed " + payload::GetText(payload, "inapp_id"));
    });
    facade->RestorePurchase([&](bool ok, const std::string& id) { order.push_back(std::string(ok ? "ok " : "failed ") + id); });
    // Calling an empty std::function would throw, so the test stops here if the facade did not
    // pass the request on.
    ASSERT_TRUE(store->provider->restore);
    // The meaning of the text depends on the flag: a product id after true, an error after false.
    // "vip" therefore raises the event and then reaches the callback, while "offline" reaches the
    // callback alone. Handlers of the event can rely on running first.
    store->provider->restore(true, "vip");
    store->provider->restore(false, "offline");
    EXPECT_EQ(order, (std::vector<std::string>{"allowed vip", "ok vip", "failed offline"}));
}

// The catalogue merge.
struct MergeCase {
    const char* name;
    std::vector<ProductData> products;
    std::vector<SubscriptionCatalogEntry> subscriptions;
    // id, type, parent of every merged record.
    std::vector<std::tuple<std::string, ProductType, std::string>> expected;
};

class CatalogueMergeTest : public ToolkitTest, public ::testing::WithParamInterface<MergeCase> {};

TEST_P(CatalogueMergeTest, ListsEveryProductThenTheNewSubscriptionsAndTheirFallbacks) {
    ProductDataCatalog catalog;
    catalog.Products = GetParam().products;
    SubscriptionCatalog subscriptions;
    subscriptions.Subscriptions = GetParam().subscriptions;
    const std::optional<std::vector<ProductData>> merged = PurchaseUtils::MergeSubsciptionsIntoCatalog(&catalog, &subscriptions);
    ASSERT_TRUE(merged.has_value());
    std::vector<std::tuple<std::string, ProductType, std::string>> got;
    for (const ProductData& record : *merged) {
        got.emplace_back(record.productId, record.type, record.subscriptionParent);
        // The merge carries over id, type and parent. The price becomes "10 USD" whatever the
        // catalogue says, and payouts and title are emptied.
        EXPECT_EQ(record.localizedPriceString, "10 USD") << record.productId;
        EXPECT_TRUE(record.payouts.empty()) << record.productId;
        EXPECT_TRUE(record.Title.empty()) << record.productId;
    }
    // Compared as a list, so order and duplicates count: products first, then each new
    // subscription followed by its fallbacks.
    EXPECT_EQ(got, GetParam().expected);
}

// Fills price, title, text and payout with values that the merge must drop; with empty ones the
// checks above would pass even if they were copied through.
ProductData Priced(const std::string& id, ProductType type, const std::string& parent = {}) {
    ProductData record(id, type, "3 EUR", "Title", "Text", {ProductDataPayout(ProductDataPayoutType::Currency, "coins", 500, "")});
    record.subscriptionParent = parent;
    return record;
}

// In the second case vip is already a product, so its subscription entry is skipped together with
// vip_old, and its parent stays "group" instead of becoming "other". In the third, old_week stays
// the consumable it was listed as, old_month has no parent and takes vip_group, and old_year keeps
// year_group. Repeated products are left in, as the first case shows; just subscriptions and
// fallbacks are checked against what is listed.
INSTANTIATE_TEST_SUITE_P(
    Cases, CatalogueMergeTest,
    ::testing::Values(
        MergeCase{"ProductsKeepOrderAndDuplicatesButLosePrices",
                  {Priced("coins", ProductType::Consumable), Priced("skin", ProductType::NonConsumable), Priced("coins", ProductType::Consumable)},
                  {},
                  {{"coins", ProductType::Consumable, ""}, {"skin", ProductType::NonConsumable, ""}, {"coins", ProductType::Consumable, ""}}},
        MergeCase{"ASubscriptionAlreadyListedIsSkippedWithItsFallbacks",
                  {Priced("vip", ProductType::Subscription, "group")},
                  {SubscriptionCatalogEntry{"main", "vip", "other", {{"vip_old", ""}}}, SubscriptionCatalogEntry{"banner", "nobanner", "", {}}},
                  {{"vip", ProductType::Subscription, "group"}, {"nobanner", ProductType::Subscription, ""}}},
        MergeCase{"FallbacksTakeTheirOwnParentOrTheSubscriptions",
                  {Priced("old_week", ProductType::Consumable)},
                  {SubscriptionCatalogEntry{"main", "week", "vip_group", {{"old_week", "x"}, {"old_month", ""}, {"old_year", "year_group"}}}},
                  {{"old_week", ProductType::Consumable, ""},
                   {"week", ProductType::Subscription, "vip_group"},
                   {"old_month", ProductType::Subscription, "vip_group"},
                   {"old_year", ProductType::Subscription, "year_group"}}}),
    [](const auto& info) { return std::string(info.param.name); });

class PurchaseCatalogueTest : public ToolkitTest {};

TEST_F(PurchaseCatalogueTest, AMissingCatalogueGivesNoListAndNamesThePath) {
    // The test's data folder holds no catalogues, so both loads fail. Each is reported by its own
    // line, which means the second is tried even after the first has failed.
    engine::AssetRegistry::SetRoot(_dataFolder);
    EXPECT_FALSE(PurchaseUtils::GetFullCatalog().has_value());
    EXPECT_TRUE(Contains(errorLines, "[PurchaseInit] Failed to load IAP catalog from Resources at path: ToolkitDataFiles/ProductDataCatalog"));
    EXPECT_TRUE(Contains(errorLines, "[PurchaseInit] Failed to load Subscription catalog from Resources at path: ToolkitDataFiles/SubscriptionDataCatalog"));
    // The root is shared by the process; left as it is, later tests would look for their assets in
    // the wrong folder. The checks above are expectations, not assertions, so a failing one does
    // not skip this line.
    engine::AssetRegistry::SetRoot(COILFRAY_ASSETS_DIR);
}

TEST_F(PurchaseCatalogueTest, TheShippedCatalogueSellsTheBonusTimeAsANonConsumable) {
    const std::optional<std::vector<ProductData>> merged = PurchaseUtils::GetFullCatalog();
    ASSERT_TRUE(merged.has_value());
    // front() on an empty vector is undefined behaviour, so the test stops here if the list is
    // empty.
    ASSERT_FALSE(merged->empty());
    EXPECT_EQ(merged->front().productId, "com.wexogames.coilfray_bonus_time");
    EXPECT_EQ(merged->front().type, ProductType::NonConsumable);
    EXPECT_TRUE(errorLines.empty());
}

} // namespace
} // namespace game::testing
