/*
 * Tests how services tied to Firebase start, using the static state of FirebaseInit in place of a
 * real platform start. A service started while IsInited is false leaves a handler on
 * OnInitComplete, and one started while it is true hooks up at once. The tests set the flag and
 * invoke the event by hand, then read handler counts, hook-up counts and captured log lines. The
 * remaining tests cover the remote config, whose start stays pending while its update event can
 * still be raised, and the value getters, of which the integer one reads the platform sandbox.
 */
#include "game/WexoToolKit/ToolkitTestFixture.h"

#include "game/WexoToolKit/Initialization/SDKInitializationStep.h"
#include "game/WexoToolKit/Runtime/Core/Events/EventsObserver.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKitContext.h"
#include "game/WexoToolKit/SDKImplementations/Firebase/FBValues.h"
#include "game/WexoToolKit/SDKImplementations/Firebase/FirebaseCrashlytics.h"
#include "game/WexoToolKit/SDKImplementations/Firebase/FirebaseImpressionHandler.h"
#include "game/WexoToolKit/SDKImplementations/Firebase/FirebaseInit.h"
#include "game/WexoToolKit/SDKImplementations/Firebase/FirebaseRemoteConfig.h"
#include "game/support/WexoToolKitContextTestAccess.h"

#include "sdk/AnalyticsPlatformSandbox.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

namespace game::testing {
namespace {

class FirebaseTest : public ToolkitTest {
protected:
    // The handler list, the flag and the sandbox's failure setting are static, so they would carry
    // over into the next test. The handler counts checked below hold only if each test begins with
    // an empty list.
    void TearDown() override {
        FirebaseInit::OnInitComplete.Clear();
        FirebaseInit::IsInited = false;
        sdk::AnalyticsPlatformSandbox::Reset();
        ToolkitTest::TearDown();
    }

    // Counts the updates raised while the action runs. The subscription ends before the return
    // because the handler writes to a local counter by reference.
    int UpdatesAfter(const std::function<void()>& action) {
        int updates = 0;
        const auto subscription = EventsObserver::Instance().SubscribeToEvent("RemoteConfigUpdated", [&](EventPayload*) { ++updates; });
        action();
        EventsObserver::Instance().UnsubscribeFromEvent("RemoteConfigUpdated", subscription);
        return updates;
    }
};

// Counts its hook-ups; can be told to fail them.
class RecordingHookUp : public FirebaseHookUp {
public:
    void DebugInitilize() override { engine::Log::Info("[SDKes] RecordingHookUp Initilize"); }
    const char* TypeName() const override { return "RecordingHookUp"; }
    int hookUps = 0;
    bool failHookUp = false;

protected:
    void Subscribe() override {
        // Throws before the count goes up, so a refused hook-up is not counted.
        if (failHookUp) throw std::runtime_error("hook-up refused");
        ++hookUps;
    }
};

TEST_F(FirebaseTest, AServiceStartedBeforeThePlatformHooksUpWhenThePlatformReportsItsStart) {
    RecordingHookUp early;

    engine::Task<void> first = early.InitializeAsync();
    engine::Task<void> second = early.InitializeAsync();

    // A start does not wait for the platform: both tasks are complete although nothing has been
    // hooked up yet.
    EXPECT_TRUE(first.IsCompleted() && second.IsCompleted());
    EXPECT_EQ(early.hookUps, 0);
    EXPECT_EQ(FirebaseInit::OnInitComplete.HandlerCount(), 2u);
    // The flag and the event serve different services: the event releases handlers already queued,
    // while the flag is what the late service below goes by.
    FirebaseInit::IsInited = true;
    FirebaseInit::OnInitComplete.Invoke();
    // One hook-up per start made before the platform had started.
    EXPECT_EQ(early.hookUps, 2);

    RecordingHookUp late;
    EXPECT_TRUE(late.InitializeAsync().IsCompleted());
    EXPECT_EQ(late.hookUps, 1);
    // Still two: invoking the event does not remove its handlers, and the late start hooked up
    // directly without adding a third.
    EXPECT_EQ(FirebaseInit::OnInitComplete.HandlerCount(), 2u);
}

TEST_F(FirebaseTest, AHandlerLeftByAServiceThatIsGoneDoesNothing) {
    auto service = std::make_unique<RecordingHookUp>();
    EXPECT_TRUE(service->InitializeAsync().IsCompleted());
    service.reset();

    FirebaseInit::IsInited = true;
    FirebaseInit::OnInitComplete.Invoke();

    // The handler stays on the list after its service is destroyed, so the handler itself has to
    // cope with the missing object when the event fires.
    EXPECT_EQ(FirebaseInit::OnInitComplete.HandlerCount(), 1u);
}

TEST_F(FirebaseTest, AFailedHookUpFaultsTheStartAndTheStepSkipsItsLine) {
    // With the flag set, the hook-up runs inside the start, which is how its exception reaches the
    // step.
    FirebaseInit::IsInited = true;
    auto failing = std::make_shared<RecordingHookUp>();
    failing->failHookUp = true;
    WexoToolKitContext context;
    // The failing service comes first, so the Crashlytics line checked below shows that the step
    // carried on past the failure.
    WexoToolKitContextTestAccess::SetSdksToInit(context, {failing, std::make_shared<FirebaseCrashlytics>()});
    SDKInitializationStep step;
    step.SetContext(&context);

    step.Execute();

    EXPECT_FALSE(Contains(engineLines, "[SDKes] RecordingHookUp Initilize"));
    EXPECT_TRUE(Contains(errorLines, "RecordingHookUp failed to start: hook-up refused"));
    EXPECT_TRUE(Contains(engineLines, "[SDKes] FirebaseCrashlytics Initilize"));
}

TEST_F(FirebaseTest, CrashReportsAndImpressionsEachWaitOnThePlatformThatNeverStartsHere) {
    FirebaseCrashlytics crashlytics;
    FirebaseImpressionHandler impressions;
    FirebaseInit platform;

    for (int start = 0; start < 2; ++start) {
        EXPECT_TRUE(crashlytics.InitializeAsync().IsCompleted());
        EXPECT_TRUE(impressions.InitializeAsync().IsCompleted());
    }
    EXPECT_TRUE(platform.InitializeAsync().IsCompleted());
    Step(5);

    // Two services started twice leave 2 x 2 = 4 handlers. The platform's own start adds none, and
    // although its task completes, it does not set the flag.
    EXPECT_EQ(FirebaseInit::OnInitComplete.HandlerCount(), 4u);
    EXPECT_FALSE(FirebaseInit::IsInited);
}

TEST_F(FirebaseTest, TheRemoteConfigNeverStartsButReportsAnUpdateWhenAsked) {
    FirebaseRemoteConfig config;

    EXPECT_EQ(UpdatesAfter([&] { config.RaiseEventConfigUpdated(); }), 1);

    // Neither the first start nor a repeated one completes in 100 frames, yet the update event
    // works both before and after them, so raising it does not depend on a start.
    engine::Task<void> first = config.InitAsync();
    engine::Task<void> second = config.InitAsync();
    Step(100);

    EXPECT_FALSE(first.IsCompleted());
    EXPECT_FALSE(second.IsCompleted());
    EXPECT_FALSE(config.IsInitialized());
    EXPECT_EQ(config.GetConfigVersion(), "");
    EXPECT_EQ(UpdatesAfter([&] { config.RaiseEventConfigUpdated(); }), 1);
}

TEST_F(FirebaseTest, ThePendingStartOutlivesTheProvider) {
    engine::Task<void> start;
    {
        FirebaseRemoteConfig config;
        start = config.InitAsync();
    }
    // Frames run after the provider is gone, so a pending start must not rely on the object that
    // created it.
    Step(3);
    EXPECT_FALSE(start.IsCompleted());
}

TEST_F(FirebaseTest, OnlyTheIntegerGetterReadsThePlatform) {
    FBBoolValue boolValue;
    FBFloatValue floatValue;
    FBStringValue stringValue;
    FBIntValue intValue;

    EXPECT_TRUE(boolValue.TryGetValue("IsDebug", true));
    EXPECT_FLOAT_EQ(floatValue.TryGetValue("speed", 2.5f), 2.5f);
    EXPECT_EQ(stringValue.TryGetValue("bundleUrl", std::string("https://files.test/")), "https://files.test/");
    // The result is 0 and not the default 7, so it came from the platform. The three getters above
    // hand back the default they were given.
    EXPECT_EQ(intValue.TryGetValue("max_level", 7), 0);
    EXPECT_TRUE(toolkitLines.empty());
}

TEST_F(FirebaseTest, AFailedIntegerReadIsReportedWithTheKeyAndGivesTheDefault) {
    sdk::AnalyticsPlatformSandbox::FailReads("not fetched");
    FBIntValue intValue;

    // Only a failed read falls back to the default: 7 here, against 0 for the successful read in
    // the test above.
    EXPECT_EQ(intValue.TryGetValue("max_level", 7), 7);

    ASSERT_EQ(toolkitLines.size(), 1u);
    // Finding the text at position 0 makes this a prefix check. Together the three checks fix the
    // prefix, the reason and the key, and leave the wording between them open.
    EXPECT_EQ(toolkitLines[0].rfind("[FBIntValue] incorrect Id ", 0), 0u) << toolkitLines[0];
    EXPECT_NE(toolkitLines[0].find("sandbox: not fetched"), std::string::npos) << toolkitLines[0];
    EXPECT_NE(toolkitLines[0].find(" id: max_level"), std::string::npos) << toolkitLines[0];
}

TEST_F(FirebaseTest, TheIntegerGetterServesIntegersOnly) {
    FBIntValue intValue;
    // The type of the default selects the type asked for. Nothing is converted, so even a bool,
    // which C++ would turn into an int, is refused.
    EXPECT_THROW(intValue.TryGetValue("k", 1.0f), std::bad_cast);
    EXPECT_THROW(intValue.TryGetValue("k", true), std::bad_cast);
    EXPECT_THROW(intValue.TryGetValue("k", std::string("x")), std::bad_cast);
}

} // namespace
} // namespace game::testing
