/*
 * Plays the real game headless and checks the calls it makes to the attribution service, which a
 * sandbox keeps as a growing list of JSON records. The helpers step the game through a boot, a
 * lost round and a purchase, in that order, since the later ones need what the boot sets up. The
 * tests then search the list by call name and event name, or from a remembered position on. One
 * test covers start-up and the trackers registered from the settings, the other the events of a
 * round and a purchase.
 */
#include "game/support/EngineFixture.h"
#include "game/support/GameStateSupport.h"

#include "game/Components/GameLoop/TimerGameLoop.h"
#include "game/Components/GameLoop/TimerGameLoopConfig.h"
#include "game/Modules/LevelModule/LevelController.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeController.h"
#include "game/Scripts/Core/Gameplay/SnakesManager/SnakesManager.h"
#include "game/WexoToolKit/Runtime/Core/AnalyticsManager.h"
#include "game/WexoToolKit/Runtime/Core/Analytics/NoInternetTracker.h"
#include "game/WexoToolKit/Runtime/Core/PurchaseManager.h"
#include "game/WexoToolKit/Runtime/Data/SDKSettings.h"
#include "game/WexoToolKit/SDKImplementations/AppsFlyer/AppsFlyerDesignEventsTracker.h"
#include "game/WexoToolKit/SDKImplementations/AppsFlyer/AppsFlyerMarketingOptimizationPurchaseTracker.h"
#include "game/WexoToolKit/SDKImplementations/AppsFlyer/AppsFlyerPurchaseStartTracker.h"
#include "game/WexoToolKit/SDKImplementations/AppsFlyer/AppsFlyerPurchaseSuccessTracker.h"
#include "game/WexoToolKit/SDKImplementations/AppsFlyer/AppsFlyerSubscriptionShowTracker.h"

#include "sdk/AttributionSandbox.h"

#include "engine/di/SceneContext.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

using namespace game;

namespace {

using testsupport::CurrentStateName;
using testsupport::FindInActiveScene;

// The product bought here; its id also ends the name of the payment success event.
constexpr const char* GEMS = "com.wexogames.coilfray_gems_small";

// What the game reports to the attribution service, as its sandbox records it, over a boot, one lost
// round and one purchase.
class AttributionRoadTest : public testsupport::EngineFixture {
protected:
    // Has to run before the other helpers, which use the project container and toolkit. A failed
    // ASSERT in a helper ends that helper, not the test calling it.
    void BootToTheMainMenu() {
        ASSERT_TRUE(engine::SceneManager::LoadScene("Bootstrap"));
        ASSERT_TRUE(StepUntil([] { return CurrentStateName() == "MainMenuState"; }));
    }

    // The loop's settings are changed before the level is loaded, so the round starts with them: a
    // short start delay, and no revives, so that a single death ends the round.
    void LoseOneRound() {
        auto* config = engine::AssetRegistry::Load<TimerGameLoopConfig>("Gameplay/GameLoop/TimerGameLoop");
        config->levelStartDelay = 0.5f;
        config->maxRevives = 0;
        engine::ProjectContext::Container().Resolve<LevelController>()->LoadCurrentLevel(true, nullptr);
        TimerGameLoop* loop = nullptr;
        ASSERT_TRUE(StepUntil([&] {
            // Looked up again on each step, because the level's scene may not have its loop yet
            // when the waiting begins.
            loop = FindInActiveScene<TimerGameLoop>();
            return loop && loop->IsLevelStarted();
        }));
        SnakesManager* arena = FindInActiveScene<SnakesManager>();
        ASSERT_NE(arena, nullptr);
        // Lets the started round run for a while before the local snake is killed.
        Step(30);
        arena->GetLocalSnake()->ForceDie();
        // Reaching this state shows that the loss has been handled, so the finish event can be
        // expected by then.
        ASSERT_TRUE(StepUntil([] { return CurrentStateName() == "BattlePassState"; }, 300));
    }

    // No failure callback is passed, so a refused purchase shows up as the wait running out. The
    // two extra steps leave room for reports made after the success callback.
    void BuyGems() {
        bool bought = false;
        WexoToolKit::Instance().PurchaseManager()->BuyProduct(GEMS, [&](const std::optional<ProductData>&) { bought = true; }, nullptr);
        ASSERT_TRUE(StepUntil([&] { return bought; }, 300));
        Step(2);
    }

    // A reference to the live list, which grows while the game runs. Take its size before an
    // action to find the records that action added.
    static const nlohmann::json& Records() { return sdk::AttributionSandbox::Instance().Records(); }

    // The sent events' names in order, from `from` on.
    static std::vector<std::string> SentNames(std::size_t from = 0) {
        // `from` counts records of all kinds, not sent events, so it can be a size taken from
        // Records().
        std::vector<std::string> names;
        for (std::size_t i = from; i < Records().size(); ++i) {
            if (Records()[i]["call"] == "sendEvent") names.push_back(Records()[i]["name"]);
        }
        return names;
    }

    // The first record of `call` whose `field` is `value`, or null.
    static const nlohmann::json* Find(const std::string& call, const std::string& field = "", const std::string& value = "") {
        // An empty `field` matches on the call alone. A record without the field counts as having
        // empty text there, while a field that holds something other than text would throw. The
        // returned pointer lies inside the list, so use it before stepping the game again: a new
        // record may move the others.
        for (const nlohmann::json& record : Records()) {
            if (record["call"] == call && (field.empty() || record.value(field, std::string()) == value)) return &record;
        }
        return nullptr;
    }

    // The size is tested first, so front() is not reached on an empty list. The cast looks at the
    // object's real type and would also accept a class derived from Tracker.
    template <typename Tracker>
    static bool HasOnly(const AnalyticsTrackersHolder::TrackerList& list) {
        return list.size() == 1 && dynamic_cast<Tracker*>(list.front().get()) != nullptr;
    }
};

TEST_F(AttributionRoadTest, TheStartedGameStartsTheServiceAndRegistersTheSelectedTrackers) {
    BootToTheMainMenu();
    // The conversion data arrives through a callback, which may come some steps after the menu has
    // opened.
    ASSERT_TRUE(StepUntil([] { return Find("AFLog") != nullptr; }, 10));

    std::vector<std::string> calls;
    for (const nlohmann::json& record : Records()) {
        // Events and ad revenue are left out here and checked on their own below, so this list
        // holds the set-up calls and their order.
        if (record["call"] != "sendEvent" && record["call"] != "logAdRevenue") calls.push_back(record["call"]);
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"setIsDebug", "initSDK", "startSDK", "setIsDebug", "AFLog"}));
    const nlohmann::json* init = Find("initSDK");
    // Compared with the settings first, then with empty text, because two missing keys would also
    // be equal.
    EXPECT_EQ((*init)["devKey"], SDKSettings::Instance().GetKey("AF_SdkKey"));
    EXPECT_NE((*init)["devKey"], "");
    EXPECT_EQ((*init)["appId"], "");
    EXPECT_EQ((*init)["receiver"], true);
    EXPECT_EQ(Find("AFLog")->at("tag"), "didReceiveConversionData");
    // The configuration version (once per install), then the subscription offer that each launch opens.
    EXPECT_EQ(SentNames(), (std::vector<std::string>{"ab_id", "af_subscribe_show"}));
    const nlohmann::json* offer = Find("sendEvent", "name", "af_subscribe_show");
    EXPECT_EQ((*offer)["values"]["inapp_type"], "Subscription");
    // Event values are sent as text, so the count is "1" and not the number 1.
    EXPECT_EQ((*offer)["values"]["subscription_show_count"], "1");
    // The lobby's banner pays its revenue as it shows.
    const nlohmann::json* revenue = Find("logAdRevenue");
    ASSERT_NE(revenue, nullptr);
    EXPECT_EQ((*revenue)["additionalParameters"]["ad_type"], "BANNER");
    EXPECT_EQ((*revenue)["additionalParameters"]["country"], "US");
    EXPECT_EQ((*revenue)["currency"], "USD");

    const AnalyticsTrackersHolder& trackers = WexoToolKit::Instance().analyticsManager()->Trackers();
    EXPECT_TRUE(HasOnly<AppsFlyerDesignEventsTracker>(trackers.LevelStartTrackers));
    EXPECT_TRUE(HasOnly<AppsFlyerDesignEventsTracker>(trackers.LevelFailTrackers));
    EXPECT_TRUE(HasOnly<AppsFlyerDesignEventsTracker>(trackers.DesignEventsTrackers));
    EXPECT_TRUE(HasOnly<AppsFlyerPurchaseStartTracker>(trackers.PurchaseStartTrackers));
    EXPECT_TRUE(HasOnly<AppsFlyerSubscriptionShowTracker>(trackers.SubscriptionShowTrackers));
    // Two trackers share this family and their positions matter: they report in list order, which
    // the purchase test sees as validation before the payment event.
    ASSERT_EQ(trackers.PurchaseSuccessTrackers.size(), 2u);
    EXPECT_NE(dynamic_cast<AppsFlyerPurchaseSuccessTracker*>(trackers.PurchaseSuccessTrackers[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<AppsFlyerMarketingOptimizationPurchaseTracker*>(trackers.PurchaseSuccessTrackers[1].get()), nullptr);
    // Such a family gets one DummyEventTracker and not an empty list.
    EXPECT_TRUE(HasOnly<DummyEventTracker>(trackers.HardCurrencyTrackers)) << "a family the settings leave empty";

    // The game is not stepped between reading the file and comparing, so the saved records must
    // match the list in memory exactly.
    const nlohmann::json file = nlohmann::json::parse(data.Read(sdk::AttributionSandbox::RECORD_FILE));
    EXPECT_EQ(file["sandbox"], true);
    EXPECT_EQ(file["records"], Records());
}

TEST_F(AttributionRoadTest, ALostRoundAndAPurchaseReachTheServiceWithTheirValuesInOrder) {
    BootToTheMainMenu();
    // Marks the end of the boot's records, so its "ab_id" and subscription events stay out of the
    // lists below.
    const std::size_t afterBoot = Records().size();
    LoseOneRound();
    BuyGems();

    // The purchase validation is missing from this list because it is a call of its own, not a
    // sent event.
    EXPECT_EQ(SentNames(afterBoot),
              (std::vector<std::string>{"level_start", "level_finish", "af_purchase_click", std::string("payment_success_") + GEMS}));

    const nlohmann::json* start = Find("sendEvent", "name", "level_start");
    ASSERT_NE(start, nullptr);
    // The order of the values is recorded separately, since a JSON object of this type sorts its
    // keys and would lose it.
    EXPECT_EQ((*start)["order"], (nlohmann::json{"ab_id", "level_number", "level_name", "level_count", "level_type", "level_cycle_number",
                                                 "level_index", "level_previous_number"}));
    EXPECT_EQ((*start)["values"]["level_count"], "1");
    EXPECT_EQ((*start)["values"]["level_type"], "Location 1");
    EXPECT_EQ((*start)["values"]["ab_id"], "");
    const nlohmann::json* finish = Find("sendEvent", "name", "level_finish");
    ASSERT_NE(finish, nullptr);
    EXPECT_EQ((*finish)["values"]["result"], "Lose");
    EXPECT_EQ((*finish)["values"]["level_type"], "Location 1");

    const nlohmann::json* click = Find("sendEvent", "name", "af_purchase_click");
    ASSERT_NE(click, nullptr);
    EXPECT_EQ((*click)["values"]["inapp_id"], GEMS);
    EXPECT_EQ((*click)["values"]["inapp_type"], "Consumable");

    // The purchase-success tracker reports before the marketing tracker, as the settings list them.
    std::vector<std::string> purchaseCalls;
    // Gathers the validation call and the payment event in the order they were made. The name is
    // read with a default because a record need not have one, and rfind from position 0 tests
    // whether the name starts with the prefix.
    for (std::size_t i = afterBoot; i < Records().size(); ++i) {
        const std::string call = Records()[i]["call"];
        const std::string name = Records()[i].value("name", std::string());
        if (call == "validateAndSendInAppPurchase" || name.rfind("payment_success_", 0) == 0) purchaseCalls.push_back(call);
    }
    EXPECT_EQ(purchaseCalls, (std::vector<std::string>{"validateAndSendInAppPurchase", "sendEvent"}));
    const nlohmann::json* purchase = Find("validateAndSendInAppPurchase");
    ASSERT_NE(purchase, nullptr);
    EXPECT_EQ((*purchase)["publicKey"], SDKSettings::Instance().GetKey("GP_Public_Key"));
    EXPECT_EQ((*purchase)["currency"], "USD");
    // The price must use no comma, neither as decimal mark nor between thousands: "4.99" passes,
    // "4,99" does not.
    EXPECT_EQ((*purchase)["price"].get<std::string>().find(','), std::string::npos);
    EXPECT_NE((*purchase)["signature"], "");
    // The purchase data is one piece of text, so the product id is searched for inside it.
    EXPECT_NE((*purchase)["purchaseData"].get<std::string>().find(GEMS), std::string::npos);
    // This event carries no values; the product is told by its name alone.
    EXPECT_EQ(Find("sendEvent", "name", std::string("payment_success_") + GEMS)->at("values"), nlohmann::json::object());
}

} // namespace
