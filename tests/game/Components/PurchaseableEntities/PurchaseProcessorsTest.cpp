/*
 * Runs the purchase rules through the game's own installer, with fakes in place of the ads and the
 * store. SetUp wires the container and takes the processor factory from it; Processor makes and
 * initialises a processor for a rule, and Buy starts a purchase whose callbacks write to a
 * journal. Shop events write to the same journal, so one ordered list shows both what the buyer
 * was told and how the shop reacted. Ad and store purchases stay open until the test answers them,
 * which is why the table keeps preparation and answer apart.
 */
#include "game/support/EngineFixture.h"

#include "game/Components/PurchaseableEntities/FakeToolkitStore.h"
#include "game/Modules/UIModule/Scripts/Components/FakeAds.h"

#include "game/Components/AbstractFactory/Core/IAbstractFactory.h"
#include "game/Components/IapShop/FocusWhenOpenVariable.h"
#include "game/Components/PurchaseableEntities/IPurchaseProcessor.h"
#include "game/Components/PurchaseableEntities/MultiplePurchaseRules.h"
#include "game/Components/PurchaseableEntities/PurchaseCallbackData.h"
#include "game/Components/PurchaseableEntities/PurchaseableEntitiesInstaller.h"
#include "game/Scripts/Systems/CurrencySystem/Currency.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "engine/support/TestFolders.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace game;

namespace {

// Product ids reach the store with the application identifier in front: a rule for "blade" is
// looked up as this prefix followed by "_blade".
const std::string APP = engine::Application::identifier();

// The store product of "subscription_main" in the shipped subscription catalogue.
std::string MainSubscriptionSku() { return WexoToolKit::Instance().subscriptionManager()->GetSku("subscription_main").value_or(""); }

// The purchase-rule factory of a container that ran the game's installer over the shipped settings,
// with fake ads and a fake store in the toolkit, and coins from the shipped currency.
class PurchaseProcessorsTest : public testsupport::EngineFixture {
public:
    // The fakes are in the toolkit before the installer runs, and the journal is subscribed before
    // a test can buy, so no reaction of the shop is missed.
    void SetUp() override {
        EngineFixture::SetUp();
        rewarded = std::make_shared<fakeads::Rewarded>();
        fakeads::Install(std::make_shared<fakeads::Banner>(), rewarded);
        store = std::make_shared<fakestore::Provider>();
        fakestore::Install(store);
        coins = engine::AssetRegistry::Load<Currency>("Currency/Coins");
        // The journal hears the shop only because the installed processors raise the events of
        // this same loaded asset.
        settings = engine::AssetRegistry::Load<PurchaseableEntitiesSettings>(std::string(PurchaseableEntitiesSettings::DEFAULT_PATH));
        // A failed ASSERT leaves SetUp at once, which keeps the subscriptions below from going
        // through a null pointer.
        ASSERT_NE(coins, nullptr);
        ASSERT_NE(settings, nullptr);
        ASSERT_NE(settings->iapShopPopupOpenEvent, nullptr);
        ASSERT_NE(settings->focusWhenOpenVariable, nullptr);
        settings->iapShopPopupOpenEvent->Subscribe([this] { journal.push_back("shop opened"); });
        settings->focusWhenOpenVariable->OnValueChanged.Subscribe([this](const FocusWhenOpenVariableData& focus) {
            // Only coins with both indexes at -1 are written as "focus on coins". Anything else,
            // such as what a rule without a currency publishes, becomes "focus elsewhere".
            journal.push_back(focus.currency == coins && focus.index == -1 && focus.subIndex == -1 ? "focus on coins" : "focus elsewhere");
        });
        auto* installer = engine::GameObject::Create("Installer")->AddComponent<PurchaseableEntitiesInstaller>();
        container.Install(*installer);
        factory = container.Resolve<IAbstractFactory<IPurchaseProcessor, PurchaseRuleType>>();
        ASSERT_NE(factory, nullptr);
    }

    // Undoes SetUp in reverse: the container lets go of its objects before the engine fixture is
    // torn down.
    void TearDown() override {
        container.Dispose();
        EngineFixture::TearDown();
    }

    // A fresh processor for the rule, set up with `parameters`.
    IPurchaseProcessor* Processor(const PurchaseRuleParams& parameters) {
        // The factory returns null for a rule kind that has no binding. The null is passed on, so
        // callers assert on the result before using it.
        IPurchaseProcessor* processor = factory->Create(parameters.purchaseRuleType);
        if (processor) processor->Initialize(parameters);
        return processor;
    }

    // Buys and records "success" / "fail" (with the store record's id when there is one).
    void Buy(IPurchaseProcessor* processor, const std::string& source) {
        // Builds one callback for each word. The word is captured by value because the callback
        // may run long after Buy has returned, when the test answers the ad or the store.
        auto record = [this](const char* what) {
            return [this, what](const PurchaseCallbackData* data) {
                // The cast gives null for missing data as well as for data of another type, so a
                // coin purchase is written as plain "success", while a completed store purchase is
                // written as "success" followed by its product id.
                const auto* product = dynamic_cast<const IapProductCallbackData*>(data);
                journal.push_back(std::string(what) + (product && product->productData ? " " + product->productData->productId : ""));
            };
        };
        processor->TryPurchase(record("success"), record("fail"), source);
    }

    engine::DiContainer container;
    IAbstractFactory<IPurchaseProcessor, PurchaseRuleType>* factory = nullptr;
    std::shared_ptr<fakeads::Rewarded> rewarded;
    std::shared_ptr<fakestore::Provider> store;
    Currency* coins = nullptr;
    PurchaseableEntitiesSettings* settings = nullptr;
    // Entries in the order they happened. Tests compare the whole list, so an extra, missing or
    // swapped call fails them.
    std::vector<std::string> journal;
};

// One purchase from start to finish: the balance is set, prepare runs, the processor is made, the
// purchase starts, answer runs, and then the journal and the balance are compared.
struct PurchaseCase {
    const char* name;
    PurchaseRuleParams rule;                              // `currency` set to coins when `useCoins`
    // The table is built before SetUp has loaded the coins, so it can only ask for them here; the
    // test body fills in the pointer.
    bool useCoins;
    int balance;                                          // coins before the purchase
    std::function<void(PurchaseProcessorsTest&)> prepare; // the outside world before buying
    std::function<void(PurchaseProcessorsTest&)> answer;  // what the ad or the store reports afterwards
    std::vector<std::string> expected;                    // the journal of callbacks and shop reactions
    int balanceAfter;
};

// The defaults let a case name only what its rule kind uses. For ads, price is the number of views
// needed and alreadyPayed the number done: with a price of 3, a count of 2 is still open and 3
// counts as bought.
PurchaseRuleParams Rule(PurchaseRuleType type, int price = 0, std::string placement = {}, std::string product = {}, int alreadyPayed = 0) {
    PurchaseRuleParams rule;
    rule.purchaseRuleType = type;
    rule.price = price;
    rule.adPlacement = std::move(placement);
    rule.productId = std::move(product);
    rule.alreadyPayed = alreadyPayed;
    return rule;
}

// Stands for a step in which nothing happens. The test calls both steps unconditionally, and
// calling an empty std::function would throw.
void Nothing(PurchaseProcessorsTest&) {}

class PurchasePathTest : public PurchaseProcessorsTest, public ::testing::WithParamInterface<PurchaseCase> {};

TEST_P(PurchasePathTest, CallbacksAndSpendingFollowWhatTheOutsideReports) {
    const PurchaseCase& c = GetParam();
    PurchaseRuleParams rule = c.rule;
    if (c.useCoins) rule.currency = coins;
    // AddToValue takes a difference, so this reaches the wanted balance from any starting point:
    // going from 50 to 299 adds 249.
    coins->AddToValue(c.balance - coins->Value().Coins, std::nullopt);
    // Has to come before the processor is made and used, so that it already meets the changed
    // toolkit, for example one without ads or with a store that failed to start.
    c.prepare(*this);
    IPurchaseProcessor* processor = Processor(rule);
    ASSERT_NE(processor, nullptr);
    Buy(processor, "shop");
    // Coin purchases and refusals have filled the journal by now. An open ad or store purchase
    // adds its entries during this call.
    c.answer(*this);
    EXPECT_EQ(journal, c.expected) << c.name;
    EXPECT_EQ(coins->Value().Coins, c.balanceAfter) << c.name;
}

// Built from APP, which is defined earlier in the same source file and is therefore initialised
// first.
const std::string BLADE = APP + "_blade";

// The coin cases sit on the limit: 300 coins pay a price of 300 and leave 0, while 299 coins move
// the focus, open the shop and then fail, with nothing spent. A negative price fails without
// opening the shop, and the balance stays at 1000. An empty expected list means that neither
// callback ran, as with an ad that is not ready and with the free rule.
INSTANTIATE_TEST_SUITE_P(
    Rules, PurchasePathTest,
    ::testing::Values(
        PurchaseCase{"currency_spends_exactly_the_balance", Rule(PurchaseRuleType::Currency, 300), true, 300, Nothing, Nothing, {"success"}, 0},
        PurchaseCase{"currency_short_by_one_opens_the_coin_shop", Rule(PurchaseRuleType::Currency, 300), true, 299, Nothing, Nothing,
                     {"focus on coins", "shop opened", "fail"}, 299},
        PurchaseCase{"currency_with_a_negative_price_pays_out_nothing", Rule(PurchaseRuleType::Currency, -300), true, 1000, Nothing, Nothing,
                     {"fail"}, 1000},
        PurchaseCase{"currency_rule_without_a_currency_is_refused", Rule(PurchaseRuleType::Currency, 300), false, 1000, Nothing, Nothing,
                     {"focus elsewhere", "shop opened", "fail"}, 1000},
        PurchaseCase{"rewarded_ad_watched_to_the_end_then_closed", Rule(PurchaseRuleType::RewardedAd, 3, "skin"), false, 0, Nothing,
                     [](PurchaseProcessorsTest& t) {
                         // ASSERT_EQ leaves only this lambda, which protects the indexing below;
                         // the journal is still compared in the test body.
                         ASSERT_EQ(t.rewarded->requests.size(), 1u);
                         // The rule's placement "skin" reaches the ads with "ad_rewarded_" in
                         // front.
                         EXPECT_EQ(t.rewarded->requests[0].placement, "ad_rewarded_skin");
                         t.rewarded->requests[0].completed();
                         // Closing the ad calls the fail callback even after the reward was
                         // reported, so the journal holds "success" and then "fail".
                         t.rewarded->requests[0].closed();
                     },
                     {"success", "fail"}, 0},
        PurchaseCase{"rewarded_ad_closed_before_its_reward", Rule(PurchaseRuleType::RewardedAd, 3, "skin"), false, 0, Nothing,
                     [](PurchaseProcessorsTest& t) { t.rewarded->requests.at(0).closed(); }, {"fail"}, 0},
        PurchaseCase{"rewarded_ad_not_ready_reports_nothing", Rule(PurchaseRuleType::RewardedAd, 3, "skin"), false, 0,
                     [](PurchaseProcessorsTest& t) { t.rewarded->ready = false; }, Nothing, {}, 0},
        PurchaseCase{"rewarded_ad_before_the_toolkit_has_ads_is_refused", Rule(PurchaseRuleType::RewardedAd, 3, "skin"), false, 0,
                     [](PurchaseProcessorsTest&) { WexoToolKit::Instance()._context()->adManager.reset(); }, Nothing, {"fail"}, 0},
        PurchaseCase{"store_purchase_completed", Rule(PurchaseRuleType::NonConsumable, 0, {}, "blade"), false, 0,
                     [](PurchaseProcessorsTest& t) { t.store->products.insert(BLADE); },
                     [](PurchaseProcessorsTest& t) { t.store->Complete(); }, {"success " + BLADE}, 0},
        PurchaseCase{"store_purchase_failed", Rule(PurchaseRuleType::NonConsumable, 0, {}, "blade"), false, 0,
                     [](PurchaseProcessorsTest& t) { t.store->products.insert(BLADE); }, [](PurchaseProcessorsTest& t) { t.store->Fail(); },
                     {"fail " + BLADE}, 0},
        PurchaseCase{"store_without_the_product_refuses_at_once", Rule(PurchaseRuleType::NonConsumable, 0, {}, "blade"), false, 0, Nothing,
                     Nothing, {"fail"}, 0},
        PurchaseCase{"store_that_failed_to_start_refuses_at_once", Rule(PurchaseRuleType::NonConsumable, 0, {}, "blade"), false, 0,
                     [](PurchaseProcessorsTest& t) {
                         // The product is in the catalogue, so the refusal can only come from the
                         // failed start. That is also why "fail" carries the product id here,
                         // unlike the case above, where the store has no record to return.
                         t.store->products.insert(BLADE);
                         // Installing again replaces the purchase manager and the subscriptions
                         // manager in the existing toolkit context, and keeps the same provider.
                         fakestore::Install(t.store, false);
                     },
                     Nothing, {"fail " + BLADE}, 0},
        PurchaseCase{"subscription_bought", Rule(PurchaseRuleType::Subscription, 0, {}, "subscription_main"), false, 0,
                     [](PurchaseProcessorsTest& t) { t.store->products.insert(MainSubscriptionSku()); },
                     [](PurchaseProcessorsTest& t) { t.store->Complete(); }, {"success " + APP + "_subscription_main"}, 0},
        PurchaseCase{"free_rule_reports_nothing", Rule(PurchaseRuleType::NoRule), false, 0, Nothing, Nothing, {}, 0}),
    [](const ::testing::TestParamInfo<PurchaseCase>& info) { return std::string(info.param.name); });

// Asks CanPurchase and IsPurchased without buying anything. The two are not simple opposites: the
// free rule answers yes to both, and a price that is too high answers no to both.
TEST_F(PurchaseProcessorsTest, ProcessorsAnswerOwnershipFromTheirOwnSource) {
    store->products = {APP + "_blade", MainSubscriptionSku()};
    store->owned = {APP + "_blade"};
    coins->AddToValue(100, std::nullopt);
    struct Row {
        PurchaseRuleParams rule;
        bool canPurchase;
        bool isPurchased;
    };
    PurchaseRuleParams currency = Rule(PurchaseRuleType::Currency, 100);
    currency.currency = coins;
    PurchaseRuleParams tooDear = Rule(PurchaseRuleType::Currency, 101);
    tooDear.currency = coins;
    // With 100 coins a price of 100 can be paid and 101 cannot. "blade" is owned and so no longer
    // for sale. "shield" is missing from the catalogue as well as from the owned set and can still
    // be purchased, so CanPurchase does not depend on the catalogue.
    const std::vector<Row> rows = {
        {Rule(PurchaseRuleType::NoRule), true, true},
        {currency, true, false},
        {tooDear, false, false},
        // The rule's own count decides, however many ads a shop item has watched.
        {Rule(PurchaseRuleType::RewardedAd, 3, "skin", {}, 2), true, false},
        {Rule(PurchaseRuleType::RewardedAd, 3, "skin", {}, 3), false, true},
        {Rule(PurchaseRuleType::NonConsumable, 0, {}, "blade"), false, true},
        {Rule(PurchaseRuleType::NonConsumable, 0, {}, "shield"), true, false},
        // Not active until the toolkit has completed its start.
        {Rule(PurchaseRuleType::Subscription, 0, {}, "subscription_main"), true, false},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        IPurchaseProcessor* processor = Processor(rows[i].rule);
        ASSERT_NE(processor, nullptr) << i;
        EXPECT_EQ(processor->CanPurchase(), rows[i].canPurchase) << "row " << i;
        EXPECT_EQ(processor->IsPurchased(), rows[i].isPurchased) << "row " << i;
    }
}

TEST_F(PurchaseProcessorsTest, AnActiveSubscriptionCountsOnceTheToolkitHasStarted) {
    // The store knows the subscription by the catalogue's product id, not by its toolkit id.
    store->owned = {MainSubscriptionSku()};
    IPurchaseProcessor* processor = Processor(Rule(PurchaseRuleType::Subscription, 0, {}, "subscription_main"));
    EXPECT_FALSE(processor->IsPurchased());
    // The same processor is asked before and after this flag changes, so the answer has to be
    // looked up on each call and not kept from Initialize.
    WexoToolKit::Instance()._context()->IsInitializeCompleted = true;
    EXPECT_TRUE(processor->IsPurchased());
}

TEST_F(PurchaseProcessorsTest, ASubscriptionBoughtWithoutASourceReportsThePlacementNullFromAButton) {
    store->products = {MainSubscriptionSku()};
    Buy(Processor(Rule(PurchaseRuleType::Subscription, 0, {}, "subscription_main")), "");
    // The offer is recorded when the purchase starts, so it can be read while the store has not
    // answered yet.
    const SubscriptionAnalyticsData* offer = WexoToolKit::Instance().subscriptionManager()->CurrentSubData();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->Id, std::optional<std::string>("subscription_main"));
    EXPECT_EQ(offer->Placement, "null");
    EXPECT_EQ(offer->ViewName, "button");
    // Still open, because nothing has completed it. The store was asked for the catalogue's
    // product id, while the offer above carries the toolkit id.
    ASSERT_EQ(store->purchases.size(), 1u);
    EXPECT_EQ(store->purchases[0].sku, MainSubscriptionSku());
}

TEST_F(PurchaseProcessorsTest, ProcessorsWithoutParametersRefuseAndNameThemselves) {
    const std::vector<std::pair<PurchaseRuleType, std::string>> rules = {{PurchaseRuleType::Currency, "CurrencyPurchaseProcessor"},
                                                                         {PurchaseRuleType::RewardedAd, "RewardedAdPurchaseProcessor"},
                                                                         {PurchaseRuleType::Subscription, "SubscriptionPurchaseProcessor"},
                                                                         {PurchaseRuleType::NonConsumable, "NonConsumablePurchaseProcessor"}};
    for (const auto& [type, name] : rules) {
        // A new capture for each rule, so an error from an earlier processor cannot satisfy the
        // check for this one.
        testsupport::LogCapture log(engine::LogLevel::Error);
        journal.clear();
        // Calls the factory directly and not through Processor, which would run Initialize.
        IPurchaseProcessor* processor = factory->Create(type);
        ASSERT_NE(processor, nullptr) << name;
        EXPECT_FALSE(processor->CanPurchase()) << name;
        EXPECT_FALSE(processor->IsPurchased()) << name;
        Buy(processor, "shop");
        EXPECT_EQ(journal, std::vector<std::string>{"fail"}) << name;
        EXPECT_TRUE(log.Has({"[" + name + "] Parameters not initialized"})) << name;
        // The refusal has to come before the outside world is reached: no ad was requested and no
        // store purchase was opened.
        EXPECT_TRUE(rewarded->requests.empty() && store->purchases.empty()) << name;
    }
}

TEST_F(PurchaseProcessorsTest, EachRequestGetsAFreshProcessorAndConsentAndPassRulesHaveNone) {
    // Initialize keeps the parameters in the processor, so a shared one would let the price of one
    // item replace that of another.
    EXPECT_NE(factory->Create(PurchaseRuleType::Currency), factory->Create(PurchaseRuleType::Currency));
    testsupport::LogCapture log(engine::LogLevel::Warning);
    EXPECT_EQ(factory->Create(PurchaseRuleType::Bright), nullptr);
    EXPECT_EQ(factory->Create(PurchaseRuleType::BattlePass), nullptr);
    EXPECT_TRUE(log.Has({"No binding found for", "Bright"}));
    EXPECT_TRUE(log.Has({"No binding found for", "BattlePass"}));
}

// Searches a plain list of rules and needs neither engine nor container, hence no fixture.
TEST(MultiplePurchaseRulesTest, TheFirstRuleOfAKindIsFoundAndAMissingKindLeavesTheResultAlone) {
    MultiplePurchaseRules rules;
    rules.purchaseRules = {Rule(PurchaseRuleType::Currency, 100), Rule(PurchaseRuleType::RewardedAd, 3), Rule(PurchaseRuleType::Currency, 200)};
    // The price of 7 occurs nowhere in the list, so the 100 below must have been copied from the
    // first currency rule, and not from the second, which costs 200.
    PurchaseRuleParams found = Rule(PurchaseRuleType::NoRule, 7);
    EXPECT_TRUE(rules.HasPurchaseRule(found, PurchaseRuleType::Currency));
    EXPECT_EQ(found.price, 100);
    // After a miss the result still holds the earlier match, so a caller has to go by the return
    // value and not by the contents of the result.
    EXPECT_FALSE(rules.HasPurchaseRule(found, PurchaseRuleType::NonConsumable));
    EXPECT_EQ(found.price, 100);
}

} // namespace
