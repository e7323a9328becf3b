/*
 * Follows purchases through the toolkit's store layer on the sandbox store, from start-up to the
 * last bus event. The fixture subscribes to the purchase events before the toolkit starts and
 * writes them, with the caller's answers, into one list, so a single comparison covers order,
 * product and input block. The remaining tests look at what outlives a purchase: the stored flags,
 * receipts, unfinished transactions and the subscription state. Time passes only through `Step`,
 * which lets the tests land just before or after a delay or time-out.
 */
#include "game/WexoToolKit/ToolkitTestFixture.h"

#include "game/support/StoreSandboxSupport.h"
#include "game/support/WexoToolKitContextTestAccess.h"

#include "game/WexoToolKit/Runtime/Core/Events/EventsObserver.h"
#include "game/WexoToolKit/Runtime/Core/PurchaseManager.h"
#include "game/WexoToolKit/Runtime/Core/Purchases/InputBlockView.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKitContext.h"
#include "game/WexoToolKit/Runtime/Data/SubscriptionCatalog.h"
#include "game/WexoToolKit/SDKImplementations/EngineIAP/EngineIAPUtils.h"

#include "engine/storage/StoredSettings.h"

#include <optional>
#include <stdexcept>

namespace game::testing {
namespace {

const char* const PURCHASE_EVENTS[] = {"PurchaseStarted", "PurchaseProcessing", "PurchaseSuccess", "PurchaseRestored", "PurchaseFailed"};

// Keeps "none" apart from "0": a product without a stored flag differs from one whose flag was
// written as not owned.
std::string Flag(const std::string& id) {
    return engine::StoredSettings::HasKey(id) ? std::to_string(engine::StoredSettings::GetInt(id)) : std::string("none");
}

// The toolkit on the sandbox store, selling a consumable, a non-consumable and a subscription; every
// purchase event of the bus is written to `events` with whether input was blocked then.
class StoreLayerTest : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        Sell();
        sdk::StoreSandbox::Options().purchaseDelayMs = 300;
    }

    void Sell() {
        testsupport::SellInSandbox("gems", ProductType::Consumable);
        testsupport::SellInSandbox("skin", ProductType::NonConsumable);
        testsupport::SellInSandbox("vip", ProductType::Subscription);
    }

    void Start() {
        // Subscribing before `Initilize` means that events raised during start-up are recorded
        // too; the restore test depends on there being none.
        for (const char* name : PURCHASE_EVENTS) {
            EventsObserver::Instance().SubscribeToEvent(name, [this, name](EventPayload* payload) {
                events.push_back(std::string(name) + " " + payload::GetText(payload, "purchase_id") + (InputBlockView::IsShown() ? " blocked" : ""));
                // Keeps a copy per event name, so a later event of the same name replaces the
                // earlier payload.
                payloads[name] = *payload;
            });
        }
        Toolkit().Initilize(nullptr).Forget();
        ASSERT_TRUE(StepUntil([&] { return Toolkit().wasInitialized(); }, 60));
        ASSERT_TRUE(Purchases().IsReady());
    }

    PurchaseManager& Purchases() { return *Toolkit().PurchaseManager(); }

    // Buys and waits for the answer; "success <id>" or "failure <id>" lands in events.
    void Buy(const std::string& sku, std::function<void(const std::optional<ProductData>&)> onSuccess = nullptr) {
        Purchases().BuyProduct(
            sku,
            [this, onSuccess](const std::optional<ProductData>& data) {
                // Reads the stored flag inside the success action, which shows whether it was
                // already saved when the caller is told.
                events.push_back("success " + (data ? data->productId : std::string("none")) + " flag " + Flag(data ? data->productId : "") +
                                 (InputBlockView::IsShown() ? " blocked" : ""));
                if (onSuccess) onSuccess(data);
            },
            [this](const std::optional<ProductData>& data) {
                events.push_back("failure " + (data ? data->productId : std::string("none")) + (InputBlockView::IsShown() ? " blocked" : ""));
            });
        // Runs 2 seconds in 40 steps, longer than the 0.3 second payment delay, so the answer has
        // arrived when `Buy` returns.
        Step(40, 0.05f);
    }

    std::vector<std::string> events;
    std::map<std::string, EventPayload> payloads;
};

TEST_F(StoreLayerTest, ASuccessfulPurchaseRunsItsStepsInOrder) {
    Start();
    Buy("gems");
    // Input is blocked before the first event and stays blocked through the caller's action, by
    // which time the flag is 1. The block is released before `PurchaseSuccess`, so listeners to
    // that event run with input free.
    EXPECT_EQ(events, (std::vector<std::string>{"PurchaseStarted gems blocked", "PurchaseProcessing gems blocked", "success gems flag 1 blocked",
                                                "PurchaseSuccess gems"}));
    EXPECT_FALSE(InputBlockView::IsShown());
    const EventPayload& success = payloads["PurchaseSuccess"];
    EXPECT_EQ(payload::GetText(&success, "purchase_type"), "Consumable");
    EXPECT_EQ(payload::GetText(&success, "purchase_currency_code"), "USD");
    EXPECT_DOUBLE_EQ(payload::GetDecimal(&success, "purchase_price"), 0.99);
    EXPECT_FALSE(payload::GetText(&success, "purchase_transaction_id").empty());
    EXPECT_NE(payload::GetText(&success, "purchase_receipt").find("gems"), std::string::npos);
    EXPECT_EQ(std::any_cast<ProductData>(success.at("purchase_product_data")).localizedPriceString, "$0.99");
    EXPECT_EQ(payload::GetText(&payloads["PurchaseStarted"], "purchase_type"), "Consumable");
}

// What is expected of a product after it is bought. Ownership has two sources, the stored flag and
// the store's receipt, and they can disagree, so they get separate fields.
struct Bought {
    const char* sku;
    const char* flag;   // the stored flag after the purchase
    bool owned;         // IsProductPurchased after it
    bool ownedNextRun;  // before the next run's store has started
};

class PurchasedProductTest : public StoreLayerTest, public ::testing::WithParamInterface<Bought> {};

// Asks about ownership three times: after the purchase, in a new run before the store has started,
// and once it has. The middle answer can only come from the stored flag; the last one has to match
// the first again.
TEST_P(PurchasedProductTest, KeepsItsFlagAndOwnershipByType) {
    Start();
    Buy(GetParam().sku);
    EXPECT_EQ(Flag(GetParam().sku), GetParam().flag);
    EXPECT_EQ(Purchases().IsProductPurchased(GetParam().sku), GetParam().owned);

    Restart();
    Sell();
    // Holds the store back for a second, which opens the gap in which the flag is the only source.
    // `Start` is not used here because it would wait for the store to be ready.
    sdk::StoreSandbox::Options().startDelayMs = 1000;
    Toolkit().Initilize(nullptr).Forget();
    Step(3);
    ASSERT_FALSE(Toolkit().PurchaseManager()->IsReady());
    EXPECT_EQ(Toolkit().PurchaseManager()->IsProductPurchased(GetParam().sku), GetParam().ownedNextRun) << "from the stored flag";
    ASSERT_TRUE(StepUntil([&] { return Toolkit().PurchaseManager()->IsReady(); }, 100));
    EXPECT_EQ(Toolkit().PurchaseManager()->IsProductPurchased(GetParam().sku), GetParam().owned) << "from the store's receipt";
}

// The gems leave flag 1 but no lasting receipt, so they count as owned only until the store
// starts. The skin is the reverse: no flag, so it is not owned before the store is up and owned
// afterwards. The subscription has both and is owned throughout.
INSTANTIATE_TEST_SUITE_P(Types, PurchasedProductTest,
                         ::testing::Values(Bought{"gems", "1", false, true}, Bought{"skin", "none", true, false}, Bought{"vip", "1", true, true}),
                         [](const auto& info) { return std::string(info.param.sku); });

struct Refused {
    const char* name;
    sdk::SandboxPurchaseOutcome outcome;
    const char* reason;
};

class FailedPurchaseTest : public StoreLayerTest, public ::testing::WithParamInterface<Refused> {};

// Declined and cancelled purchases take the same route and differ only in the reason carried by
// the failure payload.
TEST_P(FailedPurchaseTest, AnswersTheFailureActionAndReleasesTheBlock) {
    sdk::StoreSandbox::Options().purchase = GetParam().outcome;
    Start();
    Buy("vip");
    // The caller is answered while input is still blocked, and `PurchaseFailed` follows after the
    // release. There is no `PurchaseProcessing`, since no payment was made.
    EXPECT_EQ(events, (std::vector<std::string>{"PurchaseStarted vip blocked", "failure vip blocked", "PurchaseFailed vip"}));
    EXPECT_FALSE(InputBlockView::IsShown());
    EXPECT_FALSE(Purchases().IsInputBlocked());
    EXPECT_EQ(Flag("vip"), "0") << "the start wrote the flag without a receipt; the failure leaves it";
    const auto description = std::any_cast<sdk::PurchaseFailureDescription>(payloads["PurchaseFailed"].at("purchase_failure_description"));
    EXPECT_EQ(EnumName(description.reason), GetParam().reason);
    // The provider keeps its own mark that a purchase is under way, and this has to be cleared
    // along with the input block.
    EXPECT_FALSE(WexoToolKitContextTestAccess::StoreHandler(*Toolkit()._context())->GetPurchaseProvider()->PurchaseProcessStarted());
}

INSTANTIATE_TEST_SUITE_P(Outcomes, FailedPurchaseTest,
                         ::testing::Values(Refused{"Declined", sdk::SandboxPurchaseOutcome::Failure, "PaymentDeclined"},
                                           Refused{"Cancelled", sdk::SandboxPurchaseOutcome::Cancel, "UserCancelled"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoreLayerTest, AStoreDialogThatNeverAnswersFreesInputAfterTwoSeconds) {
    sdk::StoreSandbox::Options().purchase = sdk::SandboxPurchaseOutcome::Silent;
    Start();
    Purchases().BuyProduct("skin", nullptr, nullptr);
    // 19 steps of 0.1 seconds make 1.9, just short of the limit; the two steps further down bring
    // it to 2.1 and past it.
    Step(19, 0.1f);
    EXPECT_TRUE(InputBlockView::IsShown());
    Step(2, 0.1f);
    EXPECT_FALSE(InputBlockView::IsShown());
    EXPECT_FALSE(Purchases().IsInputBlocked());
}

TEST_F(StoreLayerTest, ARestoreWithoutAPendingPurchaseStoresFlagsAndRaisesRestored) {
    // The receipts exist before the toolkit starts, as for a player who bought the products
    // earlier.
    sdk::StoreSandbox::GrantReceipt("skin");
    sdk::StoreSandbox::GrantReceipt("vip");
    Start();
    // Overwrites whatever start-up stored for the subscription, so the 1 found at the end can only
    // have been written by the restore.
    engine::StoredSettings::SetInt("vip", 0);
    std::vector<std::string> answers;
    Purchases().RestorePurchase([&](bool ok, const std::string& error) { answers.push_back((ok ? "ok" : "failed") + error); });
    Step(3);
    // Each product gets its processing event and then its restored event, without the input block.
    // Nothing comes before them, so owned receipts found at start-up raise no purchase events.
    EXPECT_EQ(events, (std::vector<std::string>{"PurchaseProcessing skin", "PurchaseRestored skin", "PurchaseProcessing vip", "PurchaseRestored vip"}));
    EXPECT_EQ(answers, std::vector<std::string>{"ok"});
    EXPECT_EQ(Flag("vip"), "1");
    // A restored non-consumable gets no flag, the same as when it is bought.
    EXPECT_EQ(Flag("skin"), "none");
    EXPECT_FALSE(InputBlockView::IsShown());
}

TEST_F(StoreLayerTest, ACallersSuccessActionThatThrowsIsLoggedAndThePurchaseStaysASuccess) {
    Start();
    // The action throws after `Buy` has recorded the answer, so the list must match the one of an
    // undisturbed purchase.
    Buy("gems", [](const auto&) { throw std::runtime_error("grant failed"); });
    EXPECT_EQ(events, (std::vector<std::string>{"PurchaseStarted gems blocked", "PurchaseProcessing gems blocked", "success gems flag 1 blocked",
                                                "PurchaseSuccess gems"}));
    EXPECT_TRUE(Contains(errorLines, "[GrantedPurchases] The grant of gems threw: grant failed"));
    EXPECT_EQ(Flag("gems"), "1");
    EXPECT_FALSE(InputBlockView::IsShown());
    EXPECT_FALSE(Purchases().IsInputBlocked());
    EXPECT_TRUE(sdk::StoreSandbox::UnfinishedTransactions().empty()) << "the grant is recorded, so the store may forget it";
}

TEST_F(StoreLayerTest, AReportOfAnotherProductLeavesThePendingPurchaseToItsOwnReport) {
    Start();
    std::vector<std::string> seen;
    Purchases().BuyProduct("gems", [&](const auto& data) { seen.push_back("first " + data->productId); }, nullptr);
    // Only 0.2 of the 0.3 seconds have passed, so the gems are reported while the subscription is
    // the pending purchase.
    Step(2, 0.1f);
    Purchases().BuyProduct("vip", [&](const auto& data) { seen.push_back("second " + data->productId); }, nullptr);
    Step(40, 0.05f);
    EXPECT_EQ(seen, (std::vector<std::string>{"second vip"})) << "the gems report does not complete the vip purchase";
    EXPECT_EQ(sdk::StoreSandbox::UnfinishedTransactions(), std::vector<std::string>{"gems"}) << "nothing grants the gems yet";

    int granted = 0;
    // Registering pays the waiting gems within this call; no `Step` is needed before the checks.
    // After that the store can drop the transaction.
    Purchases().RegisterPurchaseGrant("gems", [&](const ProductData& product) { granted += product.productId == "gems"; });
    EXPECT_EQ(granted, 1);
    EXPECT_TRUE(sdk::StoreSandbox::UnfinishedTransactions().empty());
    // The late gems end as a restored purchase, not as a success, because no caller was waiting
    // for them any more.
    EXPECT_EQ(events.back(), "PurchaseRestored gems");
}

// A store delayed by 31 seconds outlasts the toolkit's wait. Start-up has to finish without it,
// refuse purchases in the meantime, and still take up the store when it arrives.
TEST_F(StoreLayerTest, AStoreThatNeverAnswersTimesOutAndStillCompletesWhenItStartsLate) {
    sdk::StoreSandbox::Options().startDelayMs = 31000;
    sdk::StoreSandbox::GrantReceipt("vip");
    std::vector<bool> answers;
    Toolkit().Initilize(nullptr).Forget();
    Step(2);
    // Adds a callback of the test's own to a start already under way, on the same store handler.
    // It hears the time-out first and the real outcome later.
    Toolkit().PurchaseManager()->Initilize(WexoToolKitContextTestAccess::StoreHandler(*Toolkit()._context()), [&](bool started) { answers.push_back(started); });
    // Allows up to 40 seconds in half-second steps, but has to stop at the time-out: past 31
    // seconds the answers would already include the late start.
    ASSERT_TRUE(StepUntil([&] { return Toolkit().wasInitialized(); }, 80, 0.5f));
    EXPECT_EQ(answers, std::vector<bool>{false});
    std::vector<std::string> refused;
    Purchases().BuyProduct("gems", nullptr, [&](const auto& data) { refused.push_back(data ? data->productId : "none"); });
    // The refusal comes inside `BuyProduct` and carries no product record, since the store has not
    // answered yet.
    EXPECT_EQ(refused, std::vector<std::string>{"none"});
    // The receipt is there, but without a started store nothing has been read from it, so no flag
    // is written, not even 0.
    EXPECT_FALSE(engine::StoredSettings::HasKey("vip"));

    // Two more seconds carry the clock past the 31 second delay.
    Step(4, 0.5f);
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    EXPECT_TRUE(Purchases().IsReady());
    EXPECT_EQ(Flag("vip"), "1") << "the late start saves the flags";
    EXPECT_TRUE(Purchases().SubscriptionIsActive("vip"));
}

TEST_F(StoreLayerTest, AStartFailureAfterTheTimeOutReportsTheFailureAgain) {
    sdk::StoreSandbox::Options().start = sdk::SandboxStartOutcome::Failed;
    sdk::StoreSandbox::Options().startDelayMs = 31000;
    std::vector<bool> answers;
    Toolkit().Initilize(nullptr).Forget();
    Step(2);
    Toolkit().PurchaseManager()->Initilize(WexoToolKitContextTestAccess::StoreHandler(*Toolkit()._context()), [&](bool started) { answers.push_back(started); });
    // 66 steps of half a second make 33 seconds, which covers both the time-out and the failure
    // reported at 31 seconds; hence two answers of false.
    Step(66, 0.5f);
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    // Finished means that start-up has been answered, not that the store can be used; `IsReady`
    // tells the two apart.
    EXPECT_TRUE(Purchases().IsInitFinished());
    EXPECT_FALSE(Purchases().IsReady());
}

// One answer the store can give about a subscription. An empty `answer` means that it gives no
// information at all, which is not the same as `Unsupported`.
struct SubscriptionAnswer {
    const char* name;
    std::optional<sdk::SubscriptionResult> answer;
    bool active;
};

class SubscriptionStateTest : public StoreLayerTest, public ::testing::WithParamInterface<SubscriptionAnswer> {};

TEST_P(SubscriptionStateTest, IsActiveOnlyWhenTheReceiptSaysSubscribed) {
    sdk::StoreSandbox::GrantReceipt("vip");
    // The "Subscribed" row leaves the sandbox to answer from the granted receipt; only the other
    // rows override it.
    if (std::string(GetParam().name) != "Subscribed") sdk::StoreSandbox::Options().subscriptionAnswers["vip"] = GetParam().answer;
    Start();
    EXPECT_EQ(Purchases().SubscriptionIsActive("vip"), GetParam().active);
    // The receipt is present in all four rows, yet the product counts as purchased only while the
    // subscription is active. For a subscription, a receipt alone is not ownership.
    EXPECT_EQ(Purchases().IsProductPurchased("vip"), GetParam().active);
    EXPECT_FALSE(Purchases().SubscriptionIsActive("skin")) << "not a subscription";
}

INSTANTIATE_TEST_SUITE_P(Answers, SubscriptionStateTest,
                         ::testing::Values(SubscriptionAnswer{"Subscribed", sdk::SubscriptionResult::True, true},
                                           SubscriptionAnswer{"NotSubscribed", sdk::SubscriptionResult::False, false},
                                           SubscriptionAnswer{"Unsupported", sdk::SubscriptionResult::Unsupported, false},
                                           SubscriptionAnswer{"NoInformation", std::nullopt, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoreLayerTest, TheStoreIsConfiguredWithEachSubscriptionParentOnce) {
    SubscriptionCatalog* subscriptions = PurchaseUtils::SubscriptionCatalog();
    ASSERT_NE(subscriptions, nullptr);
    // Both entries share the parent "vip_group", so adding the parent once per entry would list it
    // twice. The catalogue is changed before `Start`, because the store gets its product list
    // during start-up.
    subscriptions->Subscriptions = {SubscriptionCatalogEntry{"main", "week", "vip_group", {}}, SubscriptionCatalogEntry{"year", "year", "vip_group", {}}};
    sdk::StoreSandbox::Options().unavailableProducts = {"skin"};
    Start();
    std::vector<std::string> ids;
    for (const sdk::StoreProduct& product : sdk::StoreSandbox::Controller()->all()) ids.push_back(product.definition.id);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), "vip_group"), 1);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), "week"), 1);
    EXPECT_TRUE(Purchases().IsProductExists("vip_group"));
    // An unavailable product is still known to the store: it exists, but it cannot be bought.
    EXPECT_FALSE(Purchases().IsProductAvailable("skin"));
    EXPECT_TRUE(Purchases().IsProductExists("skin"));
}

TEST_F(StoreLayerTest, ProductTypesOutsideTheThreeAreRefused) {
    // The cast makes a value outside the enum, which has to be refused instead of being mapped to
    // some default type.
    EXPECT_THROW(EngineIAPUtils::ToWexoType(static_cast<sdk::StoreProductType>(3)), std::logic_error);
    try {
        EngineIAPUtils::ToEngineType(static_cast<ProductType>(7));
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "ProductType 7 is not supported");
    }
    // Three payouts go in and two come out. The first is kept as it is, the second, with quantity
    // 0, is dropped, and "Gold" is not a known type, so it becomes `Other` with its quantity of 1.
    const sdk::StoreProduct product{{"coins", "coins", sdk::StoreProductType::Consumable, {{"Currency", "coins", 500, ""}, {"", "", 0, ""}, {"Gold", "", 1, ""}}},
                                    {"1.00 USD", "Coins", "A bag", "USD", 1.0}};
    const std::optional<ProductData> record = EngineIAPUtils::ToProductData(&product);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->payouts, (std::vector<ProductDataPayout>{{ProductDataPayoutType::Currency, "coins", 500, ""}, {ProductDataPayoutType::Other, "", 1, ""}}));
    EXPECT_EQ(record->Title, "Coins");
    // A null product gives an empty record, so a caller can pass on a failed lookup and test only
    // the result.
    EXPECT_FALSE(EngineIAPUtils::ToProductData(nullptr).has_value());
}

} // namespace
} // namespace game::testing
