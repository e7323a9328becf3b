/*
 * Drives the revive screen's countdown, buttons and ad results, and checks which game state they
 * lead to. The level state is the starting point, and each showing allows one action: the timer
 * running out, declining, or a completed rewarded ad. A new showing clears that choice and starts
 * the countdown again. The fixture supplies the pass and a getter without a snake, so no killer is
 * involved.
 */
#include "ScreenUnitFixture.h"

#include "game/support/FixedPass.h"

#include "game/Modules/UIModule/Scripts/Components/FakeAds.h"
#include "game/Scripts/Core/Gameplay/Snake/ISnakesGetters.h"
#include "game/Scripts/UI/Revive/ReviveScreen.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace game;

namespace {

using testsupport::FixedPass;

// Lets the screen run with no player snake in the world, so that the tests concern only the timer,
// buttons and states.
class NoSnake : public ILocalSnakeGetter {
public:
    SnakeController* GetLocalSnake() const override { return nullptr; }
};

class ReviveScreenTest : public screenstest::ScreenUnitFixture {
protected:
    void SetUp() override {
        ScreenUnitFixture::SetUp();
        rewarded = std::make_shared<fakeads::Rewarded>();
        fakeads::Install(std::make_shared<fakeads::Banner>(), rewarded);
        // The container is given the address of a fixture member, so a test can change the pass
        // between showings.
        container.Bind<IPassComponent>().To<FixedPass>().FromInstance(&pass);
        container.Bind<ILocalSnakeGetter>().To<NoSnake>().FromInstance(&noSnake);
        screen = Build<ReviveScreen>(&GameScreensSetup::BuildReviveScreen);
        config->levelState->Enter();
        Step();
    }

    void Show() { ShowThrough(config->reviveState, screen); }

    FixedPass pass;
    NoSnake noSnake;
    std::shared_ptr<fakeads::Rewarded> rewarded;
    ReviveScreen* screen = nullptr;
};

TEST_F(ReviveScreenTest, WithoutInputTheScreenLeavesAfterTheReviveTimeForTheBattlePassOrTheResult) {
    struct Case {
        bool passCompleted;
        const char* expected;
    };
    for (const Case& c : {Case{false, "States/BattlePassState"}, Case{true, "States/ResultState"}}) {
        pass.completed = c.passCompleted;
        config->levelState->Enter();
        Step();
        Show();
        EXPECT_EQ(screen->timerText->text(), "5");
        StepSeconds(4.0f);
        EXPECT_EQ(CurrentState(), "States/ReviveState") << "one second is left";
        // One of five seconds is left, 1 / 5 = 0.2, and the tolerance covers about 0.1 s of
        // frames.
        EXPECT_NEAR(screen->timerIcon->fillAmount(), 0.2f, 0.02f);
        StepSeconds(1.1f);
        EXPECT_EQ(CurrentState(), c.expected);
        EXPECT_TRUE(screen->actionMade());
    }
}

TEST_F(ReviveScreenTest, TheRewardedAdRevivesOnlyWhenItCompletesAndOneActionIsTaken) {
    Show();
    ClickThrough(screen->reviveButton.Get());
    ASSERT_EQ(rewarded->requests.size(), 1u);
    EXPECT_EQ(rewarded->requests[0].placement, "ad_rewarded_revive");
    rewarded->requests[0].closed();
    Step();
    EXPECT_EQ(CurrentState(), "States/ReviveState") << "closing the ad without its reward changes nothing";

    // With no ad ready, the click must leave the count at one and the screen open for another try.
    rewarded->ready = false;
    ClickThrough(screen->reviveButton.Get());
    EXPECT_EQ(rewarded->requests.size(), 1u) << "a refused ad calls nothing back";
    EXPECT_FALSE(screen->actionMade());

    rewarded->requests[0].completed();
    EXPECT_EQ(CurrentState(), "States/LevelState");
    ClickThrough(screen->continueButton.Get());
    EXPECT_EQ(CurrentState(), "States/LevelState") << "the action of this showing was made";
}

TEST_F(ReviveScreenTest, TheSubscriptionOfferRestartsTheFullCountdownWhenItCloses) {
    Show();
    StepSeconds(4.0f);
    ASSERT_LT(screen->timerLeft(), 1.1f);
    // The toolkit has not started, so nothing can be sold: the offer request ends at once.
    ClickThrough(screen->subscriptionButton.Get());
    EXPECT_NEAR(screen->timerLeft(), 5.0f, FRAME + 0.001f) << "one frame has run since";
    EXPECT_TRUE(screen->isTimerActive());
    // 4 + 4.5 s is well past the original five, so still being in this state proves the restart.
    StepSeconds(4.5f);
    EXPECT_EQ(CurrentState(), "States/ReviveState");
}

TEST_F(ReviveScreenTest, ASecondDeathShowsAFullyWorkingScreenAgain) {
    Show();
    ClickThrough(screen->continueButton.Get());
    EXPECT_EQ(CurrentState(), "States/BattlePassState");
    config->levelState->Enter();
    Step();
    Show();
    EXPECT_FALSE(screen->actionMade());
    EXPECT_EQ(screen->timerText->text(), "5") << "the countdown starts when this showing has faded in";
    // 4.8 s is inside the new countdown, and 0.4 s more makes 5.2, past its end.
    StepSeconds(4.8f);
    EXPECT_EQ(CurrentState(), "States/ReviveState");
    StepSeconds(0.4f);
    EXPECT_EQ(CurrentState(), "States/BattlePassState");
}

TEST(ReviveScreenText, TheKillerIsNamedInItsColourAsSixHexDigits) {
    struct Case {
        engine::Color color;
        const char* expected;
    };
    const Case cases[] = {
        {{1.0f, 0.0f, 0.0f, 1.0f}, "<color=#FF0000>Viper</color>"},
        {{0.0f, 0.5f, 1.0f, 0.2f}, "<color=#0080FF>Viper</color>"},
        {{2.0f, -1.0f, 0.06f, 1.0f}, "<color=#FF000F>Viper</color>"},
    };
    for (const Case& c : cases) EXPECT_EQ(ReviveScreen::ColoredName("Viper", c.color), c.expected);
}

} // namespace
