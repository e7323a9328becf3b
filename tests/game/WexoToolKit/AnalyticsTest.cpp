/*
 * Drives AnalyticsManager through direct Send calls and through events raised on the
 * EventsObserver, then checks which tracker list heard the event, under which name and with which
 * values in which order. The fixture puts a RecordingTracker into the lists of a holder, and these
 * all append to one shared vector, so the order of records is the order of tracking. Expected
 * values come from V, which supplies the leading entry the events share. Tests that send several
 * events either clear the vector in between or index into it. The last tests also cover the event
 * classes, the placeholder trackers and the tracker factory.
 */
#include "ToolkitTestFixture.h"

#include "game/WexoToolKit/Runtime/Core/Analytics/AnalyticsEvents.h"
#include "game/WexoToolKit/Runtime/Core/Analytics/AnalyticsImplementationFactory.h"
#include "game/WexoToolKit/Runtime/Core/Analytics/ITracker.h"
#include "game/WexoToolKit/Runtime/Core/Analytics/NoInternetTracker.h"
#include "game/WexoToolKit/Runtime/Core/AnalyticsManager.h"
#include "game/WexoToolKit/Runtime/Core/Events/EventsObserver.h"
#include "game/WexoToolKit/Runtime/Core/Events/ObservableEnums.h"
#include "game/WexoToolKit/Runtime/Core/Purchases/ProductType.h"
#include "game/WexoToolKit/Runtime/Core/Statistics/GameStatistic.h"
#include "game/WexoToolKit/Runtime/Core/SubscriptionsManager.h"
#include "game/support/WexoToolKitTestAccess.h"

#include "engine/storage/StoredSettings.h"

#include <clocale>
#include <locale>
#include <memory>
#include <stdexcept>

namespace game::testing {
namespace {

// One tracked event as a tracker saw it. The list field says which tracker list delivered it,
// which the event itself does not tell; values is a copy, so later changes to the event do not
// reach it.
struct Record {
    std::string list;
    std::string name;
    DesignEventValueList values;
};

// Stands in for a real tracker and writes down what it is given. It is tagged with a list name at
// construction, so the same class can serve all the lists and a record still shows the route it
// took.
class RecordingTracker : public ITracker {
public:
    // The vector is borrowed, not owned, and must outlive the tracker; several trackers may share
    // it.
    RecordingTracker(std::string list, std::vector<Record>* records) : _list(std::move(list)), _records(records) {}
    void TrackEvent(DesignEvent& designEvent) override {
        _records->push_back({_list, designEvent.EventName(), designEvent.Values().Entries()});
    }

private:
    std::string _list;
    std::vector<Record>* _records;
};

// Fails on each event, to show that one broken tracker does not silence those after it in the
// list.
class ThrowingTracker : public ITracker {
public:
    void TrackEvent(DesignEvent&) override { throw std::runtime_error("tracker down"); }
};

// A decimal comma, as a German device writes numbers.
struct CommaNumpunct : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

// Builds an expected value list with the ab_id entry in front and the given pairs after it in the
// order written. V({}) is therefore a list of one entry, not an empty one. Order counts in the
// comparisons, so pairs must be listed in the order the manager adds them.
DesignEventValueList V(std::initializer_list<std::pair<const char*, const char*>> pairs) {
    DesignEventValueList values{{"ab_id", ""}};
    for (const auto& [key, value] : pairs) values.emplace_back(key, value);
    return values;
}

// Gives each test a new statistic and a new manager whose trackers write into records. Counters
// thus start afresh, which is why tests that start no level expect a level_number of 1 and a
// level_count of 0.
class AnalyticsTest : public ToolkitTest {
protected:
    // The manager is built with an empty holder and gets its recorders afterwards through
    // SetTrackers, so anything sent by the constructor would not be recorded. The callback answers
    // 2 for the view "main" and 0 for others; this number comes back as subscription_wheel_index
    // in the subscription tests.
    void SetUp() override {
        ToolkitTest::SetUp();
        statistic = std::make_unique<GameStatistic>();
        manager = std::make_unique<AnalyticsManager>(statistic.get(), AnalyticsTrackersHolder{}, [](const std::string&, const std::string& view) {
            return view == "main" ? 2 : 0;
        });
        manager->SetTrackers(RecordingHolder());
    }
    // The manager was given a raw pointer to the statistic, so it is destroyed first, and both go
    // before the base fixture is torn down.
    void TearDown() override {
        manager.reset();
        statistic.reset();
        ToolkitTest::TearDown();
    }

    // Puts one recorder in each list named below, labelled with the member's name without
    // "Trackers". A list left out here would stay empty, and its events would leave no record.
    // Each call makes new recorders, yet they write to the same vector, so a second manager can be
    // watched alongside the first.
    AnalyticsTrackersHolder RecordingHolder() {
        AnalyticsTrackersHolder holder;
        auto add = [&](AnalyticsTrackersHolder::TrackerList& list, const char* name) { list.push_back(std::make_shared<RecordingTracker>(name, &records)); };
        add(holder.AbGroupVersionTrackers, "AbGroupVersion");
        add(holder.LevelStartTrackers, "LevelStart");
        add(holder.LevelCompleteTrackers, "LevelComplete");
        add(holder.LevelFailTrackers, "LevelFail");
        add(holder.DesignEventsTrackers, "DesignEvents");
        add(holder.HardCurrencyTrackers, "HardCurrency");
        add(holder.SoftCurrencyTrackers, "SoftCurrency");
        add(holder.CurrentBalanceTrackers, "CurrentBalance");
        add(holder.RewardButtonAppearTrackers, "RewardButtonAppear");
        add(holder.TutorialStepTrackers, "TutorialStep");
        add(holder.TutorialCompleteTrackers, "TutorialComplete");
        add(holder.StageCompleteTrackers, "StageComplete");
        add(holder.StageFailTrackers, "StageFail");
        add(holder.StageStartTrackers, "StageStart");
        add(holder.ExtraLevelCompleteTrackers, "ExtraLevelComplete");
        add(holder.ExtraLevelFailTrackers, "ExtraLevelFail");
        add(holder.ExtraLevelStartTrackers, "ExtraLevelStart");
        add(holder.PurchaseFailTrackers, "PurchaseFail");
        add(holder.PurchaseSuccessTrackers, "PurchaseSuccess");
        add(holder.PurchaseRestoredTrackers, "PurchaseRestored");
        add(holder.LevelUpTrackers, "LevelUp");
        add(holder.PurchaseStartTrackers, "PurchaseStart");
        add(holder.SubscriptionShowTrackers, "SubscriptionShow");
        add(holder.UserInfoTrackers, "UserInfo");
        return holder;
    }

    // Checks that exactly one event was recorded and returns it. The check is not fatal, so for an
    // empty vector it hands back a static blank record and the caller's comparisons fail without
    // reading out of bounds; with several records it returns the last. The reference points into
    // records, so it must not be used after the vector is cleared or grows.
    const Record& Only() {
        EXPECT_EQ(records.size(), 1u);
        static const Record none;
        return records.empty() ? none : records.back();
    }
    // Takes the payload by value so that there is a named object to point at; it lives until
    // RaiseEvent returns.
    static void Raise(const char* name, EventPayload payload) { EventsObserver::Instance().RaiseEvent(name, &payload); }

    // Declared before the manager and so destroyed after it, which keeps the recorders' borrowed
    // pointer valid.
    std::vector<Record> records;
    std::unique_ptr<GameStatistic> statistic;
    std::unique_ptr<AnalyticsManager> manager;
};

// The expected level_count is "1" on the very first start, so the counter goes up before the
// event's values are read. A count taken first and raised afterwards would give "0". The
// level_name joins number and type as "1_level_Location 1".
TEST_F(AnalyticsTest, LevelStartCountsTheLevelBeforeItIsReported) {
    manager->SendLevelStart(1, 0, 0, "Location 1");
    const Record& record = Only();
    EXPECT_EQ(record.list, "LevelStart");
    EXPECT_EQ(record.name, "level_start");
    EXPECT_EQ(record.values, V({{"level_number", "1"}, {"level_name", "1_level_Location 1"}, {"level_count", "1"}, {"level_type", "Location 1"},
                                {"level_cycle_number", "0"}, {"level_index", "0"}, {"level_previous_number", "1"}}));
}

// Plays a level once to a win and once to a loss. Both give the name level_finish, and the tracker
// list and the result value tell them apart.
TEST_F(AnalyticsTest, LevelFinishCarriesTimeAndResult) {
    struct Case {
        bool won;
        const char* list;
        const char* result;
    };
    for (const Case& c : {Case{true, "LevelComplete", "Win"}, Case{false, "LevelFail", "Lose"}}) {
        records.clear();
        manager->SendLevelStart(3, 1, 2, "Location 3");
        // Five steps of 0.5 make 2.5 seconds, and the event reports level_time as the whole number
        // 2.
        Step(5, 0.5f);
        c.won ? manager->SendLevelCompleted() : manager->SendLevelFailed();
        // Record 0 is the level start and record 1 the finish. The check is fatal because the
        // lines below index record 1.
        ASSERT_EQ(records.size(), 2u);
        EXPECT_EQ(records[1].list, c.list);
        EXPECT_EQ(records[1].name, "level_finish");
        // The manager and statistic are kept across the two cases, so the win is level start
        // number 1 and the loss number 2. Swapping the cases would swap these expectations.
        EXPECT_EQ(records[1].values, V({{"level_number", "3"}, {"level_name", "3_level_Location 3"}, {"level_count", c.won ? "1" : "2"},
                                        {"level_type", "Location 3"}, {"level_cycle_number", "1"}, {"level_index", "2"}, {"level_time", "2"},
                                        {"result", c.result}}));
    }
}

// Table test for families whose event comes from a single Send call. A new family needs one more
// row with its call, the list it must reach, its name and its values.
TEST_F(AnalyticsTest, SimpleFamiliesCarryTheirValues) {
    struct Case {
        std::function<void(AnalyticsManager&)> send;
        const char* list;
        const char* name;
        DesignEventValueList values;
    };
    // The balance row passes coins and the level-up row passes 3, yet both expect V({}): what is
    // passed to these two calls does not appear among the event's values.
    const Case cases[] = {
        {[](AnalyticsManager& m) { m.SendTutorialStep("intro", "0"); }, "TutorialStep", "tutorial", V({{"tutorial_name", "intro"}, {"tutorial_step", "0"}})},
        {[](AnalyticsManager& m) { m.SendTutorialCompleted(); }, "TutorialComplete", "tutorial_complete", V({})},
        {[](AnalyticsManager& m) { m.SendStageStart("s", 2); }, "StageStart", "stage_start", V({{"stage_name", "s"}, {"stage_number", "2"}})},
        {[](AnalyticsManager& m) { m.SendStageComplete("s", 2); }, "StageComplete", "stage_complete", V({{"stage_name", "s"}, {"stage_number", "2"}})},
        {[](AnalyticsManager& m) { m.SendStageFail("s", 2); }, "StageFail", "stage_fail", V({{"stage_name", "s"}, {"stage_number", "2"}})},
        {[](AnalyticsManager& m) { m.SendExtraLevelStart("x", 4); }, "ExtraLevelStart", "extra_level_start",
         V({{"extra_level_name", "x"}, {"extra_level_number", "4"}})},
        {[](AnalyticsManager& m) { m.SendExtraLevelComplete("x", 4); }, "ExtraLevelComplete", "extra_level_complete",
         V({{"extra_level_name", "x"}, {"extra_level_number", "4"}})},
        {[](AnalyticsManager& m) { m.SendExtraLevelFailed("x", 4); }, "ExtraLevelFail", "extra_level_failed",
         V({{"extra_level_name", "x"}, {"extra_level_number", "4"}})},
        {[](AnalyticsManager& m) { m.SendRewardButtonAppear("revive"); }, "RewardButtonAppear", "reward_button_appear", V({{"ad_placement", "revive"}})},
        {[](AnalyticsManager& m) { m.SendCurrentBalance({{"coins", "5"}}); }, "CurrentBalance", "CurrentBalance", V({})},
        {[](AnalyticsManager& m) { m.SendLevelUp(3, {}); }, "LevelUp", "LevelUp", V({})},
        {[](AnalyticsManager& m) { m.SendDesignEvent("offer_log", {{"step", "open"}}); }, "DesignEvents", "offer_log", V({{"step", "open"}})},
    };
    for (const Case& c : cases) {
        // Only() expects a single record, so the previous row's has to go first.
        records.clear();
        c.send(*manager);
        const Record& record = Only();
        EXPECT_EQ(record.list, c.list) << c.name;
        EXPECT_EQ(record.name, c.name);
        EXPECT_EQ(record.values, c.values) << c.name;
    }
}

// Covers a change of zero, a plain change and one with payment and accrual details. Whether
// currency_type reads Soft or Hard follows from the Send method called, since the data object is
// given no such field.
TEST_F(AnalyticsTest, CurrencyTransitionsListTheirPartsAndDropZeroChanges) {
    // The change is 0 while the balance is 10: it is the change that decides, and the event is
    // dropped with a log line.
    CurrencyAnalyticsData zero("shop", "Coins", 0, 10, CurrencyTransactionType::Outcome);
    manager->SendSoftCurrencyTransition(zero);
    EXPECT_TRUE(records.empty());
    EXPECT_TRUE(Contains(toolkitLines, "Soft currency change value is 0. No need to send currency transition event"));

    // Without payment or accrual details the event ends after its six basic values.
    manager->SendSoftCurrencyTransition(CurrencyAnalyticsData("result", "Coins", 25, 100, CurrencyTransactionType::Income));
    EXPECT_EQ(Only().list, "SoftCurrency");
    EXPECT_EQ(records[0].values, V({{"currency_type", "Soft"}, {"currency_name", "Coins"}, {"currency_change_value", "25"},
                                    {"currency_initial_amount", "100"}, {"currency_placement", "result"}, {"currency_transition_type", "Income"}}));

    records.clear();
    CurrencyAnalyticsData bought("IAP", "Gems", 50, 0, CurrencyTransactionType::Income);
    // Both calls add their part to bought itself, which is what gets sent below. The payment's
    // five values come before the accrual's four in the event.
    bought.ForVirtualCurrencyPayment({"gems_50", "Consumable", 1, 2, "USD"}).ForCurrencyAccrual({"pack", 50, "store", CurrencyAccrualType::Bought});
    manager->SendHardCurrencyTransition(bought);
    EXPECT_EQ(Only().name, "hard_currency_transition");
    EXPECT_EQ(records[0].values,
              V({{"currency_type", "Hard"}, {"currency_name", "Gems"}, {"currency_change_value", "50"}, {"currency_initial_amount", "0"},
                 {"currency_placement", "IAP"}, {"currency_transition_type", "Income"}, {"inapp_id", "gems_50"}, {"inapp_type", "Consumable"},
                 {"purchase_amount", "1"}, {"price", "2"}, {"currency", "USD"}, {"accrual_name", "pack"}, {"accrual_amount", "50"},
                 {"accrual_source", "store"}, {"accrual_type", "Bought"}}));
}

// Raises the ad events by name and checks how the payload turns into values. A false availability
// flag becomes "not_available", a shown ad becomes "start", and a hidden ad reports how watching
// ended. All four land in the DesignEvents list.
TEST_F(AnalyticsTest, AdEventsCarryTypePlacementResultAndConnection) {
    Raise("InterstitialAvailabilityStatus", {{"ad_placement", std::string("ad_interstitial_level_complete")}, {"ad_availability_status", false}});
    Raise("RewardedShown", {{"ad_placement", std::string("ad_rewarded_revive")}});
    // Connection is read when the event is handled: the two events before this line carry "1", the
    // one after it "0".
    ApplicationStatus::SetInternetReachable(false);
    // No ad_watch_result is given here, and the event says "Watched"; the interstitial below names
    // Cancelled and keeps it.
    Raise("RewardedHidden", {{"ad_placement", std::string("ad_rewarded_revive")}});
    Raise("InterstitialHidden", {{"ad_placement", std::string("p")}, {"ad_watch_result", AdActionsEnum::Cancelled}});
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[0].name, "video_ads_available");
    EXPECT_EQ(records[0].values, V({{"ad_type", "Interstitial"}, {"ad_placement", "ad_interstitial_level_complete"}, {"result", "not_available"},
                                    {"connection", "1"}}));
    EXPECT_EQ(records[1].values, V({{"ad_type", "Rewarded"}, {"ad_placement", "ad_rewarded_revive"}, {"result", "start"}, {"connection", "1"}}));
    EXPECT_EQ(records[2].name, "video_ads_watch");
    EXPECT_EQ(records[2].values,
              V({{"ad_type", "Rewarded"}, {"ad_placement", "ad_rewarded_revive"}, {"result", "Watched"}, {"level_number", "1"}, {"connection", "0"}}));
    // Index 3 is the result, after ab_id, ad_type and ad_placement.
    EXPECT_EQ(records[3].values[3].second, "Cancelled");
    for (const Record& record : records) EXPECT_EQ(record.list, "DesignEvents");
}

// Number formatting can follow the C++ global locale, as streams do, or the C locale, as printf
// does, so the test sets a decimal comma in both. Code using either one would write 4.99 as
// "4,99".
TEST_F(AnalyticsTest, PriceIsWrittenWithAPointWhateverTheLocale) {
    // The new locale takes over the facet and deletes it with its last user, so there is no
    // matching delete.
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new CommaNumpunct));
    // setlocale returns null when the system lacks this locale. The C locale then stays as it was,
    // and the test runs with the C++ half alone.
    const char* cLocale = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    Raise("PurchaseSuccess", {{"purchase_price", 4.99},
                              {"purchase_currency_code", std::string("EUR")},
                              {"purchase_id", std::string("com.wexogames.coilfray_gems")},
                              {"purchase_type", ProductType::Consumable},
                              {"purchase_receipt", std::string("r")},
                              {"purchase_transaction_id", std::string("t")}});
    // Both locales are put back before the checks, so that they and later tests format numbers as
    // usual.
    std::locale::global(before);
    if (cLocale) std::setlocale(LC_NUMERIC, "C");
    const Record& record = Only();
    EXPECT_EQ(record.list, "PurchaseSuccess");
    EXPECT_EQ(record.name, "payment_success");
    // The payload names neither a placement nor a status code: the product id serves as
    // purchase_placement, and the status is reported as Success.
    EXPECT_EQ(record.values, V({{"inapp_id", "com.wexogames.coilfray_gems"}, {"currency", "EUR"}, {"price", "4.99"}, {"inapp_type", "Consumable"},
                                {"purchase_receipt", "r"}, {"purchase_transaction_id", "t"}, {"purchase_placement", "com.wexogames.coilfray_gems"},
                                {"playtime", "0"}, {"level_number", "1"}, {"level_count", "0"}, {"wexo_status_code", "Success"}}));
}

// Walks one manager through a purchase success without offer data under two status codes, then
// with offer data, and ends with a purchase click. The offer data lives in the
// SubscriptionsManager, so the order of the steps matters: the first two must run before
// SetCurrentSubData.
TEST_F(AnalyticsTest, SubscriptionPurchaseValuesFollowTheStatus) {
    // The subscriptions manager hangs on the toolkit's context, so a context is installed first.
    WexoToolKitTestAccess::SetContext(Toolkit(), std::make_unique<WexoToolKitContext>());
    Toolkit()._context()->subscriptionManager = std::make_unique<SubscriptionsManager>(nullptr, nullptr, nullptr, nullptr);
    SubscriptionsManager& subscriptions = *Toolkit().subscriptionManager();
    // Here the purchase type is text, while the PurchaseStarted payload below holds the enum; both
    // are accepted.
    auto success = [](ToolkitStatusCodes status) {
        return EventPayload{{"purchase_id", std::string("subscription_main")}, {"purchase_type", std::string("Subscription")},
                            {"purchase_price", 2.5}, {"wexo_status_code", status}};
    };
    // Cuts out the last four entries, where the subscription values stand when present. The list
    // must have at least four.
    auto tail = [](const Record& record) { return DesignEventValueList(record.values.end() - 4, record.values.end()); };

    // With a forced fulfilment, missing offer data is expected: the four values are still written,
    // as "unknown" and "0".
    Raise("PurchaseSuccess", success(ToolkitStatusCodes::PurchaseForceFulfillment));
    EXPECT_EQ(tail(records.back()), (DesignEventValueList{{"subscription_show_count", "0"}, {"subscription_placement", "unknown"},
                                                          {"subscription_view_name", "unknown"}, {"subscription_wheel_index", "0"}}));

    // With a plain Success the same gap is logged as a problem and the four values are left out,
    // so the status code is the last entry.
    Raise("PurchaseSuccess", success(ToolkitStatusCodes::Success));
    EXPECT_EQ(records.back().values.back().first, "wexo_status_code") << "no offer data: the subscription values are left out";
    EXPECT_TRUE(Contains(toolkitLines, "[AnalyticsManager]Something went wrong with subscription data. Status code: Success"));

    // The show count 3, the placement and the view name are copied into the event. The index 2
    // comes from the fixture's callback, which is asked about the view "main".
    subscriptions.SetCurrentSubData(SubscriptionAnalyticsData("com.wexogames.coilfray_subscription_main", "before_level", "main", 3, "subscription_main"));
    Raise("PurchaseSuccess", success(ToolkitStatusCodes::Success));
    EXPECT_EQ(tail(records.back()), (DesignEventValueList{{"subscription_show_count", "3"}, {"subscription_placement", "before_level"},
                                                          {"subscription_view_name", "main"}, {"subscription_wheel_index", "2"}}));

    // The offer data is still set after the purchase success, so the click carries the same four
    // subscription values.
    Raise("PurchaseStarted", {{"purchase_id", std::string("subscription_main")}, {"purchase_type", ProductType::Subscription}});
    EXPECT_EQ(records.back().list, "PurchaseStart");
    EXPECT_EQ(records.back().name, "purchase_click");
    EXPECT_EQ(records.back().values,
              V({{"inapp_id", "subscription_main"}, {"playtime", "0"}, {"level_number", "1"}, {"level_count", "0"}, {"inapp_type", "Subscription"},
                 {"subscription_show_count", "3"}, {"subscription_placement", "before_level"}, {"subscription_view_name", "main"},
                 {"subscription_wheel_index", "2"}}));
}

// Raises eight events with one record expected from each, so the index of a record is the position
// of its raise. Most payload values are text, including the types that other tests pass as enums.
TEST_F(AnalyticsTest, PurchaseSubscriptionConsentAndUserFamilies) {
    Raise("PurchaseStarted", {{"purchase_id", std::string("gems")}, {"purchase_type", std::string("Consumable")}});
    Raise("PurchaseFailed", {{"purchase_id", std::string("gems")}, {"purchase_failure_description", std::string("x")}});
    Raise("PurchaseRestored", {{"purchase_id", std::string("noads")}, {"purchase_type", std::string("NonConsumable")}});
    Raise("SubscriptionShown", {{"purchase_id", std::string("sku")}, {"purchase_type", std::string("Subscription")},
                                {"subscription_show_count", 4}, {"subscription_placement", std::string("start")},
                                {"subscription_id", std::string("subscription_main")}, {"subscription_view_name", std::string("main")}});
    Raise("SubscriptionButtonAppeared", {{"purchase_id", std::string("sku")}, {"purchase_type", std::string("Subscription")},
                                         {"subscription_placement", std::string("start")}});
    Raise("ConsentShown", {{"consent_type", std::string("default")}, {"consent_placement", std::string("lobby")}});
    Raise("ConsentDeclined", {{"consent_type", std::string("default")}, {"consent_placement", std::string("lobby")}});
    Raise("UserIdObtained", {{"user_id", std::string("u1")}, {"platform", std::string("GooglePlay")}});

    // Fatal, because the checks below index up to record 7.
    ASSERT_EQ(records.size(), 8u);
    // A consumable's click ends with its type; the subscription values seen in the test above are
    // not added.
    EXPECT_EQ(records[0].values, V({{"inapp_id", "gems"}, {"playtime", "0"}, {"level_number", "1"}, {"level_count", "0"}, {"inapp_type", "Consumable"}}));
    EXPECT_EQ(records[1].name, "purchase_failed");
    // The failure description does not reach the tracker, and the product id doubles as the
    // placement.
    EXPECT_EQ(records[1].values, V({{"inapp_id", "gems"}, {"purchase_placement", "gems"}}));
    EXPECT_EQ(records[2].name, "purchase_restored");
    EXPECT_EQ(records[2].values, V({{"inapp_id", "noads"}, {"inapp_type", "NonConsumable"}}));
    EXPECT_EQ(records[3].list, "SubscriptionShow");
    // The payload's subscription_id and view name are not written as values of their own; the view
    // "main" still shows through the wheel index 2.
    EXPECT_EQ(records[3].values, V({{"inapp_id", "sku"}, {"inapp_type", "Subscription"}, {"playtime", "0"}, {"level_number", "1"},
                                    {"subscription_show_count", "4"}, {"subscription_placement", "start"}, {"level_count", "0"},
                                    {"subscription_wheel_index", "2"}}));
    EXPECT_EQ(records[4].name, "subscription_buy_button_appeared");
    EXPECT_EQ(records[5].values, V({{"consent_type", "default"}, {"consent_placement", "lobby"}, {"playtime", "0"}, {"level_number", "1"},
                                    {"level_count", "0"}}));
    EXPECT_EQ(records[6].name, "consent_declined");
    EXPECT_EQ(records[6].values[1].first, "consent_placement");
    EXPECT_EQ(records[7].list, "UserInfo");
    EXPECT_EQ(records[7].values, V({{"user_id", "u1"}, {"platform", "GooglePlay"}}));
}

// The second call on the same manager sends nothing, and neither does a new manager, so the mark
// that the event went out is kept outside the manager object.
TEST_F(AnalyticsTest, ConfigVersionEventIsSentOncePerInstall) {
    manager->SendConfigVersionEvent();
    manager->SendConfigVersionEvent();
    EXPECT_EQ(Only().name, "ab_id");
    EXPECT_EQ(records[0].values, V({}));
    // This manager gets recorders that write to the same vector, so a repeated event would show as
    // a second record. It has no wheel-index callback, which this event does not need.
    AnalyticsManager next(statistic.get(), RecordingHolder(), nullptr);
    next.SendConfigVersionEvent();
    EXPECT_EQ(records.size(), 1u);
}

TEST_F(AnalyticsTest, ThrowingTrackerIsSkippedAndTheOthersStillHear) {
    AnalyticsTrackersHolder holder = RecordingHolder();
    // The throwing tracker goes in front of the recorder; behind it, the recorder would be reached
    // even if the exception ended the loop.
    holder.AbGroupVersionTrackers.insert(holder.AbGroupVersionTrackers.begin(), std::make_shared<ThrowingTracker>());
    manager->SetTrackers(std::move(holder));
    EXPECT_NO_THROW(manager->SendConfigVersionEvent());
    EXPECT_EQ(Only().list, "AbGroupVersion");
    // The event counts as sent although one of its trackers threw, and the exception's text ends
    // up in the error log.
    EXPECT_TRUE(manager->IsAbGroupEventSent());
    EXPECT_TRUE(Contains(errorLines, "tracker down"));
}

// With no remote config manager in the toolkit, building an event must still work and still put
// the ab_id entry in the list. The first check guards that precondition, since a fixture that
// created the manager would make the test pointless.
TEST_F(AnalyticsTest, EventBuiltBeforeStartUpReadsAnEmptyVersion) {
    ASSERT_EQ(Toolkit().remoteConfigManager(), nullptr);
    DesignEventBasic basic;
    DesignEventExtended custom = basic.SetCustomEvent("early");
    EXPECT_EQ(custom.Values().Entries(), V({}));
}

// The extended event works on the basic event's values, not on a copy: the connection added
// through one is read through the other. SetValues then turns a from 1 to 9 in its old place and
// keeps b and connection, where replacing the list would have lost them.
TEST_F(AnalyticsTest, ExtendedEventSharesItsValuesAndSetValuesKeepsPositions) {
    DesignEventBasic basic;
    DesignEventExtended extended = basic.SetCustomEvent("e", DesignEventValueList{{"a", "1"}, {"b", "2"}});
    extended.AddConnectionStatus();
    EXPECT_EQ(basic.Value("connection"), "1");
    basic.SetValues({{"a", "9"}});
    EXPECT_EQ(extended.Values().Entries(), V({{"a", "9"}, {"b", "2"}, {"connection", "1"}}));
}

// Each placeholder list has its own tracker object, as the comparison of the start and fail
// trackers shows, and some lists stay empty. The holder is inspected before it is moved into the
// manager. Sending through it writes a log line that names the event.
TEST_F(AnalyticsTest, PlaceholderHolderReachesOnlyItsSeventeenFamilies) {
    AnalyticsTrackersHolder holder = NoInternetTrackersHolder();
    EXPECT_EQ(holder.LevelStartTrackers.size(), 1u);
    EXPECT_NE(holder.LevelStartTrackers[0], holder.LevelFailTrackers[0]);
    EXPECT_TRUE(holder.PurchaseStartTrackers.empty());
    EXPECT_TRUE(holder.AbGroupVersionTrackers.empty());
    manager->SetTrackers(std::move(holder));
    manager->SendLevelStart(1, 0, 0, "Location 1");
    EXPECT_TRUE(Contains(toolkitLines, "Trying to track event with no internet connection, event name: level_start"));
}

// A tracker is found by its registered name, which is the enum member's name with "game::" in
// front. Listing it twice gives two entries that share one object, so repeats are not removed. A
// tracker that is not registered becomes a DummyEventTracker, which keeps the result as long as
// the settings list.
TEST_F(AnalyticsTest, SettingsSelectRegisteredTrackersByName) {
    std::vector<AnalyticsImplementationFactory::RegisteredTracker> registered = {
        {"game::AppsFlyerDesignEventsTracker", std::make_shared<RecordingTracker>("af", &records)}};
    auto twice = AnalyticsImplementationFactory::CreateTrackersFromSettings(
        {TrackersEnum::AppsFlyerDesignEventsTracker, TrackersEnum::AppsFlyerDesignEventsTracker}, registered);
    ASSERT_EQ(twice.size(), 2u);
    EXPECT_EQ(twice[0], twice[1]);
    auto other = AnalyticsImplementationFactory::CreateTrackersFromSettings({TrackersEnum::GADesignEventTracker}, registered);
    ASSERT_EQ(other.size(), 1u);
    EXPECT_NE(dynamic_cast<DummyEventTracker*>(other[0].get()), nullptr);
}

} // namespace
} // namespace game::testing
