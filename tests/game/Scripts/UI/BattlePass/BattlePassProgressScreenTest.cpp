/*
 * Plays the end of a level on the battle-pass progress screen and follows the points, the bar, the
 * chest and the state change over time. EndLevel prepares the starting points and the round
 * rewards, then enters the battle-pass state, which adds the points at once and starts the
 * animation. The tests then step the clock by delays read from the config, so changed timings do
 * not break them. Unlike the popup tests, these run on the thresholds that come with the loaded
 * pass.
 */
#include "BattlePassScreensFixture.h"

#include "game/Scripts/Core/Gameplay/Rewards/SnakeRoundRewards.h"
#include "game/Scripts/UI/BattlePass/BattlePassPopupEvent.h"
#include "game/Scripts/UI/BattlePass/BattlePassProgressScreen.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

using namespace game;

namespace {

class BattlePassProgressScreenTest : public screenstest::BattlePassScreensFixture {
protected:
    void SetUp() override {
        BattlePassScreensFixture::SetUp();
        screen = BuildPass<BattlePassProgressScreen>(&BattlePassScreensSetup::BuildProgressScreen);
        // Read before a round has resized the fill, so it is the width of a full bar and the base
        // for BarFraction.
        fullWidth = screen->progressBarFillRect->sizeDelta().x;
        // The screen opens the popup without naming a skin. The counter is reset by EndLevel, so
        // it covers one round.
        passConfig->battlePassPopupEvent->Subscribe([this](BattlePassPopupData data) {
            ++popups;
            EXPECT_EQ(data.snakeSkinConfig, nullptr);
        });
        // The whole animation: the delay, the particles' flight, the fill.
        animationSeconds = passConfig->rewardingAnimationDelay + passConfig->chestParticlesReachBarDelay + passConfig->chestAnimationDuration;
    }

    // A level ends with `reward` pass points (none when negative) from `start` points.
    void EndLevel(int start, int reward) {
        config->mainMenuState->Enter();
        StepSeconds(0.6f);
        SetPoints(start);
        auto* rewards = passConfig->snakeRoundRewards;
        rewards->Clear();
        rewards->AddReward({engine::AssetRegistry::Load<Currency>("Currency/Coins"), 40, std::nullopt, "", FxEnum::None});
        // Zero is still listed as a reward and a negative number is not, which separates "earned
        // nothing" from "no pass points in the round".
        if (reward >= 0) rewards->AddReward({points, reward, std::nullopt, "", FxEnum::None});
        popups = 0;
        passConfig->battlePassState->Enter();
        Step();
    }

    float BarFraction() const { return screen->progressBarFillRect->sizeDelta().x / fullWidth; }

    BattlePassProgressScreen* screen = nullptr;
    float fullWidth = 0.0f;
    float animationSeconds = 0.0f;
    int popups = 0;
};

TEST_F(BattlePassProgressScreenTest, PointsAreAddedOnceAndOnlyTheTierInProgressAnimates) {
    // Thresholds 10, 25, 45, ...
    ASSERT_EQ(tiers->requiredPoints[0], 10);
    ASSERT_EQ(tiers->requiredPoints[1], 25);
    struct Case {
        int start;
        int reward;
        float barBefore;
        float barAfter;
        const char* percentAfter;
        const char* level;
        int popups;
    };
    // Fractions are measured inside the current tier. From 12 points the tier runs from 10 to 25,
    // so the bar starts at (12 - 10) / 15 = 2/15; three more points make it 5/15, shown as "33%".
    // Without a gain it stays at 2/15, shown as "13%". The popup opens only in the cases that
    // complete a tier.
    const Case cases[] = {
        {0, 10, 0.0f, 1.0f, "100%", "Level 1", 1},      // exactly completes the first tier
        {5, 50, 0.5f, 1.0f, "100%", "Level 1", 1},      // crosses three tiers: only the first animates
        {12, 3, 2.0f / 15.0f, 5.0f / 15.0f, "33%", "Level 2", 0},
        {12, 0, 2.0f / 15.0f, 2.0f / 15.0f, "13%", "Level 2", 0},
        {12, -1, 2.0f / 15.0f, 2.0f / 15.0f, "13%", "Level 2", 0}, // no pass points in the round
    };
    for (const Case& c : cases) {
        EndLevel(c.start, c.reward);
        const int added = c.reward > 0 ? c.reward : 0;
        // Checked right after the state is entered and again after the animation: the points are
        // there from the start, and the animation must not add them a second time.
        EXPECT_EQ(points->Value().Coins, c.start + added) << c.start << "+" << c.reward;
        EXPECT_NEAR(BarFraction(), c.barBefore, 1e-3f) << c.start << "+" << c.reward;
        EXPECT_EQ(screen->progressBarLevelText->text(), c.level);
        EXPECT_EQ(screen->hasReward(), c.reward >= 0);
        if (c.reward >= 0) {
            EXPECT_EQ(screen->rewardAmountText->text(), std::to_string(c.reward));
        }
        StepSeconds(animationSeconds + 0.1f);
        EXPECT_NEAR(BarFraction(), c.barAfter, 1e-3f) << c.start << "+" << c.reward;
        EXPECT_NEAR(screen->chestFillImage->fillAmount(), c.barAfter, 1e-3f);
        EXPECT_EQ(screen->progressBarPercentageText->text(), c.percentAfter);
        EXPECT_EQ(popups, c.popups) << c.start << "+" << c.reward;
        EXPECT_EQ(screen->progressBarLevelText->text(), c.level) << "the tier in progress keeps its number";
        EXPECT_EQ(points->Value().Coins, c.start + added) << "added once";
        EXPECT_EQ(CurrentState(), "States/BattlePassState");
    }
}

TEST_F(BattlePassProgressScreenTest, TheResultStateFollowsThePauseAfterTheAnimation) {
    EndLevel(0, 10);
    // Stops 0.2 seconds before the hand-over; the next 0.4 seconds carry it 0.2 seconds past.
    StepSeconds(animationSeconds + passConfig->changeStateDelay - 0.2f);
    EXPECT_EQ(CurrentState(), "States/BattlePassState");
    EXPECT_EQ(popups, 1);
    StepSeconds(0.4f);
    EXPECT_EQ(CurrentState(), "States/ResultState");
}

TEST_F(BattlePassProgressScreenTest, LeavingTheStateBeforeTheHandOverCancelsIt) {
    EndLevel(0, 10);
    // The animation is over but the pause before the result state is still running. Entering the
    // menu now must cancel the change that is pending.
    StepSeconds(animationSeconds + 0.1f);
    config->mainMenuState->Enter();
    StepSeconds(passConfig->changeStateDelay + 0.5f);
    EXPECT_EQ(CurrentState(), "States/MainMenuState");

    // Left during the animation: no popup either.
    EndLevel(0, 10);
    // Leaves 0.1 seconds after the starting delay, then waits long enough for both the popup and
    // the state change to have happened if they were still scheduled.
    StepSeconds(passConfig->rewardingAnimationDelay + 0.1f);
    config->mainMenuState->Enter();
    StepSeconds(animationSeconds + passConfig->changeStateDelay);
    EXPECT_EQ(popups, 0);
    EXPECT_EQ(CurrentState(), "States/MainMenuState");
}

TEST_F(BattlePassProgressScreenTest, TheLevelThatCompletesThePassOpensThePopupAndLaterLevelsFindItComplete) {
    const int last = tiers->requiredPoints.back();
    const int beforeLast = tiers->requiredPoints[tiers->requiredPoints.size() - 2];
    // Starts exactly on the second-to-last threshold and earns just the points of the last tier.
    EndLevel(beforeLast, last - beforeLast);
    StepSeconds(animationSeconds + 0.1f);
    EXPECT_EQ(popups, 1);
    EXPECT_TRUE(pass->IsBattlePassCompleted());
    // The index counts from zero, so the last tier is the number of thresholds minus one.
    EXPECT_EQ(screen->initialTierIndex(), static_cast<int>(tiers->requiredPoints.size()) - 1);
}

} // namespace
