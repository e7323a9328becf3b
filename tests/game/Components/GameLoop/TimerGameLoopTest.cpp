/*
 * Plays whole rounds of the timer loop and checks how they end: by time-out, by death, or after a
 * revive or a bonus-time offer. Many cases put two of these in the same update or let one fall
 * into the end delay, because the result depends on which the loop handles first. Tests kill the
 * player or set the timer between steps, so the next step sees the change, and they enter states
 * directly to play the part of the revive screen. The recorded ends, state entries, reports and
 * snake calls then show both what happened and that it happened once.
 */
#include "GameLoopFixture.h"

#include "game/WexoToolKit/Runtime/Core/Events/ObservableEventKeys.h"

using namespace looptest;

namespace {

class TimerGameLoopTest : public GameLoopFixture {};

// The counters start at values that differ from the expected results, so each change is visible:
// the round counter goes from 0 to 1 and the kill count from 4 to 0. The analytics counter is set
// to 7 to show that the report takes its level number from there.
TEST_F(TimerGameLoopTest, TheRoundStartsAfterTheDelayWithTheLocationTimerAndItsReport) {
    engine::AssetRegistry::Load<engine::IntVariable>("Gameplay/GameLoop/Variables/RoundCounter")->SetValue(0);
    engine::AssetRegistry::Load<engine::IntVariable>("Gameplay/GameLoop/Variables/RoundCounterAnalytics")->SetValue(7);
    engine::AssetRegistry::Load<engine::IntVariable>("Gameplay/Variables/KillCount")->SetValue(4);
    MakeLoop();
    EXPECT_EQ(manager.calls, (std::vector<std::string>{"Initialize"}));

    config->gameState->Enter();
    const double entered = engine::Time::unscaledTime();
    ASSERT_TRUE(StepUntil([&] { return started > 0; }, 100));
    // The delay is measured in unscaled time. The start may not come early, and may come at most
    // two frames late because time advances in whole frames.
    EXPECT_GE(engine::Time::unscaledTime() - entered, START_DELAY - 1e-6);
    EXPECT_LT(engine::Time::unscaledTime() - entered, START_DELAY + 2 * FRAME);
    EXPECT_TRUE(RoundUpdaterOn());
    EXPECT_TRUE(player->IsAlive()); // the level start switched the player on
    EXPECT_EQ(timer->initialValue, ROUND_SECONDS);
    EXPECT_EQ(IntValue("Gameplay/GameLoop/Variables/RoundCounter"), 1);
    EXPECT_EQ(IntValue("Gameplay/Variables/KillCount"), 0);
    ASSERT_EQ(reports, (std::vector<std::string>{"Start"}));
    EXPECT_EQ(game::payload::GetInt(&lastPayload, "level_number"), 7);
    EXPECT_EQ(game::payload::GetInt(&lastPayload, "level_cycle_number", -1), 0);
    EXPECT_EQ(game::payload::GetInt(&lastPayload, "level_index", -1), 0);
    EXPECT_EQ(game::payload::GetText(&lastPayload, "level_type"), "Location 1");
}

TEST_F(TimerGameLoopTest, ATimeOutIsSeenOneUpdateAfterTheTimerReachesZero) {
    product.owned = true;
    product.bonusTime = 0; // the owned seconds are spent at once, so the next time-out wins
    MakeLoop();
    StartRound();
    // Stops in the very update where the timer reaches zero, which makes the next two checks
    // exact: no end yet, and a win one step later.
    ASSERT_TRUE(StepUntil([&] { return timer->Value() <= 0.0f; }, 400));
    EXPECT_TRUE(ended.empty());
    Step();
    EXPECT_EQ(ended, (std::vector<bool>{true}));
    EXPECT_TRUE(loop->IsBonusTimeUsed());
}

// A death in the update where the timer runs out wins over the time-out: the level is lost (or the
// revive opens) and no bonus-time offer opens over it, whatever the product.
struct DeathAtTimeOutCase {
    const char* name;
    int maxRevives;
    bool owned;
    // Without a revive the level state stays current, because the end delay is still running; with
    // one, the revive state opens in the same update.
    const char* stateAfter; // right after the update
};

class DeathAtTimeOutTest : public GameLoopFixture, public ::testing::WithParamInterface<DeathAtTimeOutCase> {};

TEST_P(DeathAtTimeOutTest, TheDeathWinsAndNoOfferOpens) {
    const DeathAtTimeOutCase& c = GetParam();
    product.owned = c.owned;
    product.bonusTime = 0;
    MakeLoop(c.maxRevives);
    int offers = 0;
    config->bonusTimePopupEvent->Subscribe([&] { ++offers; });
    StartRound();
    // Both the expired timer and the death are set up before one single step, so the loop meets
    // them in the same update and has to choose.
    timer->SetValue(0.0f);
    KillPlayer();
    Step();
    EXPECT_EQ(CurrentState(), c.stateAfter);
    // The revive pending keeps the time-out waiting; declining it loses.
    Step(10);
    // Entering another state while the revive is pending stands for declining it. Without a revive
    // the loss is already decided, and the loop moves on by itself after the end delay.
    if (c.maxRevives > 0) config->battlePassState->Enter();
    // Runs the whole end delay plus two frames of margin, since the delay may finish partway
    // through a step.
    Step(static_cast<int>(END_DELAY / FRAME) + 2);
    EXPECT_EQ(ended, (std::vector<bool>{false}));
    EXPECT_FALSE(engine::AssetRegistry::Load<engine::BoolVariable>("Gameplay/GameLoop/Variables/LevelWin")->Value());
    EXPECT_EQ(offers, 0);
    EXPECT_FALSE(loop->IsBonusTimePopupShown());
    // The snakes are switched off when an offer opens, so a count of 0 confirms from the other
    // side that none did.
    EXPECT_EQ(manager.Count("SnakesOff"), 0);
    EXPECT_EQ(std::count(reports.begin(), reports.end(), "Fail"), 1);
    EXPECT_EQ(CurrentState(), "BattlePassState");
    EXPECT_FALSE(RoundUpdaterOn());
}

INSTANTIATE_TEST_SUITE_P(Paths, DeathAtTimeOutTest,
                         ::testing::Values(DeathAtTimeOutCase{"NoReviveLeft", 0, false, "LevelState"},
                                           DeathAtTimeOutCase{"NoReviveLeftWithTheProduct", 0, true, "LevelState"},
                                           DeathAtTimeOutCase{"ReviveLeft", 1, false, "ReviveState"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Bonus time: owned from the start, bought in the offer, or declined.
struct BonusCase {
    // `offersShown` is 0 when the product is owned from the start, as there is nothing left to
    // offer. `bonusSeconds` is 0 when the offer is declined, and then the first time-out wins.
    const char* name;
    bool ownedAtStart;
    bool buyInOffer;
    int offersShown;
    int bonusSeconds; // added to the round
};

class BonusTimeTest : public GameLoopFixture, public ::testing::WithParamInterface<BonusCase> {};

// One loop serves all three paths. It steps until the level ends and, if an offer appears, answers
// it according to the case. The limit of 1000 frames turns a round that never ends into a failed
// check.
TEST_P(BonusTimeTest, TheBonusIsAddedOnceAndTheNextTimeOutWins) {
    const BonusCase& bonus = GetParam();
    product.owned = bonus.ownedAtStart;
    product.bonusTime = 3;
    MakeLoop();
    int offers = 0;
    int added = 0;
    config->bonusTimePopupEvent->Subscribe([&] { ++offers; });
    timer->OnBonusTimeAdded.Subscribe([&] { ++added; });
    StartRound();

    float highest = 0.0f;
    bool offerSeenOpen = false;
    for (int frame = 0; frame < 1000 && ended.empty(); ++frame) {
        Step();
        highest = std::max(highest, timer->Value());
        // The flag makes sure that the offer is examined and answered once.
        if (loop->IsBonusTimePopupShown() && !offerSeenOpen) {
            offerSeenOpen = true;
            // While the offer is open everything stands still.
            const float frozen = timer->Value();
            Step(10);
            EXPECT_EQ(timer->Value(), frozen);
            EXPECT_FALSE(RoundUpdaterOn());
            EXPECT_EQ(manager.calls.back(), "SnakesOff");
            EXPECT_TRUE(ended.empty());
            // Ownership is settled before the popup reports that it closed, so the loop finds the
            // answer when it reacts to the closing.
            product.owned = bonus.buyInOffer;
            config->bonusTimePopupClosedEvent->Raise();
        }
    }
    EXPECT_EQ(offers, bonus.offersShown);
    EXPECT_EQ(added, bonus.bonusSeconds > 0 ? 1 : 0);
    EXPECT_EQ(timer->bonusTimeAdded, bonus.bonusSeconds > 0);
    EXPECT_EQ(ended, (std::vector<bool>{true}));
    // The round ran for its own seconds plus the bonus, within a frame.
    const float played = static_cast<float>(engine::Time::time());
    // With the bonus the clock must pass 2 + 3 + 0.5 - 0.1 = 5.4 s, without it 2.4 s. A bonus that
    // was announced but not added to the timer would fail here.
    EXPECT_GT(played, static_cast<float>(ROUND_SECONDS + bonus.bonusSeconds) + START_DELAY - 0.1f);
    // Adding the bonus switches the snakes on, even when no offer had switched them off. After a
    // declined offer they stay off, because the level is won.
    EXPECT_EQ(manager.Count("SnakesOn"), bonus.bonusSeconds > 0 ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Paths, BonusTimeTest,
                         ::testing::Values(BonusCase{"Owned", true, false, 0, 3}, BonusCase{"BoughtInTheOffer", false, true, 1, 3},
                                           BonusCase{"Declined", false, false, 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Follows one revive from start to end. The revive is used up when its screen opens, not when it
// is accepted, so none is left while the player is still choosing, and the second death loses
// without another screen.
TEST_F(TimerGameLoopTest, ARevivePausesTheRoundClearsNearbyBotsAndASecondDeathLoses) {
    MakeLoop(1);
    StartRound();
    Step(10);
    KillPlayer();
    Step();
    EXPECT_EQ(CurrentState(), "ReviveState");
    EXPECT_TRUE(loop->IsReviving());
    EXPECT_EQ(loop->RevivesLeft(), 0);
    const float paused = timer->Value();
    Step(30);
    EXPECT_EQ(timer->Value(), paused);
    EXPECT_TRUE(ended.empty());

    config->gameState->Enter();
    // No step is taken after entering the game state, so clearing the nearby bots and reviving
    // both happen inside that call. Revive is the last entry, which means the space around the
    // player is cleared first.
    EXPECT_EQ(manager.nearbyRadius, 20.0f);
    EXPECT_EQ(manager.calls.back(), "Revive");
    EXPECT_TRUE(player->gameObject()->activeSelf());
    Step(5);
    EXPECT_LT(timer->Value(), paused);

    KillPlayer();
    Step();
    // The loss is recorded in the update after the second death, while the next state follows just
    // after the end delay.
    EXPECT_EQ(ended, (std::vector<bool>{false}));
    EXPECT_EQ(Entries("ReviveState"), 1);
    EXPECT_EQ(rewards.fills, 1);
    Step(static_cast<int>(END_DELAY / FRAME) + 2);
    EXPECT_EQ(CurrentState(), "BattlePassState");
    EXPECT_EQ(std::count(reports.begin(), reports.end(), "Fail"), 1);
    EXPECT_EQ(IntValue("Gameplay/GameLoop/Variables/LoseCounter"), 1);
    EXPECT_EQ(IntValue("Gameplay/GameLoop/Variables/RoundCounterRaw"), 1);
    EXPECT_FALSE(RoundUpdaterOn());
}

// Here the loop itself picks the state after the end delay: with the pass complete it goes to the
// result, where the other tests, with an incomplete pass, reach the battle pass. A loss does not
// pause the timer, unlike a pending revive.
TEST_F(TimerGameLoopTest, WithoutRevivesTheFirstDeathLosesInThatUpdateAndTheTimerRunsOn) {
    pass.completed = true;
    MakeLoop(0);
    StartRound();
    KillPlayer();
    Step();
    EXPECT_EQ(ended, (std::vector<bool>{false}));
    EXPECT_FALSE(loop->IsTimerPaused());
    Step(static_cast<int>(END_DELAY / FRAME) + 2);
    EXPECT_EQ(CurrentState(), "ResultState"); // the pass is complete
    EXPECT_EQ(Entries("ReviveState"), 0);
}

TEST_F(TimerGameLoopTest, DecliningTheReviveLosesAndTheLoopEntersNoStateOfItsOwn) {
    MakeLoop(1);
    StartRound();
    KillPlayer();
    Step();
    ASSERT_EQ(CurrentState(), "ReviveState");
    config->resultState->Enter(); // the revive screen's choice
    // Checked without a step in between: the loss is recorded while the result state is being
    // entered.
    EXPECT_EQ(ended, (std::vector<bool>{false}));
    Step(static_cast<int>(END_DELAY / FRAME) + 2);
    EXPECT_EQ(CurrentState(), "ResultState");
    // Still one entry after the end delay, so the loop did not enter the result a second time on
    // top of the player's choice.
    EXPECT_EQ(Entries("ResultState"), 1);
    EXPECT_EQ(Entries("BattlePassState"), 0);
}

// After a loss nothing may bring the round back behind the result: no bonus-time offer opens in
// the losing update, and owned bonus seconds reaching their threshold during the end delay are
// neither added nor tried (and so not refused with a log line every update).
struct AfterLossCase {
    const char* name;
    bool ownedAtStart;
    // At 0 the time-out falls into the losing update itself. At 0.5 s it falls into the end delay
    // of 1 s, roughly halfway through.
    float timerAtDeath;
};

class AfterLossTest : public GameLoopFixture, public ::testing::WithParamInterface<AfterLossCase> {};

TEST_P(AfterLossTest, NothingSwitchesTheSnakesOnOrResumesTheRound) {
    product.owned = GetParam().ownedAtStart;
    MakeLoop(0);
    int offers = 0;
    config->bonusTimePopupEvent->Subscribe([&] { ++offers; });
    StartRound();
    timer->SetValue(GetParam().timerAtDeath);
    KillPlayer();
    // Starts after the kill and before the update that handles it, so the captured lines cover the
    // loss and what follows, not the start of the round.
    testsupport::LogCapture lines(engine::LogLevel::Info);
    Step();
    ASSERT_EQ(ended, (std::vector<bool>{false}));
    // Ownership is switched on after the loss in both cases, so bonus seconds are on hand
    // throughout the end delay and the loop has to ignore them.
    product.owned = true;
    for (int frame = 0; frame < static_cast<int>(END_DELAY / FRAME) + 10; ++frame) Step();
    // Makes sure that the test really reached the situation it is about; a timer still above zero
    // would let the checks below pass for nothing.
    EXPECT_LT(timer->Value(), 0.0f) << "the end delay ran past the threshold";
    EXPECT_EQ(offers, 0);
    EXPECT_FALSE(loop->IsBonusTimePopupShown());
    EXPECT_EQ(manager.Count("SnakesOn"), 0);
    EXPECT_EQ(manager.Count("SnakesOff"), 0);
    EXPECT_FALSE(timer->bonusTimeAdded);
    EXPECT_FALSE(RoundUpdaterOn());
    EXPECT_EQ(CurrentState(), "BattlePassState");
    EXPECT_EQ(ended.size(), 1u);
    EXPECT_FALSE(lines.Has({"[TimerGameLoop]", "bonus time"})) << "nothing about bonus time is logged after the loss";
}

INSTANTIATE_TEST_SUITE_P(Paths, AfterLossTest,
                         ::testing::Values(AfterLossCase{"TimeOutInTheLosingUpdate", false, 0.0f},
                                           AfterLossCase{"OwnedSecondsDuringTheEndDelay", true, 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

// The screens of the state that follows a declined revive read the round's rewards as that state
// is entered: the level has ended and its rewards are filled, once, before they do.
class DeclinedReviveTest : public GameLoopFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(DeclinedReviveTest, TheRewardsAreFilledOnceBeforeTheNextStateIsEntered) {
    game::AssetState* next = engine::AssetRegistry::Load<game::AssetState>(std::string("States/") + GetParam());
    std::vector<int> fillsSeen;
    std::vector<bool> endedSeen;
    // Subscribed before MakeLoop creates the loop, so this handler is registered ahead of anything
    // the loop adds to the state later. It notes what a screen would find at the moment of entry,
    // which the totals checked afterwards could not show.
    next->OnEnter.Subscribe([&] {
        fillsSeen.push_back(rewards.fills);
        endedSeen.push_back(!ended.empty());
    });
    MakeLoop(1);
    StartRound();
    KillPlayer();
    Step();
    ASSERT_EQ(CurrentState(), "ReviveState");
    EXPECT_EQ(rewards.fills, 0) << "a pending revive has not ended the level";
    next->Enter();
    // The list holds one entry with the value 1: the state was entered once, and the rewards had
    // already been filled by then.
    EXPECT_EQ(fillsSeen, (std::vector<int>{1}));
    EXPECT_EQ(endedSeen, (std::vector<bool>{true}));
    Step(static_cast<int>(END_DELAY / FRAME) + 2);
    // The end delay must not fill the rewards a second time.
    EXPECT_EQ(rewards.fills, 1);
    EXPECT_EQ(ended, (std::vector<bool>{false}));
    EXPECT_EQ(Entries(GetParam()), 1) << "the loop enters no state of its own";
    EXPECT_EQ(CurrentState(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(States, DeclinedReviveTest, ::testing::Values("ResultState", "BattlePassState"),
                         [](const auto& info) { return std::string(info.param); });

// The counterpart to declining: going back to the game state takes up the round again, so no level
// end is recorded, no rewards are filled and the loop stops counting as reviving.
TEST_F(TimerGameLoopTest, TakingTheReviveEndsNothingAndFillsNothing) {
    MakeLoop(1);
    StartRound();
    KillPlayer();
    Step();
    config->gameState->Enter();
    Step(5);
    EXPECT_TRUE(ended.empty());
    EXPECT_EQ(rewards.fills, 0);
    EXPECT_FALSE(loop->IsReviving());
}

} // namespace
