/*
 * Tests the GameAnalytics trackers and remote config against a sandboxed SDK. The tracker tests
 * check that an event's values become fields in the same order and that tracking leaves the event
 * unchanged. The remote config tests advance time in small frames, because the update check polls
 * readiness about once a second and waits one more second before raising RemoteConfigUpdated. The
 * fixture counts those events through the shared EventsObserver.
 */
#include "game/WexoToolKit/ToolkitTestFixture.h"

#include "game/WexoToolKit/Runtime/Core/Analytics/DesignEventBasic.h"
#include "game/WexoToolKit/Runtime/Core/Events/EventsObserver.h"
#include "game/WexoToolKit/SDKImplementations/GameAnalytics/GameAnalyticsRemoteConfig.h"
#include "game/WexoToolKit/SDKImplementations/GameAnalytics/GameAnalyticsTrackers.h"

#include "sdk/GameAnalyticsSandbox.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace game::testing {
namespace {

class GameAnalyticsTest : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        // The handler captures this fixture while the observer is shared, so TearDown has to
        // unsubscribe before the fixture is destroyed.
        _updates = EventsObserver::Instance().SubscribeToEvent("RemoteConfigUpdated", [this](EventPayload*) { ++updates; });
    }

    void TearDown() override {
        EventsObserver::Instance().UnsubscribeFromEvent("RemoteConfigUpdated", _updates);
        sdk::GameAnalyticsSandbox::Reset();
        ToolkitTest::TearDown();
    }

    // Steps frames of `ms` milliseconds each.
    void StepMs(int frames, int ms) { Step(frames, ms / 1000.0f); }

    int updates = 0;

private:
    EventsObserver::Subscription _updates = 0;
};

TEST_F(GameAnalyticsTest, LevelTrackersTakeEveryValueInOrderAndLeaveTheEventAlone) {
    DesignEventBasic designEvent;
    designEvent.SetEventName("level_start");
    designEvent.AddKeyValue("level_number", "12");
    designEvent.AddKeyValue("level_type", "Location 3");
    // A copy taken before any tracker runs, so the later comparisons would show a change made to
    // the event itself.
    const DesignEventValueList before = designEvent.Values().Entries();

    const GameAnalyticsFields fields = ToGameAnalyticsFields(designEvent);
    std::vector<std::unique_ptr<ITracker>> trackers;
    trackers.push_back(std::make_unique<GALevelStartTracker>());
    trackers.push_back(std::make_unique<GALevelFinishTracker>());
    trackers.push_back(std::make_unique<GALevelFailTracker>());
    trackers.push_back(std::make_unique<GADesignEventTracker>());
    for (const auto& tracker : trackers) tracker->TrackEvent(designEvent);

    EXPECT_EQ(fields, before);
    EXPECT_EQ(fields.size(), designEvent.Values().size());
    // The last value added is also the last field, so the order is kept as well as the number.
    EXPECT_EQ(fields.back(), (std::pair<std::string, std::string>{"level_type", "Location 3"}));
    EXPECT_EQ(designEvent.Values().Entries(), before);
    EXPECT_TRUE(errorLines.empty());
}

TEST_F(GameAnalyticsTest, AnEventWithoutValuesGivesNoFields) {
    DesignEventBasic designEvent;
    // Empties the list explicitly, so the test does not depend on what a new event holds.
    designEvent.Values().Replace({});

    EXPECT_TRUE(ToGameAnalyticsFields(designEvent).empty());
    GALevelStartTracker().TrackEvent(designEvent);
}

TEST_F(GameAnalyticsTest, TheRemoteConfigIsInitialisedByItsStartAndReportsWhenAsked) {
    GameAnalyticsRemoteConfig config;
    EXPECT_FALSE(config.IsInitialized());
    config.RaiseEventConfigUpdated();
    EXPECT_EQ(updates, 1);

    EXPECT_TRUE(config.InitAsync().IsCompleted());

    EXPECT_TRUE(config.IsInitialized());
    EXPECT_EQ(config.GetConfigVersion(), "");
    EXPECT_FALSE(config.IsConfigReady());
    // Still one, from the explicit raise above: the start marks the provider initialised without
    // raising an update. Being initialised is also separate from the configuration being ready,
    // which is still false.
    EXPECT_EQ(updates, 1);
}

TEST_F(GameAnalyticsTest, TheUpdateCheckWaitsASecondPastTheFirstReadyReading) {
    GameAnalyticsRemoteConfig config;
    engine::Task<void> check = config.CheckForConfigUpdate();
    // 30 frames of 100 ms make 3 s without readiness. The 9 frames after the switch reach 3.9 s,
    // the reading near 4 s sees it ready, and the extra wait ends near 5 s, inside the 5.1 s
    // reached by the last 12 frames.
    StepMs(30, 100);
    EXPECT_FALSE(check.IsCompleted());

    sdk::GameAnalyticsSandbox::SetRemoteConfigsReady(true);
    // The reading that sees it ready comes at the next whole second; the wait after it ends a second later.
    StepMs(9, 100);
    EXPECT_FALSE(check.IsCompleted());
    EXPECT_EQ(updates, 0);
    StepMs(12, 100);

    EXPECT_TRUE(check.IsCompleted());
    EXPECT_FALSE(check.IsFaulted());
    EXPECT_EQ(updates, 1);
}

TEST_F(GameAnalyticsTest, AReadyConfigurationStillWaitsOneSecond) {
    sdk::GameAnalyticsSandbox::SetRemoteConfigsReady(true);
    GameAnalyticsRemoteConfig config;

    engine::Task<void> wait = config.WaitUntilIsReady();
    // 9 frames make 0.9 s, just short of the wait, and 2 more make 1.1 s, just past it.
    StepMs(9, 100);
    EXPECT_FALSE(wait.IsCompleted());
    StepMs(2, 100);

    EXPECT_TRUE(wait.IsCompleted());
    // Waiting alone raises nothing; the event belongs to CheckForConfigUpdate.
    EXPECT_EQ(updates, 0);
}

TEST_F(GameAnalyticsTest, AFailingReadinessCheckFaultsTheUpdateCheckWithoutAnEvent) {
    GameAnalyticsRemoteConfig config;
    engine::Task<void> check = config.CheckForConfigUpdate();
    // The failure is switched on after the check has begun, so it strikes a reading made while the
    // frames run. The exception ends up in the task and the event is skipped.
    sdk::GameAnalyticsSandbox::FailChecks("SDK not started");

    StepMs(25, 100);

    ASSERT_TRUE(check.IsCompleted());
    EXPECT_TRUE(check.IsFaulted());
    EXPECT_EQ(updates, 0);
}

TEST_F(GameAnalyticsTest, TheCheckOutlivesTheProvider) {
    engine::Task<void> check;
    {
        GameAnalyticsRemoteConfig config;
        check = config.CheckForConfigUpdate();
    }
    sdk::GameAnalyticsSandbox::SetRemoteConfigsReady(true);
    // 2.5 s covers a ready reading at about 1 s and the further one-second wait. The event must
    // still arrive although the provider was destroyed before the first frame.
    StepMs(25, 100);

    EXPECT_TRUE(check.IsCompleted());
    EXPECT_EQ(updates, 1);
}

} // namespace
} // namespace game::testing
