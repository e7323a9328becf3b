#include "ScreensFixture.h"
#include "game/support/AdRequestLog.h"
#include "game/support/StartUpOfferSupport.h"

#include "game/Components/GameLoop/TimerGameLoop.h"
#include "game/Components/GameLoop/TimerGameLoopConfig.h"
#include "game/Scripts/Configs/Locations/LocationCollection.h"
#include "game/Scripts/Configs/Locations/LocationConfig.h"
#include "game/Scripts/Core/Gameplay/Collectables/CurrenciesProcessor.h"
#include "game/Scripts/Core/Gameplay/Rewards/SnakeRewardCalculator.h"
#include "game/Scripts/Core/Gameplay/Rewards/SnakeRoundRewards.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeController.h"
#include "game/Scripts/Core/Gameplay/SnakesManager/SnakesManager.h"
#include "game/Scripts/Systems/CurrencySystem/Currency.h"
#include "game/Scripts/UI/BattlePass/BattlePassPopup.h"
#include "game/Scripts/UI/BattlePass/BattlePassProgressScreen.h"
#include "game/Scripts/UI/InGame/InGameScreen.h"
#include "game/Scripts/UI/Lobby/LobbyScreen.h"
#include "game/Scripts/UI/Result/ResultScreen.h"
#include "game/Scripts/UI/Revive/ReviveScreen.h"
#include "game/WexoToolKit/Runtime/Core/AdManager.h"

#include "engine/math/Mathf.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

using namespace game;

namespace {

class GameScreensRoadTest : public screenstest::ScreensFixture {
protected:
    void BootToLobby() {
        BootWithShortLevelDelays(1);
        if (HasFatalFailure()) return;
        lobby = nullptr;
        ASSERT_TRUE(StepUntil([this] {
            lobby = FindRoot<LobbyScreen>();
            return Shown(lobby);
        }, 400));
        // The first launch opens the start-up subscription offer over the lobby; the player closes it.
        testsupport::CloseOfferOnScreen([this](auto done) { return StepUntil(done, 100); });
    }

    // Steps until the revive state's screen has faded in after the player's death.
    ReviveScreen* WaitForReviveScreen() {
        ReviveScreen* revive = nullptr;
        const bool shown = StepUntil([&] {
            revive = FindRoot<ReviveScreen>();
            return CurrentStateName() == "ReviveState" && Shown(revive);
        }, 200);
        return shown ? revive : nullptr;
    }

    LobbyScreen* lobby = nullptr;
};

TEST_F(GameScreensRoadTest, ALostLevelWithoutReviveLeadsThroughItsScreensBackToTheLobby) {
    const testsupport::AdRequestLog adRequests;
    BootToLobby();
    auto* coins = engine::AssetRegistry::Load<Currency>("Currency/Coins");
    auto* points = engine::AssetRegistry::Load<Currency>("Currency/BattlePassPoints");
    const int coinsBefore = coins->Value().Coins;
    const int pointsBefore = points->Value().Coins;
    // The first lobby's screen goes with its scene, and the allocator may give the fresh one its
    // address: the handle tells them apart.
    const engine::Ref<LobbyScreen> first(lobby);

    // The lobby's play button, clicked with the mouse, loads the level behind the loading screen.
    ClickOn(lobby->playButton.Get());
    ASSERT_TRUE(StepUntil([] { return CurrentStateName() == "LevelState"; }, 600));
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "GameScene");
    TimerGameLoop* loop = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        loop = FindRoot<TimerGameLoop>();
        return loop && loop->IsLevelStarted();
    }));
    auto* hud = FindRoot<InGameScreen>();
    ASSERT_TRUE(StepUntil([&] { return Shown(hud); }, 100));
    EXPECT_EQ(hud->killCountText->text(), "x0");
    EXPECT_EQ(hud->roundCounterText->text(), "Round: 1");
    EXPECT_NE(hud->timerText->text(), "0:00") << "the round time runs on the screen";

    // The player dies with a revive left: the revive screen names nobody (a forced death) and its
    // continue button declines.
    SnakeController* player = FindRoot<SnakesManager>()->GetLocalSnake();
    ASSERT_NE(player, nullptr);
    player->ForceDie();
    ReviveScreen* revive = WaitForReviveScreen();
    ASSERT_NE(revive, nullptr);
    EXPECT_EQ(revive->killerByText->text(), "");
    EXPECT_EQ(engine::EventSystem::current()->currentSelectedGameObject(), revive->reviveButton->gameObject())
        << "the remote starts on the revive button";
    ClickOn(revive->continueButton.Get());
    ASSERT_TRUE(StepUntil([] { return CurrentStateName() == "BattlePassState"; }, 100));
    // The first level of the run asks for a rating over the screens; the player closes it.
    ASSERT_TRUE(CloseRateUsPrompt());

    // The battle-pass screen adds the level's points, animates and goes on by itself.
    const auto& rewards = engine::AssetRegistry::Load<SnakeRoundRewards>("Gameplay/Rewards/SnakeRoundRewards")->Rewards();
    int paidCoins = 0;
    int passPoints = 0;
    for (const CurrencyRewardData& reward : rewards) {
        if (reward.Currency == coins) paidCoins += reward.Amount;
        if (reward.Currency == points && passPoints == 0) passPoints = reward.Amount;
    }
    auto* pass = FindRoot<BattlePassProgressScreen>();
    ASSERT_TRUE(StepUntil([&] { return Shown(pass); }, 100));
    EXPECT_EQ(points->Value().Coins, pointsBefore + passPoints);
    ASSERT_TRUE(StepUntil([] { return CurrentStateName() == "ResultState"; }, 400));

    // The result screen pays the round's rewards once, except the battle-pass points.
    auto* result = FindRoot<ResultScreen>();
    ASSERT_TRUE(StepUntil([&] { return Shown(result); }, 100));
    EXPECT_GT(paidCoins, 0);
    EXPECT_EQ(coins->Value().Coins, coinsBefore + paidCoins);
    EXPECT_EQ(points->Value().Coins, pointsBefore + passPoints) << "paid once, by the battle-pass screen";
    EXPECT_EQ(result->rewardItems().size(), rewards.size());
    // A tier completed by this level opened the battle-pass popup over the result screen.
    auto* popup = FindRoot<BattlePassPopup>();
    ASSERT_NE(popup, nullptr);
    if (popup->isOpen()) {
        ASSERT_TRUE(StepUntil([&] { return popup->canvasGroup()->interactable(); }, 100));
        ClickOn(popup->closeButton.Get());
        ASSERT_TRUE(StepUntil([&] { return !popup->isOpen(); }, 100));
    }

    // A new player's first interstitials are held back by the ad limiter; without one, the
    // screen's request shows in the ad manager's record.
    WexoToolKit::Instance().adManager()->SetAdsLimiter(nullptr);
    ClickOn(result->continueButton.Get());
    ASSERT_TRUE(StepUntil([] { return CurrentStateName() == "MainMenuState"; }, 600));
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Lobby");
    const auto& placements = adRequests.placements();
    ASSERT_FALSE(placements.empty());
    EXPECT_EQ(placements.back(), "ad_interstitial_level_fail");
    LobbyScreen* again = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        again = FindRoot<LobbyScreen>();
        return !first.IsAlive() && Shown(again);
    }, 600)) << "a fresh lobby screen shows (after the interstitial, under which the game waits)";
    EXPECT_FALSE(Shown(result));
}

class DeclinedReviveRoadTest : public GameScreensRoadTest {
protected:
    // From the lobby: one level played, the player fed `feed` and killed with a revive left, the
    // revive declined; the battle-pass screen must add that round's own points and the result
    // screen pay that round's own coins; then back to a fresh lobby.
    void PlayAndDecline(float feed, bool firstOfTheRun) {
        auto* coins = engine::AssetRegistry::Load<Currency>("Currency/Coins");
        auto* points = engine::AssetRegistry::Load<Currency>("Currency/BattlePassPoints");
        // The lobby's screen goes with its scene, and the allocator may give the fresh one its
        // address: the handle tells them apart.
        const engine::Ref<LobbyScreen> previous(lobby);
        ClickOn(lobby->playButton.Get());
        ASSERT_TRUE(StepUntil([] { return CurrentStateName() == "LevelState"; }, 600));
        TimerGameLoop* loop = nullptr;
        ASSERT_TRUE(StepUntil([&] {
            loop = FindRoot<TimerGameLoop>();
            return loop && loop->IsLevelStarted();
        }));
        SnakeController* player = FindRoot<SnakesManager>()->GetLocalSnake();
        ASSERT_NE(player, nullptr);
        player->Feed(feed, true);
        Step(5);

        // What this round is worth, from the snake as it dies.
        const int size = engine::Mathf::RoundToInt(player->GetNutritionScore(false));
        int roundCoins = SnakeRewardCalculator::CalculateCoinsReward(size);
        if (const auto* picked = player->gameObject()->GetComponentInChildren<CurrenciesProcessor>(true)) {
            for (const auto& [currency, amount] : picked->CollectedCurrencies()) roundCoins += currency == coins ? amount : 0;
        }
        const int roundPoints = SnakeRewardCalculator::CalculateBattlePassReward(size);
        ASSERT_GT(roundPoints, 0);
        const int coinsBefore = coins->Value().Coins;
        const int pointsBefore = points->Value().Coins;

        player->ForceDie();
        ReviveScreen* revive = WaitForReviveScreen();
        ASSERT_NE(revive, nullptr);
        ClickOn(revive->continueButton.Get());
        ASSERT_TRUE(StepUntil([] { return CurrentStateName() == "BattlePassState"; }, 100));
        if (firstOfTheRun) {
            ASSERT_TRUE(CloseRateUsPrompt()) << "the first level of the run asks for a rating";
        }

        auto* pass = FindRoot<BattlePassProgressScreen>();
        ASSERT_TRUE(StepUntil([&] { return Shown(pass); }, 100));
        EXPECT_TRUE(pass->hasReward());
        EXPECT_EQ(points->Value().Coins, pointsBefore + roundPoints);
        ASSERT_TRUE(StepUntil([] { return CurrentStateName() == "ResultState"; }, 400));
        auto* result = FindRoot<ResultScreen>();
        ASSERT_TRUE(StepUntil([&] { return Shown(result); }, 100));
        EXPECT_EQ(coins->Value().Coins, coinsBefore + roundCoins);
        EXPECT_EQ(points->Value().Coins, pointsBefore + roundPoints);
        auto* popup = FindRoot<BattlePassPopup>();
        if (popup && popup->isOpen()) {
            ASSERT_TRUE(StepUntil([&] { return popup->canvasGroup()->interactable(); }, 100));
            ClickOn(popup->closeButton.Get());
            ASSERT_TRUE(StepUntil([&] { return !popup->isOpen(); }, 100));
        }

        ClickOn(result->continueButton.Get());
        ASSERT_TRUE(StepUntil([] { return CurrentStateName() == "MainMenuState"; }, 600));
        ASSERT_TRUE(StepUntil([&] {
            lobby = FindRoot<LobbyScreen>();
            return !previous.IsAlive() && Shown(lobby);
        }, 200));
    }
};

TEST_F(DeclinedReviveRoadTest, TheBattlePassAndResultScreensGrantTheRoundThatWasJustLost) {
    BootToLobby();
    testsupport::LogCapture errors(engine::LogLevel::Error);
    PlayAndDecline(3.0f, true);
    EXPECT_FALSE(errors.Has({"[BattlePassProgressScreen]", "No reward found"}));
}

// Two levels in one run of different sizes (together below the first tier): each grants its own
// round, never the previous one's. The second level of a run needs the snakes that the pool made
// but never woke to stop hearing the level-start event once their scene is gone.
TEST_F(DeclinedReviveRoadTest, TwoLevelsInOneRunEachGrantTheirOwnRound) {
    BootToLobby();
    testsupport::LogCapture errors(engine::LogLevel::Error);
    PlayAndDecline(2.0f, true);
    if (HasFatalFailure()) return;
    PlayAndDecline(4.0f, false);
    EXPECT_FALSE(errors.Has({"[BattlePassProgressScreen]", "No reward found"}));
}

TEST_F(GameScreensRoadTest, TheKeyboardReachesThePlayButtonAndEnterPressesIt) {
    BootToLobby();
    EXPECT_EQ(engine::EventSystem::current()->currentSelectedGameObject(), lobby->playButton->gameObject());
    engine::InputDevice* keyboard = engine::InputSystem::AddDevice("Keyboard");
    ASSERT_NE(keyboard, nullptr);
    engine::InputSystem::QueueDeltaStateEvent(*keyboard->GetControl("enter"), engine::InputValue::FromFloat(1));
    Step();
    engine::InputSystem::QueueDeltaStateEvent(*keyboard->GetControl("enter"), engine::InputValue::FromFloat(0));
    Step();
    EXPECT_FALSE(lobby->canvasGroup()->interactable()) << "one press, one load";
    ASSERT_TRUE(StepUntil([] { return CurrentStateName() == "LevelState"; }, 600));
}

} // namespace
