/*
 * Plays the result screen together with its reward wheel, first letting the arrow sweep and then
 * taking a boosted reward through a rewarded ad. The wheel is reached through the screen's
 * roulette manager, which has the screen as its listener, so a boost shows up in the screen's text
 * and payments. The fake rewarded ad keeps its requests, and the test finishes one by calling its
 * callback, which decides the moment at which the arrow's slot is taken.
 */
#include "ScreenUnitFixture.h"
#include "game/support/AdRequestLog.h"
#include "game/support/ResultScreenTestAccess.h"

#include "game/Modules/Roulette/Scripts/Arrow.h"
#include "game/Modules/Roulette/Scripts/BaseRoulette.h"
#include "game/Modules/UIModule/Scripts/Components/FakeAds.h"
#include "game/Modules/UIModule/Scripts/Roulette/RouletteManager.h"
#include "game/Scripts/Core/Gameplay/Rewards/SnakeRoundRewards.h"
#include "game/Scripts/Systems/CurrencySystem/Currency.h"
#include "game/Scripts/UI/Result/ResultScreen.h"

#include "engine/ui/Text.h"

using namespace game;

namespace {

// The result screen with its reward wheel, as the game builds it.
class ResultScreenWheelTest : public screenstest::ScreenUnitFixture {
protected:
    void SetUp() override {
        ScreenUnitFixture::SetUp();
        rewarded = std::make_shared<fakeads::Rewarded>();
        ads = fakeads::Install(std::make_shared<fakeads::Banner>(), rewarded);
        adRequests = std::make_unique<testsupport::AdRequestLog>();
        coins = engine::AssetRegistry::Load<Currency>("Currency/Coins");
        gems = engine::AssetRegistry::Load<Currency>("Currency/Gems");
        points = engine::AssetRegistry::Load<Currency>("Currency/BattlePassPoints");
        config->snakeRoundRewards->Clear();
        config->snakeRoundRewards->AddReward({coins, 100, std::nullopt, "", FxEnum::None});
        config->snakeRoundRewards->AddReward({gems, 20, std::nullopt, "", FxEnum::None});
        config->snakeRoundRewards->AddReward({points, 7, std::nullopt, "", FxEnum::None});
        screen = Build<ResultScreen>(&GameScreensSetup::BuildResultScreen);
        // A missing manager ends SetUp here, before the next line would go through it.
        ASSERT_NE(screen->rouletteManager.Get(), nullptr);
        wheel = screen->rouletteManager->roulette.Get();
        ASSERT_NE(wheel, nullptr);
        config->battlePassState->Enter();
        Step();
    }

    AdManager* ads = nullptr;
    std::unique_ptr<testsupport::AdRequestLog> adRequests;
    std::shared_ptr<fakeads::Rewarded> rewarded;
    Currency* coins = nullptr;
    Currency* gems = nullptr;
    Currency* points = nullptr;
    ResultScreen* screen = nullptr;
    BaseRoulette* wheel = nullptr;
};

TEST_F(ResultScreenWheelTest, TheSweepingWheelShowsTheExtraCoinsOfTheSlotUnderItsArrow) {
    ShowThrough(config->resultState, screen);
    EXPECT_EQ(screen->rouletteManager->listener(), screen);
    ASSERT_TRUE(wheel->arrow()->isEnabled()) << "the arrow sweeps from the showing on";
    std::vector<std::string> texts;
    // A text is kept only when it differs from the one before, so 200 frames shrink to the
    // sequence of slots passed.
    for (int frame = 0; frame < 200; ++frame) {
        Step();
        const std::string text = ResultScreenTestAccess::BoostedRewardText(*screen)->text();
        if (texts.empty() || texts.back() != text) texts.push_back(text);
    }
    // Along the bar x2, x3, x5, x3, x2 over 100 coins: +100, +200, +400.
    for (const char* expected : {"+100", "+200", "+400"}) {
        EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end()) << expected;
    }
    // The showing has already paid the 100 coins once, so slot x3 offers 100 * (3 - 1) = 200 more.
    EXPECT_EQ(ResultScreenTestAccess::BoostedRewardText(*screen)->text(), "+" + std::to_string(100 * (wheel->currentBoost() - 1)));

    // Declining stops the wheel at once and the text no longer follows it.
    ClickThrough(screen->continueButton.Get());
    EXPECT_FALSE(wheel->arrow()->isEnabled());
    const std::string last = ResultScreenTestAccess::BoostedRewardText(*screen)->text();
    Step(60);
    EXPECT_EQ(ResultScreenTestAccess::BoostedRewardText(*screen)->text(), last);
}

TEST_F(ResultScreenWheelTest, TheWheelsRewardedAdPaysEveryPaidRewardAgainByItsSlot) {
    ShowThrough(config->resultState, screen);
    Step(10);
    const int coinsBefore = coins->Value().Coins, gemsBefore = gems->Value().Coins, pointsBefore = points->Value().Coins;
    const std::size_t adsBefore = adRequests->placements().size();
    // The click asks for one ad, and the payment is checked after that ad has completed.
    screen->rouletteManager->OnClickResult();
    ASSERT_EQ(rewarded->requests.size(), 1u);
    EXPECT_EQ(rewarded->requests[0].placement, "ad_rewarded_result_roulette_reward");
    // The arrow keeps sweeping while the ad plays; its slot at the ad's end counts.
    Step(7);
    // Read just before the ad completes, since the arrow has moved since the click. The lower
    // bound of 1 keeps the expected extra at zero or more; slot x5 gives 100 * 4 = 400 coins and
    // 20 * 4 = 80 gems.
    const int boost = std::max(1, wheel->currentBoost());
    rewarded->requests[0].completed();
    EXPECT_EQ(coins->Value().Coins, coinsBefore + 100 * (boost - 1));
    EXPECT_EQ(gems->Value().Coins, gemsBefore + 20 * (boost - 1));
    EXPECT_EQ(points->Value().Coins, pointsBefore) << "the ignored currency is never paid here";
    EXPECT_FALSE(screen->continueButton->gameObject()->activeSelf());
    // Longer than the 1.5 s that the screen waits after a wheel result before it moves on.
    StepSeconds(1.6f);
    // The rewarded ad, then the interstitial of the outcome.
    ASSERT_EQ(adRequests->placements().size(), adsBefore + 2);
    // Nothing in this test sets the win variable, and the level counts as failed.
    EXPECT_EQ(adRequests->placements().back(), "ad_interstitial_level_fail");
}

} // namespace
