/*
 * Runs the result screen and the lobby screen through showings, clicks and raised events, and
 * checks what they do to the currencies, the ad requests and the shared game variables. Each
 * fixture fills the shared config first and then builds its screen, and the tests drive it by
 * entering states or setting variables on that same config. Balances and ad counts are read before
 * an action and compared after it, so what an earlier loop pass left behind does not count. Passes
 * that reuse a screen go to another state before they show it again.
 */
#include "ScreenUnitFixture.h"
#include "game/support/AdRequestLog.h"

#include "game/Modules/UIModule/Scripts/Components/FakeAds.h"
#include "game/Scripts/Configs/Locations/LocationCollection.h"
#include "game/Scripts/Configs/Locations/LocationConfig.h"
#include "game/Scripts/Core/Boss/BossConfig.h"
#include "game/Scripts/Core/Gameplay/Rewards/SnakeRoundRewards.h"
#include "game/Scripts/Systems/CurrencySystem/Currency.h"
#include "game/Scripts/UI/Lobby/LobbyScreen.h"
#include "game/Scripts/UI/Lobby/UpdateAvailability.h"
#include "game/Scripts/UI/Result/ResultScreen.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/signals/Variable.h"

using namespace game;

namespace {

class ResultScreenTest : public screenstest::ScreenUnitFixture {
protected:
    void SetUp() override {
        ScreenUnitFixture::SetUp();
        ads = fakeads::Install(std::make_shared<fakeads::Banner>(), std::make_shared<fakeads::Rewarded>());
        adRequests = std::make_unique<testsupport::AdRequestLog>();
        coins = engine::AssetRegistry::Load<Currency>("Currency/Coins");
        gems = engine::AssetRegistry::Load<Currency>("Currency/Gems");
        points = engine::AssetRegistry::Load<Currency>("Currency/BattlePassPoints");
        rewards = config->snakeRoundRewards;
        // The reward list belongs to the config, so entries already in it are dropped before the
        // three known ones go in.
        rewards->Clear();
        rewards->AddReward({coins, 100, std::nullopt, "", FxEnum::None});
        rewards->AddReward({gems, 20, std::nullopt, "", FxEnum::None});
        rewards->AddReward({points, 7, std::nullopt, "", FxEnum::None});
        screen = Build<ResultScreen>(&GameScreensSetup::BuildResultScreen);
        config->battlePassState->Enter();
        Step();
    }

    int Coins() const { return coins->Value().Coins; }
    int Gems() const { return gems->Value().Coins; }

    AdManager* ads = nullptr;
    std::unique_ptr<testsupport::AdRequestLog> adRequests;
    Currency* coins = nullptr;
    Currency* gems = nullptr;
    Currency* points = nullptr;
    SnakeRoundRewards* rewards = nullptr;
    ResultScreen* screen = nullptr;
};

TEST_F(ResultScreenTest, ShowingPaysEachRewardOnceExceptTheIgnoredCurrencyAndShowsThemAll) {
    const int coinsBefore = Coins(), gemsBefore = Gems(), pointsBefore = points->Value().Coins;
    ShowThrough(config->resultState, screen);
    EXPECT_EQ(Coins(), coinsBefore + 100);
    EXPECT_EQ(Gems(), gemsBefore + 20);
    EXPECT_EQ(points->Value().Coins, pointsBefore) << "the battle-pass points are paid by their own screen";
    ASSERT_EQ(screen->rewardItems().size(), 3u);
    EXPECT_EQ(screen->initialRewardAmount(), 100);

    // The next level's result: the items of the last one are gone, the new rewards are paid.
    config->mainMenuState->Enter();
    // With 5 gems as the only reward, the gem total becomes 20 + 5 = 25 above the start; paying
    // the old list again would give 40 instead.
    rewards->Clear();
    rewards->AddReward({gems, 5, std::nullopt, "", FxEnum::None});
    StepSeconds(0.6f);
    ShowThrough(config->resultState, screen);
    EXPECT_EQ(screen->rewardItems().size(), 1u);
    EXPECT_EQ(Gems(), gemsBefore + 25);
    EXPECT_EQ(screen->initialRewardAmount(), 100) << "no coins this time: the previous amount stays";
}

// A boost multiplies a reward that the showing has already paid, so only boost - 1 further shares
// are due. Boost 3 adds 100 * 2 = 200 coins and 20 * 2 = 40 gems, and boost 1 adds nothing but
// still leads on to the ad.
TEST_F(ResultScreenTest, AWheelResultPaysEveryPaidRewardAgainAndGoesOnAfterOneAndAHalfSeconds) {
    struct Case {
        int boost;
        int extraCoins;
        int extraGems;
    };
    for (const Case& c : {Case{3, 200, 40}, Case{1, 0, 0}}) {
        config->battlePassState->Enter();
        StepSeconds(0.6f);
        ShowThrough(config->resultState, screen);
        const int coinsBefore = Coins(), gemsBefore = Gems(), pointsBefore = points->Value().Coins;
        const std::size_t adsBefore = adRequests->placements().size();
        screen->OnGetResult(c.boost);
        // The repeated result must change nothing: paid twice, boost 3 would give 400 coins, and a
        // second ad request would break the count below.
        screen->OnGetResult(c.boost);
        EXPECT_EQ(Coins(), coinsBefore + c.extraCoins) << c.boost;
        EXPECT_EQ(Gems(), gemsBefore + c.extraGems) << c.boost;
        EXPECT_EQ(points->Value().Coins, pointsBefore);
        EXPECT_FALSE(screen->canvasGroup()->interactable());
        EXPECT_FALSE(screen->continueButton->gameObject()->activeSelf());
        // With game time stopped, only a wait in real time can end. At 1.4 s no ad has been asked
        // for, and 0.2 s more passes the 1.5 s mark.
        engine::Time::SetTimeScale(0.0f);
        StepSeconds(1.4f);
        EXPECT_EQ(adRequests->placements().size(), adsBefore);
        StepSeconds(0.2f);
        // Put back before the assertion, which leaves the test when it fails and would otherwise
        // leave time stopped.
        engine::Time::SetTimeScale(1.0f);
        ASSERT_EQ(adRequests->placements().size(), adsBefore + 1) << "in real time, while the game is paused";
    }
}

TEST_F(ResultScreenTest, ContinueAsksForTheInterstitialOfTheOutcomeOnceWhateverThePresses) {
    struct Case {
        bool won;
        const char* placement;
    };
    for (const Case& c : {Case{true, "ad_interstitial_level_complete"}, Case{false, "ad_interstitial_level_fail"}}) {
        config->levelWinVariable->SetValue(c.won);
        config->battlePassState->Enter();
        StepSeconds(0.6f);
        ShowThrough(config->resultState, screen);
        const std::size_t before = adRequests->placements().size();
        ClickThrough(screen->continueButton.Get());
        // The click has already made the choice, so declining directly must not ask for a second
        // ad.
        screen->OnDecline();
        ASSERT_EQ(adRequests->placements().size(), before + 1);
        EXPECT_EQ(adRequests->placements().back(), c.placement);
    }
}

class LobbyScreenTest : public screenstest::ScreenUnitFixture {
protected:
    void SetUp() override {
        ScreenUnitFixture::SetUp();
        container.Bind<IGetLocationConfig>().To<LocationCollection>().FromInstance(config->locations);
        config->currentLocationIndex->SetValue(0);
        // Round 3 differs from the 1 that a completed location sets, so a reset can be told from
        // no change.
        config->roundCounter->SetValue(3);
        bossScore = config->locations->GetCurrentLocation()->bossConfig->nutritionScore;
        ASSERT_GT(bossScore, 0);
        screen = Build<LobbyScreen>(&GameScreensSetup::BuildLobbyScreen);
    }

    int bossScore = 0;
    LobbyScreen* screen = nullptr;
};

// The boss score itself is enough: one point less leaves location, round and best score as they
// were, while the exact score or 50 more gives location 1, round 1 and best score 0.
TEST_F(LobbyScreenTest, TheClosedRewardingPopupCompletesTheLocationFromTheBossScoreOn) {
    struct Case {
        int best;
        bool completes;
    };
    for (const Case& c : {Case{-1, false}, Case{0, true}, Case{50, true}}) {
        config->currentLocationIndex->SetValue(0);
        config->roundCounter->SetValue(3);
        config->bestScoreVariable->SetValue(bossScore + c.best);
        // Switched off first, so that finding it on afterwards shows the event's effect.
        screen->SetInteraction(false);
        config->roadmapPopupClosedEvent->Raise();
        EXPECT_TRUE(screen->canvasGroup()->interactable());
        EXPECT_EQ(config->currentLocationIndex->Value(), c.completes ? 1 : 0) << c.best;
        EXPECT_EQ(config->roundCounter->Value(), c.completes ? 1 : 3) << c.best;
        EXPECT_EQ(config->bestScoreVariable->Value(), c.completes ? 0 : bossScore + c.best) << c.best;
    }
    EXPECT_EQ(screen->CurrentLocation(), config->locations->GetLocation(1)) << "the new location is asked for afresh";
}

TEST_F(LobbyScreenTest, OnlyTheSecondRoundSwitchesTheTutorialHighlightOn) {
    engine::GameObject* highlight = engine::GameObject::Create("Highlight");
    highlight->SetActive(false);
    screen->tutorialHighlight = highlight;
    for (int round : {1, 3, 2}) {
        config->unresettableRoundCounter->SetValue(round);
        config->mainMenuState->Enter();
        Step();
        EXPECT_EQ(highlight->activeSelf(), round == 2) << round;
        // Leaving the main menu makes the next pass enter it anew, with the new round number.
        config->levelState->Enter();
        Step();
    }
}

TEST_F(LobbyScreenTest, TheBattlePassButtonStaysHiddenWhileThePassCannotTellItsTiers) {
    ShowThrough(config->mainMenuState, screen);
    EXPECT_FALSE(screen->battlePassButtonObject->activeSelf());
    EXPECT_FALSE(screen->battlePassButtonNotifier->activeSelf());
}

TEST_F(LobbyScreenTest, AnElementUnlocksFromItsRoundWhenItIsEnabledAgain) {
    struct Case {
        int played;
        float scale;
    };
    for (const Case& c : {Case{2, 0.0f}, Case{3, 1.5f}, Case{4, 1.5f}}) {
        config->unresettableRoundCounter->SetValue(c.played);
        UpdateAvailability* element = nullptr;
        {
            // The fields are set after AddComponent, yet the first scale already depends on them,
            // so they must be in place before the scope closes.
            engine::World::ConstructionScope scope;
            engine::GameObject* object = engine::GameObject::Create("Element");
            object->transform()->SetLocalScale({1.5f, 1.5f, 1.5f});
            element = object->AddComponent<UpdateAvailability>();
            element->rawRoundCounter = config->unresettableRoundCounter;
            element->minRoundCounter = 3;
        }
        EXPECT_FLOAT_EQ(element->transform()->localScale().y, c.scale) << c.played;
        // The counter crosses the minimum of 3 in the other direction: 2 becomes 3, while 3 and 4
        // become 0.
        config->unresettableRoundCounter->SetValue(c.played == 2 ? 3 : 0);
        EXPECT_FLOAT_EQ(element->transform()->localScale().y, c.scale) << "no change while enabled";
        element->gameObject()->SetActive(false);
        element->gameObject()->SetActive(true);
        // Enabling reads the counter again. The unlocked element returns to 1.5, its own scale,
        // and not to 1.
        EXPECT_FLOAT_EQ(element->transform()->localScale().y, c.played == 2 ? 1.5f : 0.0f) << c.played;
    }
}

} // namespace
