/*
 * Checks small toolkit parts that need no full start: event names, push callbacks, value getters,
 * a configuration listener, JSON wrapping, online services and tutorial stage names. Each case
 * makes its own objects and reads return values, raised events or recorded lines. Several parts
 * talk through statics, such as the observer, the listener's update event and the services
 * sandbox, so the order of calls inside a case matters. The fixture resets the sandbox afterwards.
 */
#include "game/WexoToolKit/ToolkitTestFixture.h"

#include "game/WexoToolKit/Runtime/Core/Events/AdEventsNameCreator.h"
#include "game/WexoToolKit/Runtime/Core/Events/EventsObserver.h"
#include "game/WexoToolKit/Runtime/Core/ExternalLink.h"
#include "game/WexoToolKit/Runtime/Core/Push/DevToDevPushNotificationListener.h"
#include "game/WexoToolKit/Runtime/Core/Push/DevToDevPushNotificationService.h"
#include "game/WexoToolKit/Runtime/Core/Push/FirebasePushNotificationService.h"
#include "game/WexoToolKit/Runtime/Core/PushNotificationManager.h"
#include "game/WexoToolKit/Runtime/Data/TutorialAnalyticsStagesConfig.h"
#include "game/WexoToolKit/SDKImplementations/DevToDev/DevToDevRemoteConfig.h"
#include "game/WexoToolKit/SDKImplementations/DevToDev/DevToDevRemoteConfigListener.h"
#include "game/WexoToolKit/SDKImplementations/DevToDev/DevToDevValues.h"
#include "game/WexoToolKit/SDKImplementations/EngineIAP/EngineGameServicesInit.h"
#include "game/WexoToolKit/SDKImplementations/EngineIAP/JsonHelper.h"
#include "game/WexoToolKit/SDKImplementations/GameAnalytics/GAValues.h"

#include "sdk/OnlineServicesSandbox.h"

#include <memory>
#include <string>
#include <vector>

namespace game::testing {
namespace {

class ToolkitPiecesTest : public ToolkitTest {
protected:
    void TearDown() override {
        // The sandbox is static, so a started service or a forced failure would otherwise carry
        // over into the next test.
        sdk::OnlineServicesSandbox::Reset();
        ToolkitTest::TearDown();
    }
};

TEST_F(ToolkitPiecesTest, AdEventNamesJoinTheMemberNames) {
    EXPECT_EQ(AdEventsNameCreator::GetName(AdTypes::Interstitial, AdActionsEnum::Hidden), "InterstitialHidden");
    EXPECT_EQ(AdEventsNameCreator::GetName(AdTypes::Subscription, AdActionsEnum::ButtonAppeared), "SubscriptionButtonAppeared");
    // The game loop form has no ad type to put in front, so the member's name is used alone.
    EXPECT_EQ(AdEventsNameCreator::GetName(GameLoopEnum::RemoteConfigUpdated), "RemoteConfigUpdated");
}

TEST_F(ToolkitPiecesTest, EachPushCallbackReachesTheManagerAsItsOwnLine) {
    PushNotificationManager manager;
    // Has to come before the callbacks are raised, since the manager can write its lines only once
    // it is listening.
    manager.Init();
    DevToDevPushNotificationListener listener;
    std::vector<std::string> payloads;
    for (const char* name : {"PushNotificationPushOpened", "PushNotificationPushReceived", "PushNotificationPushRegisteredSuccess",
                             "PushNotificationPushRegisteredError"}) {
        // The name is captured by value because the loop variable changes; it points to a literal,
        // which outlives the handler.
        EventsObserver::Instance().SubscribeToEvent(name, [&payloads, name](EventPayload* payload) {
            // A push carries a message and a registration carries a token, and the one that is
            // absent reads as empty text. Joining both gives the one that is there, as in
            // "PushNotificationPushRegisteredSuccess:t1".
            payloads.push_back(std::string(name) + ":" + payload::GetText(payload, "message") + payload::GetText(payload, "token"));
        });
    }
    struct Case {
        std::function<void()> raise;
        std::string line;
    };
    const std::vector<Case> cases = {
        {[&] { listener.RaisePushOpened("open me"); }, "PushNotificationManager OnPushOpened"},
        {[&] { listener.RaisePushReceived("hello"); }, "PushNotificationManager OnPushReceived"},
        {[&] { listener.RaisePushRegistered(true, "t1"); }, "PushNotificationManager OnPushRegisteredSuccess"},
        {[&] { listener.RaisePushRegistered(false, "t2"); }, "PushNotificationManager OnPushRegisteredError"},
    };
    for (const Case& c : cases) {
        c.raise();
        // The list is not cleared between rows, so the row's own text is counted and not the size
        // of the list.
        EXPECT_EQ(Count(engineLines, c.line), 1) << c.line;
    }
    // The flag given to RaisePushRegistered chooses between the success and the error event, and
    // the token travels with both.
    EXPECT_EQ(payloads, (std::vector<std::string>{"PushNotificationPushOpened:open me", "PushNotificationPushReceived:hello",
                                                  "PushNotificationPushRegisteredSuccess:t1", "PushNotificationPushRegisteredError:t2"}));
    const std::size_t before = engineLines.size();
    DevToDevPushNotificationService().Init();
    FirebasePushNotificationService().Init();
    EXPECT_EQ(engineLines.size(), before) << "the other editions' push services start nothing here";
}

TEST_F(ToolkitPiecesTest, TheOtherEditionsGettersAnswerTheDefaultForEveryType) {
    std::vector<std::unique_ptr<IRemoteConfigValueGetter>> getters;
    getters.push_back(std::make_unique<DevToDevBoolValue>());
    getters.push_back(std::make_unique<DevToDevIntValue>());
    getters.push_back(std::make_unique<DevToDevFloatValue>());
    getters.push_back(std::make_unique<DevToDevStringValue>());
    getters.push_back(std::make_unique<GABoolValue>());
    getters.push_back(std::make_unique<GAIntValue>());
    getters.push_back(std::make_unique<GAFloatValue>());
    getters.push_back(std::make_unique<GAStringValue>());
    for (const auto& getter : getters) {
        EXPECT_EQ(getter->TryGetValue("inters_cd", 30), 30);
        EXPECT_FLOAT_EQ(getter->TryGetValue("k", 2.5f), 2.5f);
        EXPECT_EQ(getter->TryGetValue("ab_testing", std::string("none")), "none");
        // The default is true here because false is also what a blank answer would give.
        EXPECT_TRUE(getter->TryGetValue("IsDebug", true));
    }
}

TEST_F(ToolkitPiecesTest, TheProductAnalyticsConfigurationReportsEachAnnouncedUpdateWhileItLives) {
    int updates = 0;
    EventsObserver::Instance().SubscribeToEvent("RemoteConfigUpdated", [&](EventPayload* payload) {
        ++updates;
        // The payload must be present and empty, so a null pointer fails here.
        EXPECT_TRUE(payload && payload->empty());
    });
    {
        // Lives just inside this block, so the last update below arrives after it has been
        // destroyed.
        DevToDevRemoteConfig config;
        EXPECT_FALSE(config.IsInitialized());
        DevToDevRemoteConfigListener::OnConfigUpdated.Invoke();
        EXPECT_EQ(updates, 0) << "not listening before its start";
        EXPECT_TRUE(config.InitAsync().IsCompleted());
        // A second start must not subscribe again: one update would then raise the count to 2
        // instead of 1.
        config.InitAsync();
        EXPECT_TRUE(config.IsInitialized());
        EXPECT_EQ(config.GetConfigVersion(), "");
        DevToDevRemoteConfigListener::OnConfigUpdated.Invoke();
        EXPECT_EQ(updates, 1) << "started twice, it still reports once";
    }
    // The destroyed object must have removed its handler, or this call would run on an object that
    // no longer exists.
    DevToDevRemoteConfigListener::OnConfigUpdated.Invoke();
    EXPECT_EQ(updates, 1) << "a configuration that is gone reports nothing";
}

struct Item {
    std::string name;
    int count = 0;
    // Lets the test compare whole vectors of items after the round trip.
    bool operator==(const Item&) const = default;
};
// Generates the conversion functions that the JSON library finds through the namespace of Item, so
// it has to stand in that namespace and after the type.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Item, name, count)

TEST_F(ToolkitPiecesTest, ArraysTravelWrappedInItems) {
    const std::vector<Item> items{{"apple", 2}, {"pear", 0}};
    const std::string text = JsonHelper::ToJson(items);
    // The library keeps object keys sorted, so "count" comes before "name" although the struct
    // declares them the other way round.
    EXPECT_EQ(text, R"({"Items":[{"count":2,"name":"apple"},{"count":0,"name":"pear"}]})");
    EXPECT_EQ(JsonHelper::FromJson<Item>(text), items);
    EXPECT_NE(JsonHelper::ToJson(items, true).find('\n'), std::string::npos);
    // The inputs are empty text, a bare array without the wrapper, an Items that is no array, a
    // name of the wrong type and unfinished text. None may throw; all give an empty list, so a
    // caller cannot tell broken text from a list that was empty.
    for (const char* broken : {"", "[1,2]", R"({"Items": 3})", R"({"Items": [{"name": 1}]})", "{"}) {
        EXPECT_TRUE(JsonHelper::FromJson<Item>(broken).empty()) << broken;
    }
}

TEST_F(ToolkitPiecesTest, TheOnlineServicesStartInProductionAndAFailedStartIsReportedNotThrown) {
    EngineGameServicesInit start;
    engine::Task<void> started = start.InitializeAsync();
    EXPECT_FALSE(started.IsCompleted()) << "the core starts on a later frame";
    ASSERT_TRUE(StepUntil([&] { return started.IsCompleted(); }, 5));
    EXPECT_TRUE(sdk::OnlineServicesSandbox::IsInitialized());
    EXPECT_EQ(sdk::OnlineServicesSandbox::Environment(), EngineGameServicesInit::PRODUCTION_ENVIRONMENT);
    EXPECT_TRUE(Contains(toolkitLines, "[EngineGameServicesInit] Online services started"));

    // Clears the successful start first, so the later check of IsInitialized cannot be reading its
    // result.
    sdk::OnlineServicesSandbox::Reset();
    sdk::OnlineServicesSandbox::FailStarts("no network");
    engine::Task<void> failed = start.InitializeAsync();
    ASSERT_TRUE(StepUntil([&] { return failed.IsCompleted(); }, 5));
    // The task ends normally even though the start failed, so a caller learns of the failure from
    // the service state or the log, not from the task.
    EXPECT_FALSE(failed.IsFaulted());
    EXPECT_FALSE(sdk::OnlineServicesSandbox::IsInitialized());
    EXPECT_TRUE(Contains(toolkitLines, "[EngineGameServicesInit] Online services failed to start: sandbox online services: no network"));
    start.DebugInitilize();
    EXPECT_TRUE(Contains(engineLines, "[SDKes] Engine Services Initilize"));
}

TEST_F(ToolkitPiecesTest, TutorialStageNamesComeFromTheShippedTableOrFallBackToTheStageName) {
    TutorialAnalyticsStagesConfig* config = TutorialAnalyticsStagesConfig::Instance();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(TutorialAnalyticsStagesConfig::Instance(), config);
    struct Case {
        const char* stage;
        SDK sdk;
        const char* value;
    };
    // The first two rows have an entry in the table. "move" has none for Firebase and "jump" has
    // none for D2D, so both give back the stage name itself.
    const Case cases[] = {
        {"move", SDK::D2D, "tutorial_move"},
        {"move", SDK::GameAnalytics, "tutorial_step_move"},
        {"move", SDK::Firebase, "move"},
        {"jump", SDK::D2D, "jump"},
    };
    for (const Case& c : cases) EXPECT_EQ(config->GetValueByNameOfEvent(c.stage, c.sdk), c.value) << c.stage;
    // A fallback still leaves a line naming the stage and the SDK, so a missing entry can be found
    // in the log.
    EXPECT_TRUE(Contains(toolkitLines, "No value found for stage move and SDK Firebase"));
    EXPECT_TRUE(Contains(toolkitLines, "No value found for stage jump and SDK D2D"));

    TutorialAnalyticsStagesConfig other;
    // The object is a local; if it were accepted, the shared pointer would outlive it once the
    // case ends.
    TutorialAnalyticsStagesConfig::SetInstance(&other);
    EXPECT_EQ(TutorialAnalyticsStagesConfig::Instance(), config) << "only forgetting is allowed";
    TutorialAnalyticsStagesConfig::SetInstance(nullptr);
    // Forgetting is not final: the next request finds a configuration again instead of giving
    // null.
    EXPECT_NE(TutorialAnalyticsStagesConfig::Instance(), nullptr);
}

} // namespace
} // namespace game::testing
