/*
 * Small checks of the parts a level is built from: choosing a level type by index, turning
 * remaining time into progress, and a lose condition fed by the death event. Each test creates its
 * objects locally and calls them directly, without a running loop.
 */
#include "game/Components/GameLoop/Conditions/DeathLoseCondition.h"
#include "game/Components/GameLoop/Events/DeathData.h"
#include "game/Components/GameLoop/LevelTypes/ConditionLevelType.h"
#include "game/Components/GameLoop/LevelTypes/LevelTypesCollection.h"
#include "game/Components/GameLoop/TimerVariable.h"

#include "engine/di/DiContainer.h"
#include "engine/signals/Variable.h"

#include <gtest/gtest.h>

namespace {

// With three levels, the current index 4 wraps to 4 % 3 = 1, the second. A negative index does not
// wrap and gives null.
TEST(LevelTypesCollectionTest, IndicesPastTheEndWrapAround) {
    game::ConditionLevelType first, second, third;
    game::LevelTypesCollection collection;
    collection.Levels = {&first, &second, &third};
    engine::IntVariable index;
    collection.CurrentLevelIndex = &index;
    index.SetValue(4);
    EXPECT_EQ(collection.GetCurrentLevelType(), &second);
    EXPECT_EQ(collection.GetLevelType(2), &third);
    EXPECT_EQ(collection.GetLevelType(-1), nullptr);
}

struct ProgressCase {
    int initial;
    float value;
    float progress;
};

class TimerProgressTest : public ::testing::TestWithParam<ProgressCase> {};

// Progress is the time used divided by the initial time: 15 left of 60 gives 45 / 60 = 0.75, and
// -6 gives 66 / 60 = 1.1, so it is not held at 1. An initial value of 0 would divide by zero and
// gives 0 instead.
TEST_P(TimerProgressTest, ProgressRunsFromZeroAtTheStartPastOneBelowZero) {
    game::TimerVariable timer;
    timer.SetInitialValue(GetParam().initial);
    timer.SetValue(GetParam().value);
    EXPECT_FLOAT_EQ(timer.GetProgress(), GetParam().progress);
}

INSTANTIATE_TEST_SUITE_P(Values, TimerProgressTest,
                         ::testing::Values(ProgressCase{0, 5.0f, 0.0f}, ProgressCase{60, 60.0f, 0.0f}, ProgressCase{60, 15.0f, 0.75f},
                                           ProgressCase{60, 0.0f, 1.0f}, ProgressCase{60, -6.0f, 1.1f}));

// The condition remembers a death until Reset. The order at the end matters: it is reset before
// Dispose, so a death still being heard would show up as met.
TEST(DeathLoseConditionTest, ADeathMeetsItUntilResetAndADisposedConditionHearsNoMore) {
    game::AssetDeathEvent deaths;
    game::DeathLoseCondition condition;
    condition.playerDeathEvent = &deaths;
    engine::DiContainer container;
    condition.Inject(container);
    condition.Inject(container); // a second level's injection listens once
    EXPECT_EQ(deaths.SubscriberCount(), 1u);
    deaths.Raise(game::DeathData{});
    EXPECT_TRUE(condition.IsMet());
    condition.Reset();
    EXPECT_FALSE(condition.IsMet());
    condition.Dispose();
    deaths.Raise(game::DeathData{});
    EXPECT_FALSE(condition.IsMet());
}

} // namespace
