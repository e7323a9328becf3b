#include "ScreensFixture.h"
#include "game/support/StartUpOfferSupport.h"

#include "game/Components/GameLoop/TimerGameLoop.h"
#include "game/Components/GameLoop/TimerGameLoopConfig.h"
#include "game/Scripts/Configs/Locations/LocationCollection.h"
#include "game/Scripts/Configs/Locations/LocationConfig.h"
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

#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

using namespace game;

namespace {

class GameScreensRoadTest : public screenstest::ScreensFixture {
protected:
    void BootToLobby() {
        ASSERT_TRUE(engine::SceneManager::LoadScene("Bootstrap"));
        ASSERT_TRUE(StepUntil([] { return CurrentStateName() == "MainMenuState"; }));
        auto* config = engine::AssetRegistry::Load<TimerGameLoopConfig>("Gameplay/GameLoop/TimerGameLoop");
        config->levelStartDelay = 0.5f;
        config->levelEndDelay = 0.5f;
        config->maxRevives = 1;
        lobby = nullptr;
        ASSERT_TRUE(StepUntil([this] {
            lobby = FindRoot<LobbyScreen>();
            return Shown(lobby);
        }, 400));
        // The first launch opens the start-up subscription offer over the lobby; the player closes it.
        testsupport::CloseOfferOnScreen([this](auto done) { return StepUntil(done, 100); });
    }

    LobbyScreen* lobby = nullptr;
};

TEST_F(GameScreensRoadTest, ALostLevelWithoutReviveLeadsThroughItsScreensBackToTheLobby) {
    BootToLobby();
    auto* coins = engine::AssetRegistry::Load<Currency>("Currency/Coins");
    auto* points = engine::AssetRegistry::Load<Currency>("Currency/BattlePassPoints");
    const int coinsBefore = coins->Value().Coins;
    const int pointsBefore = points->Value().Coins;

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
    ReviveScreen* revive = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        revive = FindRoot<ReviveScreen>();
        return CurrentStateName() == "ReviveState" && Shown(revive);
    }, 200));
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
    const auto& placements = WexoToolKit::Instance().adManager()->requestedPlacements();
    ASSERT_FALSE(placements.empty());
    EXPECT_EQ(placements.back(), "ad_interstitial_level_fail");
    LobbyScreen* again = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        again = FindRoot<LobbyScreen>();
        return again != lobby && Shown(again);
    }, 600)) << "a fresh lobby screen shows (after the interstitial, under which the game waits)";
    EXPECT_FALSE(Shown(result));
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
