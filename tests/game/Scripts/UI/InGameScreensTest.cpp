/*
 * Tests the in-round screen with its countdown, and the popup that sells bonus time, each built
 * alone from the shared screen config. The tests change the config's variables and events, which
 * the screens listen to, and then read the texts, colours and visibility that result. Anything a
 * screen reads while it is being built, such as the location binding or the bonus product, has to
 * be in place before Build. Waits are given in seconds of stepped frames.
 */
#include "ScreenUnitFixture.h"

#include "game/Components/GameLoop/TimerVariable.h"
#include "game/Components/IapShop/BonusTimeProductConfig.h"
#include "game/Scripts/Configs/Locations/LocationCollection.h"
#include "game/Scripts/Configs/Locations/LocationConfig.h"
#include "game/Scripts/Core/Boss/BossConfig.h"
#include "game/Scripts/UI/BonusTime/BonusTimePopup.h"
#include "game/Scripts/UI/InGame/BindTimerText.h"
#include "game/Scripts/UI/InGame/InGameScreen.h"

#include "engine/core/Time.h"
#include "engine/signals/Variable.h"
#include "engine/ui/Text.h"

#include <string>

using namespace game;

namespace {

// Stands for a product the player already owns, with no store involved.
class OwnedBonusTime : public BonusTimeProductConfig {
public:
    bool IsPurchased() const override { return true; }
};

class InGameScreenTest : public screenstest::ScreenUnitFixture {
protected:
    void SetUp() override {
        ScreenUnitFixture::SetUp();
        container.Bind<IGetLocationConfig>().To<LocationCollection>().FromInstance(config->locations);
        config->currentLocationIndex->SetValue(0);
        config->roundCounter->SetValue(2);
        config->killCountVariable->SetValue(0);
        config->timerVariable->bonusTimeAdded = false;
        config->timerVariable->SetValue(60.0f);
    }

    void TearDown() override {
        // The time scale is global and one test sets it to zero; left that way, scaled time would
        // stand still for later tests.
        engine::Time::SetTimeScale(1.0f);
        ScreenUnitFixture::TearDown();
    }

    BindTimerText* Countdown(InGameScreen* screen) const { return screen->gameObject()->GetComponentInChildren<BindTimerText>(); }
    static bool Visible(const BindTimerText* countdown) { return countdown->timerText->gameObject()->activeSelf(); }

    OwnedBonusTime owned;
};

TEST_F(InGameScreenTest, TheFirstShowingFillsTheTextsAndARevivedShowingKeepsThem) {
    InGameScreen* screen = Build<InGameScreen>(&GameScreensSetup::BuildInGameScreen);
    ShowThrough(config->levelState, screen);
    const int boss = config->locations->GetCurrentLocation()->bossConfig->nutritionScore;
    EXPECT_EQ(screen->killCountText->text(), "x0");
    EXPECT_EQ(screen->bossScoreText->text(), std::to_string(boss));
    EXPECT_EQ(screen->roundCounterText->text(), "Round: 2");
    // The fraction is cut, not rounded: 75.9 becomes 75 seconds, shown as 1:15.
    config->timerVariable->SetValue(75.9f);
    config->killCountVariable->SetValue(3);
    EXPECT_EQ(screen->timerText->text(), "1:15");
    EXPECT_EQ(screen->killCountText->text(), "x3");

    // The revive: the state is left and entered again.
    config->reviveState->Enter();
    // Changed while the screen is left, so the old "Round: 2" afterwards proves that a second
    // showing does not fill the texts again.
    config->roundCounter->SetValue(5);
    StepSeconds(0.6f);
    ShowThrough(config->levelState, screen);
    EXPECT_EQ(screen->killCountText->text(), "x3");
    EXPECT_EQ(screen->roundCounterText->text(), "Round: 2");
}

TEST_F(InGameScreenTest, WithoutTheProductTheCountdownShowsTheLastFiveSeconds) {
    BindTimerText* countdown = Countdown(Build<InGameScreen>(&GameScreensSetup::BuildInGameScreen));
    EXPECT_FALSE(Visible(countdown));
    // The limit is inclusive: 5.5 keeps the text hidden, while exactly 5.0 shows it.
    config->timerVariable->SetValue(5.5f);
    EXPECT_FALSE(Visible(countdown));
    for (float seconds : {5.0f, 3.7f, 0.0f}) {
        config->timerVariable->SetValue(seconds);
        EXPECT_TRUE(Visible(countdown));
    }
    EXPECT_EQ(countdown->timerText->text(), "0:00");
}

TEST_F(InGameScreenTest, WithTheProductTheBonusFlashesForOneRealSecondThenTheCountdownReturns) {
    // Set before Build, so the countdown is made with the owned product and not with the config's
    // usual one.
    config->bonusTimeProductConfig = &owned;
    BindTimerText* countdown = Countdown(Build<InGameScreen>(&GameScreensSetup::BuildInGameScreen));
    ASSERT_TRUE(countdown->bonusTimeProductPurchased());
    config->timerVariable->SetValue(5.0f);
    config->timerVariable->SetValue(0.1f);
    EXPECT_FALSE(Visible(countdown)) << "the owned product adds its seconds by itself";

    config->timerVariable->SetValue(30.1f);
    // The flag is raised before the event, so handlers already read it as true.
    config->timerVariable->bonusTimeAdded = true;
    config->timerVariable->OnBonusTimeAdded.Invoke();
    EXPECT_TRUE(Visible(countdown));
    EXPECT_EQ(countdown->timerText->text(), "+" + std::to_string(owned.bonusTime) + "sec");
    EXPECT_EQ(countdown->timerText->color(), config->bonusTimeColor);
    // With scaled time stopped, only real time can end the flash: it still shows after 0.9 seconds
    // and is gone after 1.1.
    engine::Time::SetTimeScale(0.0f);
    StepSeconds(0.9f);
    EXPECT_TRUE(Visible(countdown));
    StepSeconds(0.2f);
    EXPECT_FALSE(Visible(countdown)) << "hidden after a second of real time";
    EXPECT_EQ(countdown->timerText->color(), config->defaultColor);
    // Once the bonus has been added, the last five seconds count down as they do for a player
    // without the product.
    config->timerVariable->SetValue(5.0f);
    EXPECT_TRUE(Visible(countdown));
    EXPECT_EQ(countdown->timerText->text(), "0:05");
}

class BonusTimePopupTest : public screenstest::ScreenUnitFixture {
protected:
    void SetUp() override {
        ScreenUnitFixture::SetUp();
        popup = Build<BonusTimePopup>(&GameScreensSetup::BuildBonusTimePopup);
        config->bonusTimePopupClosedEvent->Subscribe([this] { ++closes; });
    }

    // A fatal assertion here leaves only this helper, not the test that called it, so a test that
    // relies on the popup must check it again.
    void Open() {
        config->bonusTimePopupEvent->Raise();
        ASSERT_TRUE(StepUntil([this] { return popup->canvasGroup()->interactable(); }, 100));
    }

    BonusTimePopup* popup = nullptr;
    int closes = 0;
};

TEST_F(BonusTimePopupTest, TheSecondsAreFilledInOnceWhenThePopupIsMade) {
    const std::string expected = "+" + std::to_string(config->bonusTimeProductConfig->bonusTime) + " seconds in every round";
    // Compared before the first opening as well, which shows that the text comes from building the
    // popup and not from showing it.
    EXPECT_EQ(popup->bonusTimeText->text(), expected);
    Open();
    EXPECT_EQ(popup->bonusTimeText->text(), expected);
}

TEST_F(BonusTimePopupTest, ClosingOrAPurchaseWithoutAStoreClosesItOnceAndRaisesTheCloseEvent) {
    using Press = void (*)(BonusTimePopup*);
    const Press presses[] = {
        [](BonusTimePopup* p) { screenstest::ScreenUnitFixture::ClickThrough(p->closeButton.Get()); },
        [](BonusTimePopup* p) { screenstest::ScreenUnitFixture::ClickThrough(p->buyButton.Get()); },
    };
    int expected = 0;
    for (Press press : presses) {
        Open();
        ASSERT_TRUE(popup->isOpen());
        press(popup);
        // The second press meets a popup that has already closed and must not raise the event
        // again.
        press(popup);
        EXPECT_FALSE(popup->isOpen());
        StepSeconds(0.6f);
        // The counter is not reset between rounds, so it must read 1 after the close button and 2
        // after the buy button. Counting after the wait also catches a late second event.
        EXPECT_EQ(closes, ++expected);
        EXPECT_FALSE(popup->canvasGroup()->blocksRaycasts());
    }
}

} // namespace
