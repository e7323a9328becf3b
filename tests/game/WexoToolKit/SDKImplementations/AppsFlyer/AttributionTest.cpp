/*
 * Checks what the AppsFlyer trackers and start send to an attribution sandbox that records calls
 * as JSON. Design events go through a tracker and come out as a named event or a purchase
 * validation, while the start makes a persistent receiver that logs attribution answers. Ad
 * revenue takes a longer path, from the mediation sandbox through callbacks subscribed by the
 * start. Since the records are kept in a shared instance, most checks look at the newest record or
 * at the list of call names.
 */
#include "game/WexoToolKit/ToolkitTestFixture.h"

#include "game/WexoToolKit/Runtime/Core/Analytics/DesignEventBasic.h"
#include "game/WexoToolKit/Runtime/Core/Analytics/DesignEventExtended.h"
#include "game/WexoToolKit/Runtime/Data/SDKSettings.h"
#include "game/WexoToolKit/SDKImplementations/AppsFlyer/AppsFlyerDesignEventsTracker.h"
#include "game/WexoToolKit/SDKImplementations/AppsFlyer/AppsFlyerInit.h"
#include "game/WexoToolKit/SDKImplementations/AppsFlyer/AppsFlyerMarketingOptimizationPurchaseTracker.h"
#include "game/WexoToolKit/SDKImplementations/AppsFlyer/AppsFlyerPurchaseStartTracker.h"
#include "game/WexoToolKit/SDKImplementations/AppsFlyer/AppsFlyerPurchaseSuccessTracker.h"
#include "game/WexoToolKit/SDKImplementations/AppsFlyer/AppsFlyerPurchaseTracker.h"
#include "game/WexoToolKit/SDKImplementations/AppsFlyer/AppsFlyerSubscriptionShowTracker.h"
#include "game/support/SDKSettingsTestAccess.h"

#include "sdk/AdMediationSandbox.h"
#include "sdk/AttributionSandbox.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"

#include <memory>
#include <string>
#include <vector>

namespace game::testing {
namespace {

// Resets both sandboxes after each test, because they are shared instances and their records,
// subscribers and settings would otherwise reach the next test.
class AttributionTest : public ToolkitTest {
protected:
    void TearDown() override {
        sdk::AttributionSandbox::Reset();
        sdk::AdMediationSandbox::Reset();
        ToolkitTest::TearDown();
    }

    static sdk::AttributionSandbox& Sandbox() { return sdk::AttributionSandbox::Instance(); }
    // Needs at least one record, since back() on an empty list is undefined. It returns the newest
    // call, so it must be read before anything else is recorded.
    static const nlohmann::json& Last() { return Sandbox().Records().back(); }

    // Reduces the records to their call names in the order they were made, for tests that care
    // about the sequence only.
    static std::vector<std::string> Calls() {
        std::vector<std::string> calls;
        for (const nlohmann::json& record : Sandbox().Records()) calls.push_back(record["call"]);
        return calls;
    }

    // A design event named `name` with "ab_id" first and then `values`.
    static DesignEventExtended Event(const std::string& name, const DesignEventValueList& values) {
        DesignEventBasic basic;
        return basic.SetCustomEvent(name, values);
    }

    static std::string Receipt(const std::string& purchaseData, const std::string& signature) {
        // The payload is itself JSON text stored as a string in the outer object, so it is
        // serialised twice and a tracker has to parse twice to reach the purchase data.
        const std::string payload = nlohmann::json{{"json", purchaseData}, {"signature", signature}}.dump();
        return nlohmann::json{{"Store", "GooglePlay"}, {"Payload", payload}}.dump();
    }

    // Searches only the root objects of the persistent scene and returns null when none has the
    // name. The scene keeps ownership of the result.
    static engine::GameObject* PersistentObject(const std::string& name) {
        for (engine::GameObject* root : engine::World::Instance().PersistentScene()->GetRootGameObjects())
            if (root->name() == name) return root;
        return nullptr;
    }
};

TEST_F(AttributionTest, EachTrackerSendsItsEventNameAndValues) {
    // One row holds the tracker, the event it is given and the name and values expected to be
    // sent.
    struct Case {
        std::shared_ptr<ITracker> tracker;
        std::string eventName;
        DesignEventValueList values;
        std::string sentName;
        bool sendsValues;
    };
    const DesignEventValueList level{{"level_number", "3"}, {"level_type", "Location 1"}};
    const DesignEventValueList subscription{{"inapp_id", "subscription_main"}, {"inapp_type", "Subscription"}};
    const DesignEventValueList consumable{{"inapp_id", "gems"}, {"inapp_type", "Consumable"}};
    // The item's type picks the name: "purchase_click" becomes "af_subscribe_click" for a
    // subscription and "af_purchase_click" for a consumable. The marketing tracker instead appends
    // the item id, giving "payment_success_gems", and sends no values.
    const std::vector<Case> cases = {
        {std::make_shared<AppsFlyerDesignEventsTracker>(), "level_start", level, "level_start", true},
        {std::make_shared<AppsFlyerMarketingOptimizationPurchaseTracker>(), "payment_success", consumable, "payment_success_gems", false},
        {std::make_shared<AppsFlyerPurchaseStartTracker>(), "purchase_click", subscription, "af_subscribe_click", true},
        {std::make_shared<AppsFlyerPurchaseStartTracker>(), "purchase_click", consumable, "af_purchase_click", true},
        {std::make_shared<AppsFlyerSubscriptionShowTracker>(), "subscription_shown", subscription, "af_subscribe_show", true},
        {std::make_shared<AppsFlyerSubscriptionShowTracker>(), "subscription_shown", consumable, "af_purchase_show", true},
    };
    for (const Case& c : cases) {
        DesignEventExtended event = Event(c.eventName, c.values);
        c.tracker->TrackEvent(event);
        SCOPED_TRACE(c.sentName);
        EXPECT_EQ(Last()["call"], "sendEvent");
        EXPECT_EQ(Last()["name"], c.sentName);
        // JSON objects here sort their keys, so the order of the values is recorded and compared
        // as a separate array. It stays empty for a tracker that sends none.
        nlohmann::json order = nlohmann::json::array();
        nlohmann::json values = nlohmann::json::object();
        if (c.sendsValues) {
            // The event carries "ab_id" ahead of the values it was given, so it has to come first
            // here too.
            order.push_back("ab_id");
            values["ab_id"] = "";
            for (const auto& [key, value] : c.values) {
                order.push_back(key);
                values[key] = value;
            }
        }
        EXPECT_EQ(Last()["order"], order);
        EXPECT_EQ(Last()["values"], values);
    }
}

TEST_F(AttributionTest, APurchaseIsValidatedWithThePayloadOfItsReceiptAndAPointPrice) {
    // Both trackers must produce the same validation call from the same event.
    const std::vector<std::shared_ptr<ITracker>> trackers = {std::make_shared<AppsFlyerPurchaseSuccessTracker>(),
                                                             std::make_shared<AppsFlyerPurchaseTracker>()};
    for (const auto& tracker : trackers) {
        // The decimal comma of "1,99" has to arrive as a point, "1.99", whatever the currency.
        DesignEventExtended event = Event("payment_success", {{"inapp_id", "gems"},
                                                              {"currency", "EUR"},
                                                              {"price", "1,99"},
                                                              {"purchase_receipt", Receipt("{\"orderId\":\"7\"}", "sig")}});
        tracker->TrackEvent(event);
        EXPECT_EQ(Last()["call"], "validateAndSendInAppPurchase");
        EXPECT_EQ(Last()["price"], "1.99");
        EXPECT_EQ(Last()["currency"], "EUR");
        // The purchase data comes out as the exact text that went in, with both layers of escaping
        // undone, because a signature covers the text character by character.
        EXPECT_EQ(Last()["purchaseData"], "{\"orderId\":\"7\"}");
        EXPECT_EQ(Last()["signature"], "sig");
        EXPECT_EQ(Last()["publicKey"], SDKSettings::Instance().GetKey("GP_Public_Key"));
    }
}

TEST_F(AttributionTest, AReceiptWithoutItsPayloadIsLoggedAndNotReportedWithoutFailingThePurchase) {
    AppsFlyerPurchaseSuccessTracker tracker;
    // Three ways to lack a payload: text that is not JSON, JSON without a "Payload", and a payload
    // whose "json" is a number and which has no signature.
    const std::vector<std::string> receipts = {"DummyReceipt", "{\"Store\":\"GooglePlay\"}", "{\"Payload\":\"{\\\"json\\\":1}\"}"};
    for (const std::string& receipt : receipts) {
        DesignEventExtended event = Event("payment_success", {{"inapp_id", "gems"}, {"currency", "USD"}, {"price", "1"}, {"purchase_receipt", receipt}});
        EXPECT_NO_THROW(tracker.TrackEvent(event)) << receipt;
    }
    // The fourth case has no receipt value at all, nor a price or currency.
    DesignEventExtended missing = Event("payment_success", {{"inapp_id", "gems"}});
    EXPECT_NO_THROW(tracker.TrackEvent(missing));
    EXPECT_TRUE(Sandbox().Records().empty());
    // Three bad receipts and one missing receipt give one error line each, and none of them
    // reaches the service.
    EXPECT_EQ(errorLines.size(), 4u);
    EXPECT_TRUE(Contains(errorLines, "[AppsFlyerPurchaseSuccessTracker] The receipt of gems has no payload; the purchase is not reported"));
}

TEST_F(AttributionTest, TheStartMakesItsPersistentReceiverStartsTheServiceAndHearsTheConversionNextFrame) {
    AppsFlyerInit start;
    EXPECT_TRUE(start.InitializeAsync().IsCompleted());
    // The instance on the stack only begins the start. The receiver is a second AppsFlyerInit,
    // found as a component on the persistent object.
    engine::GameObject* holder = PersistentObject(AppsFlyerInit::OBJECT_NAME);
    ASSERT_NE(holder, nullptr);
    EXPECT_NE(holder->GetComponent<AppsFlyerInit>(), nullptr);
    // No frame has passed yet, so the list holds only what the start calls directly; the
    // conversion answer is not in it.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"setIsDebug", "initSDK", "startSDK", "setIsDebug"}));
    EXPECT_EQ(Sandbox().Records()[0]["isDebug"], false);
    EXPECT_EQ(Sandbox().Records()[1]["devKey"], SDKSettings::Instance().GetKey("AF_SdkKey"));
    EXPECT_TRUE(Sandbox().IsStarted());

    // The conversion data arrives through the frame loop, so it can be logged only after stepping.
    Step(2);
    EXPECT_EQ(Last()["call"], "AFLog");
    EXPECT_EQ(Last()["tag"], "didReceiveConversionData");
    start.DebugInitilize();
    EXPECT_TRUE(Contains(engineLines, "[SDKes] AppsFlyer Initilize"));

    // The sandbox also writes its records to a file, which must match the records in memory,
    // including the late conversion log.
    const std::optional<std::string> file = engine::AtomicFile::ReadAll(engine::DataFolder::File(sdk::AttributionSandbox::RECORD_FILE));
    ASSERT_TRUE(file.has_value());
    EXPECT_EQ(nlohmann::json::parse(*file)["records"], Sandbox().Records());
}

TEST_F(AttributionTest, EachAttributionAnswerIsLoggedUnderItsTag) {
    struct Case {
        std::function<void()> cause;
        std::string tag;
    };
    // A link that opens and an empty one, which takes the failure path. Each is logged under its
    // own tag.
    const std::vector<Case> cases = {
        {[] { Sandbox().OpenFromAttributionLink("https://wexogames.invalid/invite"); }, "onAppOpenAttribution"},
        {[] { Sandbox().OpenFromAttributionLink(""); }, "onAppOpenAttributionFailure"},
    };
    // Set before the start, because the start is what causes the conversion answer.
    Sandbox().SetConversionFails(true);
    AppsFlyerInit start;
    start.InitializeAsync();
    Step(2);
    EXPECT_EQ(Last()["tag"], "didReceiveConversionDataWithError");
    for (const Case& c : cases) {
        c.cause();
        // The answers arrive with a later frame, like the conversion, so the newest record is read
        // only after stepping.
        Step(2);
        EXPECT_EQ(Last()["call"], "AFLog");
        EXPECT_EQ(Last()["tag"], c.tag);
    }
    engine::GameObject::Destroy(PersistentObject(AppsFlyerInit::OBJECT_NAME));
    // A frame passes so that the receiver is really gone before the late link is opened.
    Step();
    const std::size_t before = Sandbox().Records().size();
    Sandbox().OpenFromAttributionLink("https://wexogames.invalid/late");
    Step(2);
    // Opening the link adds one record by itself; a receiver still listening would add an "AFLog"
    // on top.
    EXPECT_EQ(Sandbox().Records().size(), before + 1) << "a receiver that went hears nothing more";
}

TEST_F(AttributionTest, EveryShownAdReportsItsRevenueInDollarsFromTheUsWithItsUnitFormatAndPlacement) {
    AppsFlyerInit start;
    // The start has to run before an ad is shown, because it subscribes to the revenue callbacks.
    start.InitializeAsync();
    sdk::AdMediationSandbox& ads = sdk::AdMediationSandbox::Instance();
    ads.InitializeSdk();
    ads.LoadInterstitial("inter-unit");
    // Leaves time for the mediation SDK to start and the ad to load, so the show below finds one.
    Step(40);
    ads.ShowInterstitial("inter-unit", "level_complete");
    Step(3);
    const nlohmann::json* revenue = nullptr;
    // Keeps the last matching record. The pointer leads into the sandbox's list, so nothing may be
    // recorded while it is in use.
    for (const nlohmann::json& record : Sandbox().Records())
        if (record["call"] == "logAdRevenue") revenue = &record;
    ASSERT_NE(revenue, nullptr);
    EXPECT_EQ((*revenue)["monetizationNetwork"], "sandbox");
    EXPECT_EQ((*revenue)["mediationNetwork"], sdk::MEDIATION_NETWORK_APPLOVIN_MAX);
    EXPECT_EQ((*revenue)["currency"], "USD");
    EXPECT_NEAR((*revenue)["revenue"].get<double>(), ads.behaviour().revenue, 1e-6);
    // Without this, a revenue of zero on both sides would satisfy the comparison above.
    EXPECT_GT((*revenue)["revenue"].get<double>(), 0.0);
    EXPECT_EQ((*revenue)["additionalParameters"],
              (nlohmann::json{{"country", "US"}, {"ad_unit", "inter-unit"}, {"ad_type", "INTER"}, {"placement", "level_complete"}}));
}

TEST_F(AttributionTest, WithoutADeveloperKeyTheServiceStaysOffAndNoRevenueIsHeard) {
    // Takes the text keys away before the start reads the developer key from the settings.
    SDKSettingsTestAccess::SetTextKeys(SDKSettings::Instance(), nullptr);
    AppsFlyerInit start;
    EXPECT_TRUE(start.InitializeAsync().IsCompleted());
    EXPECT_NE(PersistentObject(AppsFlyerInit::OBJECT_NAME), nullptr) << "the receiver object is made first";
    EXPECT_FALSE(Sandbox().IsStarted());
    EXPECT_TRUE(Sandbox().Records().empty());
    // Calling the handler directly shows that it reports even without a key, so silence after the
    // banner below can only come from a missing subscription.
    AppsFlyerInit::OnAdRevenuePaidEvent("unit", sdk::AdInfo{"unit", "p", "sandbox", "INTER", 0.5});
    EXPECT_EQ(Calls(), (std::vector<std::string>{"logAdRevenue"})) << "only a direct call reports";
    sdk::AdMediationSandbox& ads = sdk::AdMediationSandbox::Instance();
    ads.InitializeSdk();
    ads.CreateBanner("banner-unit", sdk::BannerPosition::BottomCenter);
    ads.ShowBanner("banner-unit");
    Step(3);
    // Still the single record of the direct call, although a banner was shown.
    EXPECT_EQ(Calls().size(), 1u) << "the revenue callbacks were never subscribed";
}

} // namespace
} // namespace game::testing
