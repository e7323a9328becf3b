/*
 * Drives a live GameStatistic through raised events and simulated frames, then reads it back
 * through its getters and the stored settings. Start events bring the level data, Win and Fail end
 * the timing, and Step moves the clock, so the order of these calls decides the expected numbers.
 * The event bus and the stored settings are reached statically and shared, which is how a second
 * statistic finds what the first one left behind.
 */
#include "ToolkitTestFixture.h"

#include "game/WexoToolKit/Runtime/Core/Events/EventsObserver.h"
#include "game/WexoToolKit/Runtime/Core/Events/ObservableEventKeys.h"
#include "game/WexoToolKit/Runtime/Core/Statistics/GameStatistic.h"

#include "engine/storage/StoredSettings.h"

#include <memory>

namespace game::testing {
namespace {

class GameStatisticTest : public ToolkitTest {
protected:
    // The defaults describe a start at cycle 0 and index 0 in "Location 1", so a test passes just
    // the fields it checks; the payload still holds the four keys on each call.
    static void RaiseStart(int levelNumber, int cycle = 0, int index = 0, const std::string& type = "Location 1") {
        EventsObserver::Instance().RaiseEvent("Start", EventPayload{{ObservableEventKeys::LevelNumber, levelNumber},
                                                                    {ObservableEventKeys::LevelCycleNumber, cycle},
                                                                    {ObservableEventKeys::LevelIndex, index},
                                                                    {ObservableEventKeys::LevelType, type}});
    }
    static void Raise(const char* name) { EventsObserver::Instance().RaiseEvent(name, EventPayload{}); }
};

TEST_F(GameStatisticTest, FreshInstallCountsTheFirstLaunchAtOnce) {
    GameStatistic statistic;
    // The count rises in the constructor, before a frame has run, and the stored value is already
    // 1 in memory.
    EXPECT_EQ(statistic.LaunchCount(), 1);
    EXPECT_EQ(engine::StoredSettings::GetInt("LaunchCount"), 1);
    Step();
    EXPECT_FALSE(engine::StoredSettings::IsDirty()) << "the launch count is written by the end of the frame";
    // With nothing stored, level number and level index read 1 while the counters read 0.
    EXPECT_EQ(statistic.LevelNumber(), 1);
    EXPECT_EQ(statistic.LevelStartCount(), 0);
    EXPECT_EQ(statistic.TotalPlayTimeSeconds(), 0);
    EXPECT_EQ(statistic.SessionLevel(), 0);
    EXPECT_EQ(statistic.LevelIndex(), 1);
}

TEST_F(GameStatisticTest, LevelStartTakesTheStoredNumberAsPrevious) {
    GameStatistic statistic;
    // The unset level number reads as 1, so the first start already has 1 as its previous level.
    RaiseStart(1, 0, 0, "Location 1");
    EXPECT_EQ(statistic.PreviousLevelNumber(), 1);
    EXPECT_EQ(statistic.SessionLevel(), 1);
    EXPECT_EQ(statistic.LevelStartCount(), 1);
    EXPECT_EQ(engine::StoredSettings::GetInt("LevelNumber"), 1);

    // Previous is the number the last start stored, 1, and not 4 - 1 = 3.
    RaiseStart(4, 1, 2, "Location 3");
    EXPECT_EQ(statistic.PreviousLevelNumber(), 1);
    EXPECT_EQ(statistic.LevelNumber(), 4);
    EXPECT_EQ(statistic.LevelCycleNumber(), 1);
    EXPECT_EQ(statistic.LevelIndex(), 2);
    EXPECT_EQ(statistic.CurrentLevelType(), "Location 3");
    EXPECT_EQ(statistic.SessionLevel(), 2);
}

TEST_F(GameStatisticTest, LevelNumberZeroMakesTheNextStartItsOwnPrevious) {
    GameStatistic statistic;
    // A stored 0 is not handed on as a previous level: the start of level 5 falls back to its own
    // number.
    RaiseStart(0);
    RaiseStart(5);
    EXPECT_EQ(statistic.PreviousLevelNumber(), 5);
}

TEST_F(GameStatisticTest, PlayTimeDropsTheFractionAtEachUpdate) {
    GameStatistic statistic;
    int previous = 0;
    for (int update = 1; update <= 3; ++update) {
        // Each update keeps 1 s of the 1.5 s and loses the rest instead of carrying it over, so
        // 4.5 s of play end up as 3 and not 4.
        Step(3, 0.5f); // 1.5 s
        statistic.UpdatePlaytime();
        const int now = engine::StoredSettings::GetInt("TotalPlayTimeSeconds");
        EXPECT_EQ(now - previous, 1) << "update " << update;
        previous = now;
    }
}

TEST_F(GameStatisticTest, TimeOnLevelRunsFromStartToEnd) {
    GameStatistic statistic;
    // This second passes before the start and must not count for the level.
    Step(2, 0.5f);
    RaiseStart(1);
    Step(5, 0.5f);
    EXPECT_EQ(statistic.TimeSpendOnLevel(), 0) << "start and end are both set at the start";
    Raise("Win");
    // 5 x 0.5 s = 2.5 s, cut to 2.
    EXPECT_EQ(statistic.TimeSpendOnLevel(), 2);
    RaiseStart(2);
    Step(1, 0.9f);
    Raise("Fail");
    // 0.9 s is cut to 0, which also shows that the earlier level's 2 is not kept.
    EXPECT_EQ(statistic.TimeSpendOnLevel(), 0);
}

TEST_F(GameStatisticTest, CountersSurviveARestartAndTheSessionStartsAgain) {
    {
        // The inner scope destroys the first statistic before the restart, so the second one can
        // know just what was stored.
        GameStatistic statistic;
        RaiseStart(3);
        Step(3, 1.0f);
        Raise("Win");
    }
    Restart();
    GameStatistic statistic;
    EXPECT_EQ(statistic.LaunchCount(), 2);
    EXPECT_EQ(statistic.LevelNumber(), 3);
    EXPECT_EQ(statistic.LevelStartCount(), 1);
    // No UpdatePlaytime call was made above, yet the 3 x 1 s come back.
    EXPECT_EQ(statistic.TotalPlayTimeSeconds(), 3);
    EXPECT_EQ(statistic.SessionLevel(), 0);
}

} // namespace
} // namespace game::testing
