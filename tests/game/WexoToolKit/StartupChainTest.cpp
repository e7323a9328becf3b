/*
 * Runs the toolkit's start-up chain frame by frame and checks its order, its waits and what
 * remains when a part fails. A case first sets its conditions, such as the network, the store's
 * outcome or a changed chain, then subscribes, calls Initilize and steps frames. The conditions
 * have to come first because the early steps run inside the call itself. Progress is read from the
 * recorded lines, from the stored settings and from which managers already exist.
 */
#include "ToolkitTestFixture.h"
#include "game/support/MonetisationManagerTestAccess.h"
#include "game/support/StartUpOfferSupport.h"

#include "game/WexoToolKit/Initialization/BaseInitializationStep.h"
#include "game/WexoToolKit/Runtime/Core/Events/EventsObserver.h"
#include "game/WexoToolKit/Runtime/Core/Statistics/GameStatistic.h"
#include "game/WexoToolKit/Runtime/Data/SDKSettings.h"
#include "game/WexoToolKit/SDKImplementations/Applovin/ApplovingAds.h"
#include "game/WexoToolKit/SDKImplementations/Applovin/ApplovingInit.h"
#include "game/WexoToolKit/SDKImplementations/EngineIAP/EngineStoreListener.h"
#include "game/support/WexoToolKitTestAccess.h"

#include "engine/core/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/storage/StoredSettings.h"
#include "engine/support/PrefabTestAccess.h"

#include <stdexcept>

namespace game::testing {
namespace {

// Kept in execution order. The online case compares the logged names with this list, so a step
// that is added, removed or moved in the chain has to be changed here as well.
const char* const STEP_NAMES[] = {"BasicComponentsStep", "ManagersCreationStep", "SDKInitializationStep", "ManagersSetupStep",
                                  "SubscriptionSetupStep", "AdsLimiterSetupStep", "FinalizationStep"};

class StartupChainTest : public ToolkitTest {
protected:
    void SubscribeInitialized() {
        Toolkit().Initialized.Subscribe([this] {
            ++initializedCount;
            // Copied at the moment of the event, because a later look could not show whether the
            // flag was already set when listeners ran.
            wasInitializedInHandler = Toolkit().wasInitialized();
        });
    }
    bool Initialized() const { return initializedCount > 0; }

    int initializedCount = 0;
    bool wasInitializedInHandler = false;
};

TEST_F(StartupChainTest, OnlineStartRunsTheSevenStepsInOrderAndRaisesInitializedOnce) {
    SubscribeInitialized();
    int gameActionCalls = 0;
    Toolkit().Initilize([&] { ++gameActionCalls; }).Forget();

    // Steps 1 to 3 run inside the call; step 4 waits for the remote configuration's update (100 ms).
    ASSERT_NE(Toolkit().analyticsManager(), nullptr);
    EXPECT_NE(Toolkit().adManager(), nullptr);
    EXPECT_NE(Toolkit().PushNotificationManager(), nullptr);
    EXPECT_FALSE(Toolkit().wasInitialized());
    // Five frames must still lie inside the configuration wait, so a start that skipped the wait
    // would be caught here.
    Step(5);
    EXPECT_FALSE(Initialized());
    EXPECT_FALSE(Toolkit().wasInitialized());
    ASSERT_TRUE(StepUntil([&] { return Initialized(); }, 20));

    EXPECT_EQ(initializedCount, 1);
    EXPECT_TRUE(wasInitializedInHandler);
    EXPECT_EQ(gameActionCalls, 0) << "the start-up offer of the first launch is open";
    // Closing the offer takes frames, so the helper is handed this fixture's stepping, limited to
    // 100 of them.
    ASSERT_TRUE(testsupport::CloseOfferOnScreen([this](auto done) { return StepUntil(done, 100); }));
    EXPECT_EQ(gameActionCalls, 1) << "the game's action runs when the offer closes";
    std::vector<std::string> executed;
    const std::string execute = "[WexoToolKit init] Execute ";
    for (const std::string& line : toolkitLines) {
        // Keeps the lines that begin with the prefix and cuts it off, so "[WexoToolKit init]
        // Execute ManagersSetupStep" becomes "ManagersSetupStep". Other messages in between do not
        // matter.
        if (line.rfind(execute, 0) == 0) executed.push_back(line.substr(execute.size()));
    }
    EXPECT_EQ(executed, std::vector<std::string>(std::begin(STEP_NAMES), std::end(STEP_NAMES)));
    EXPECT_TRUE(Contains(toolkitLines, "[WexoToolKit init] Global Init finished"));

    EXPECT_TRUE(Toolkit().PurchaseManager()->IsReady());
    EXPECT_TRUE(Toolkit().IsAllSdkReady());
    // Written on this successful start; when the store fails the key is missing altogether.
    EXPECT_EQ(engine::StoredSettings::GetInt("IsAbGroupEventSent"), 1);
    // The cast gives null for another ad implementation, so it also proves which one the manager
    // is using.
    auto* ads = dynamic_cast<ApplovingAds*>(Toolkit().adManager()->Banner());
    ASSERT_NE(ads, nullptr);
    EXPECT_TRUE(ads->IsBannerVisible());
    EXPECT_EQ(Toolkit().GameStatistic()->LaunchCount(), 1);
    EXPECT_TRUE(errorLines.empty()) << errorLines.front();

    // Sixty further frames show that the event is not raised again later.
    Step(60);
    EXPECT_EQ(initializedCount, 1);
}

TEST_F(StartupChainTest, ToolkitIsNotReadyBeforeInitilize) {
    EXPECT_FALSE(Toolkit().wasInitialized());
    EXPECT_FALSE(Toolkit().IsAllSdkReady());
    // Managers do not exist until a step makes them, so code that runs this early gets null.
    EXPECT_EQ(Toolkit().analyticsManager(), nullptr);
}

TEST_F(StartupChainTest, SecondInitilizeDoesNothing) {
    SubscribeInitialized();
    Toolkit().Initilize(nullptr).Forget();
    // Remembered so that the address can show whether the second call built a new context.
    WexoToolKitContext* first = Toolkit()._context();
    // Made while the first start is still running. It completes at once instead of waiting for
    // that start, so its completion does not mean that the toolkit is ready.
    engine::Task<void> second = Toolkit().Initilize(nullptr);

    EXPECT_TRUE(second.IsCompleted());
    EXPECT_EQ(Toolkit()._context(), first);
    EXPECT_TRUE(Contains(toolkitLines, "WexoToolKit was already initialized"));
    ASSERT_TRUE(StepUntil([&] { return Initialized(); }, 30));
    // A third call, this time after the start has finished, must not raise the event or count a
    // launch either.
    Toolkit().Initilize(nullptr).Forget();
    Step(30);
    EXPECT_EQ(initializedCount, 1);
    EXPECT_EQ(Toolkit().GameStatistic()->LaunchCount(), 1);
}

TEST_F(StartupChainTest, OfflineWithoutNoInternetViewGoesOnAtOnce) {
    ApplicationStatus::SetInternetReachable(false);
    SubscribeInitialized();
    Toolkit().Initilize(nullptr).Forget();

    // Already there when the call returns, with no frame stepped, so being offline without a view
    // causes no wait.
    EXPECT_NE(Toolkit().GameStatistic(), nullptr);
    EXPECT_TRUE(Contains(toolkitLines, "No no-internet template"));
    EXPECT_TRUE(StepUntil([&] { return Initialized(); }, 30));
}

TEST_F(StartupChainTest, OfflineWithNoInternetViewWaitsForTheNetwork) {
    engine::Ref<engine::GameObject> view;
    // The factory stores what it makes in the local reference, which lets the test see when the
    // waiting screen is destroyed. It refers to that local, so the registration is cleared at the
    // end of the case.
    engine::Prefab::Register("Test/NoInternetView", [&view](engine::Transform* parent) {
        engine::GameObject* made = engine::GameObject::Create("NoInternetView", parent);
        view = made;
        return made;
    });
    // The template name decides the path: the case above has no usable template and goes on at
    // once, while this one waits.
    SDKSettings::Instance().noInternetConnectionSettings().NoInternetTemplate.name = "Test/NoInternetView";
    ApplicationStatus::SetInternetReachable(false);
    SubscribeInitialized();
    Toolkit().Initilize(nullptr).Forget();

    // Four times the 30 frames that are enough in the case above, so the start is really held and
    // not just slow.
    Step(120);
    EXPECT_TRUE(view.IsAlive());
    EXPECT_FALSE(Initialized());
    EXPECT_EQ(Toolkit().GameStatistic(), nullptr) << "no launch is counted while waiting";
    EXPECT_EQ(Toolkit().analyticsManager(), nullptr);
    // The count is missing from storage as well, so quitting while offline leaves no launch
    // behind.
    EXPECT_FALSE(engine::StoredSettings::HasKey(GameStatistic::LAUNCH_COUNT_KEY));

    ApplicationStatus::SetInternetReachable(true);
    // Two frames are enough to notice the network, remove the view and create the first managers.
    Step(2);
    EXPECT_FALSE(view.IsAlive());
    EXPECT_NE(Toolkit().GameStatistic(), nullptr);
    EXPECT_TRUE(StepUntil([&] { return Initialized(); }, 30));
    engine::PrefabTestAccess::Clear();
}

TEST_F(StartupChainTest, StoreFailureStillRaisesInitializedWithoutOfferOrVersionEvent) {
    sdk::StoreSandbox::Options().start = sdk::SandboxStartOutcome::Failed;
    SubscribeInitialized();
    bool actionRanBeforeLimiterStep = false;
    // The action looks at the log when it runs: if the limiter step has no line yet, it ran before
    // that step. The flag starts as false, so an action that never ran fails the check too.
    Toolkit().Initilize([&] { actionRanBeforeLimiterStep = !Contains(toolkitLines, "[WexoToolKit init] Execute AdsLimiterSetupStep"); }).Forget();

    ASSERT_TRUE(StepUntil([&] { return Initialized(); }, 30));
    EXPECT_TRUE(actionRanBeforeLimiterStep);
    EXPECT_FALSE(Toolkit().PurchaseManager()->IsReady());
    // Finished says that the attempt ended and ready says that it worked. A failed store is
    // finished without being ready, which lets the chain go on.
    EXPECT_TRUE(Toolkit().PurchaseManager()->IsInitFinished());
    EXPECT_FALSE(engine::StoredSettings::HasKey("IsAbGroupEventSent"));
    EXPECT_FALSE(Toolkit().subscriptionManager()->IsReady()) << "the placeholder offer stays";
    EXPECT_FALSE(Toolkit().IsAllSdkReady());
    EXPECT_TRUE(Contains(toolkitLines, "[WexoToolKit init] PurchaseManager initialization failed"));
    EXPECT_EQ(game::MonetisationManagerTestAccess::AutoShowAttempts(*Toolkit().MonetizationManager()), 1) << "online: the consent auto-show is tried once";
    auto* ads = dynamic_cast<ApplovingAds*>(Toolkit().adManager()->Banner());
    ASSERT_NE(ads, nullptr);
    EXPECT_TRUE(ads->IsBannerVisible());
}

TEST_F(StartupChainTest, StoreThatNeverAnswersTimesOutAfterThirtySeconds) {
    sdk::StoreSandbox::Options().start = sdk::SandboxStartOutcome::Silent;
    SubscribeInitialized();
    Toolkit().Initilize(nullptr).Forget();

    Step(58, 0.5f); // 29 s
    EXPECT_FALSE(Initialized());
    EXPECT_FALSE(Toolkit().PurchaseManager()->IsInitFinished());
    // Six steps of 0.5 s take the clock from 29 s to at most 32 s, so the 30 second limit falls
    // inside this window.
    ASSERT_TRUE(StepUntil([&] { return Initialized(); }, 6, 0.5f));
    EXPECT_GE(engine::Time::unscaledTime(), 30.0);
    EXPECT_FALSE(Toolkit().PurchaseManager()->IsReady());
    EXPECT_TRUE(Contains(toolkitLines, "Store initialization timed out after 30 seconds"));
    EXPECT_TRUE(Contains(engineLines, "[SDKes] Engine IAP Initilize"));
}

// A step that stands in the chain after the SDK start-ups and ends it.
class BrokenStep : public BaseInitializationStep {
public:
    explicit BrokenStep(bool throws) : _throws(throws) {}
    engine::Task<bool> Execute() override {
        // The co_return below makes this a coroutine, so the exception goes to the task's promise
        // and reaches the chain through the task.
        if (_throws) throw std::runtime_error("store catalogue missing");
        co_return false;
    }
    const char* TypeName() const override { return "BrokenStep"; }

private:
    bool _throws;
};

// The parameter chooses how the step fails: true throws, false returns false.
class FailingStepTest : public StartupChainTest, public ::testing::WithParamInterface<bool> {};

TEST_P(FailingStepTest, FailingStepIsLoggedWithItsNameAndEndsTheChain) {
    std::unique_ptr<BaseInitializationStep> chain = WexoToolKit::BuildDefaultPipeline();
    // The chain pointer is the first step, so two hops lead to the third, SDKInitializationStep.
    BaseInitializationStep* third = chain->NextStep->NextStep.get();
    auto broken = std::make_unique<BrokenStep>(GetParam());
    // The rest of the chain has to move behind the broken step first. Assigning to the third
    // step's NextStep before that would destroy steps four to seven.
    broken->NextStep = std::move(third->NextStep);
    third->NextStep = std::move(broken);
    WexoToolKitTestAccess::SetPipelineForNextStart(Toolkit(), std::move(chain));
    SubscribeInitialized();

    Toolkit().Initilize(nullptr).Forget();
    Step(120);

    EXPECT_FALSE(Initialized());
    EXPECT_FALSE(Toolkit().wasInitialized());
    // This is the step right behind the broken one, so its missing line shows that the chain
    // stopped there.
    EXPECT_FALSE(Contains(toolkitLines, "[WexoToolKit init] Execute ManagersSetupStep"));
    // One failure gives one error line; the assert also protects the index used below.
    ASSERT_EQ(errorLines.size(), 1u);
    EXPECT_NE(errorLines[0].find("[WexoToolKit] Start-up step BrokenStep failed"), std::string::npos);
    EXPECT_NE(errorLines[0].find(GetParam() ? "it threw: store catalogue missing" : "the step reported failure"), std::string::npos);
    EXPECT_NE(Toolkit().analyticsManager(), nullptr) << "the managers made so far stay";
    // The push manager was made by one of the first three steps, so it exists here, but the start
    // ended before it became ready.
    EXPECT_FALSE(Toolkit().PushNotificationManager()->IsReady());
}

INSTANTIATE_TEST_SUITE_P(ReturnsFalseOrThrows, FailingStepTest, ::testing::Bool());

TEST_F(StartupChainTest, PushIsReadyAfterStartAndItsHandlersWriteOneLineEach) {
    Toolkit().Initilize(nullptr).Forget();
    ASSERT_TRUE(StepUntil([&] { return Toolkit().wasInitialized(); }, 30));
    EXPECT_TRUE(Toolkit().PushNotificationManager()->IsReady());
    EXPECT_EQ(Count(engineLines, "PushNotificationManager OnPushReceived"), 0);

    // Raised straight on the observer, so this tests the manager's subscription without any push
    // service, and shows that the opened handler does not react to a received push.
    EventsObserver::Instance().RaiseEvent("PushNotificationPushReceived", EventPayload{{"message", std::string("hi")}});
    EXPECT_EQ(Count(engineLines, "PushNotificationManager OnPushReceived"), 1);
    EXPECT_EQ(Count(engineLines, "PushNotificationManager OnPushOpened"), 0);
}

} // namespace
} // namespace game::testing
