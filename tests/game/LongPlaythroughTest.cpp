#include "game/Scripts/UI/ScreensFixture.h"
#include "game/support/RateUsManagerTestAccess.h"
#include "game/support/RateUsViewTestAccess.h"
#include "game/support/StartUpOfferSupport.h"

#include "game/Components/GameLoop/TimerGameLoop.h"
#include "game/Components/GameLoop/TimerGameLoopConfig.h"
#include "game/Scripts/Configs/Locations/LocationCollection.h"
#include "game/Scripts/Configs/Locations/LocationConfig.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeController.h"
#include "game/Scripts/Core/Gameplay/SnakesManager/SnakesManager.h"
#include "game/Modules/Tutorial/TutorialTarget.h"
#include "game/Scripts/UI/BattlePass/BattlePassPopup.h"
#include "game/Scripts/UI/Evolutions/EvolutionScrollItem.h"
#include "game/Scripts/UI/BonusTime/BonusTimePopup.h"
#include "game/Scripts/UI/Lobby/LobbyScreen.h"
#include "game/Scripts/UI/Result/ResultScreen.h"
#include "game/Scripts/UI/Revive/ReviveScreen.h"

#include "engine/core/Time.h"
#include "engine/signals/Variable.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/CutoutMask.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <string>

using namespace game;

namespace {

// How a level of the long run ends.
enum class Ending {
    Win,              // survives the round, declines the bonus time, plays the boss duel
    Lose,             // dies and declines the revive
    ReviveThenWin,    // dies, revives through the rewarded ad, survives the round
    ReviveThenLose,   // dies, revives, dies again with no revive left
};

const char* NameOf(Ending ending) {
    switch (ending) {
    case Ending::Win: return "win";
    case Ending::Lose: return "lose";
    case Ending::ReviveThenWin: return "revive then win";
    case Ending::ReviveThenLose: return "revive then lose";
    }
    return "";
}

// Many levels in one run of the game, as a player plays them: objects of one level (pooled bots,
// screens) must leave nothing behind that the next level's events reach.
class LongPlaythroughTest : public screenstest::ScreensFixture {
protected:
    // The level's delays shortened by the boot helper and two-second rounds.
    void BootWithShortRounds() {
        BootWithShortLevelDelays(1);
        auto* config = engine::AssetRegistry::Load<TimerGameLoopConfig>("Gameplay/GameLoop/TimerGameLoop");
        for (LocationConfig* location : config->locations->locations) location->timer = 2;
        CloseStartUpOffer();
    }

    // The run's own waits take long frames; the fixture's clicks keep short ones.
    static constexpr float LONG_FRAME = 0.05f;

    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine::Engine::Step(LONG_FRAME);
    }

    template <typename Condition>
    static bool StepUntil(Condition condition, int maxFrames = 2000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (condition()) return true;
            engine::Engine::Step(LONG_FRAME);
        }
        return condition();
    }

    LobbyScreen* ShownLobby() {
        LobbyScreen* lobby = nullptr;
        StepUntil([&] {
            lobby = FindRoot<LobbyScreen>();
            return CurrentStateName() == "MainMenuState" && Shown(lobby);
        }, 600);
        return Shown(lobby) ? lobby : nullptr;
    }

    SnakeController* PlayerInARunningRound() {
        TimerGameLoop* loop = nullptr;
        if (!StepUntil([&] {
                loop = FindRoot<TimerGameLoop>();
                return CurrentStateName() == "LevelState" && loop && loop->IsLevelStarted();
            }, 600)) {
            return nullptr;
        }
        SnakesManager* arena = FindRoot<SnakesManager>();
        return arena ? arena->GetLocalSnake() : nullptr;
    }

    // Answers the revive screen with the revive (the rewarded ad plays to its end) or the continue button.
    bool AnswerReviveScreen(bool revive) {
        ReviveScreen* screen = nullptr;
        if (!StepUntil([&] {
                screen = FindRoot<ReviveScreen>();
                return CurrentStateName() == "ReviveState" && Shown(screen);
            }, 300)) {
            return false;
        }
        ClickOn(revive ? screen->reviveButton.Get() : screen->continueButton.Get());
        return true;
    }

    // From the level's end to the lobby, answering every screen on the way as a player does. A
    // player out to win who is caught by a bigger bot before the round ends takes the revive the
    // screen offers.
    bool BackToTheLobby(bool reviveWhenCaught) {
        bool claimedThePointedReward = false;
        for (int frame = 0; frame < 4000; ++frame) {
            const std::string state = CurrentStateName();
            if (state == "BossLevelState") sawTheBoss = true;
            if (state == "MainMenuState" && engine::SceneManager::GetActiveScene()->name() == "Lobby") return true;
            auto* revive = FindRoot<ReviveScreen>();
            if (reviveWhenCaught && state == "ReviveState" && Shown(revive)) {
                ++revivesWhenCaught;
                ClickOn(revive->reviveButton.Get());
                // The rewarded ad plays before the round goes on.
                StepUntil([] { return CurrentStateName() != "ReviveState"; }, 300);
            } else if (testsupport::OfferOnScreen()) {
                // A subscription offer over the screens: the player closes it.
                testsupport::CloseOfferOnScreen([this](auto done) { return StepUntil(done, 100); });
            } else if (auto* offer = FindRoot<BonusTimePopup>(); offer && offer->isOpen() && offer->canvasGroup()->interactable()) {
                engine::BaseEventData submit;
                offer->closeButton->OnSubmit(submit);
            } else if (game::RateUsView* rate = WexoToolKit::Instance().RateUsManager()
                                                     ? game::RateUsManagerTestAccess::LastView(*WexoToolKit::Instance().RateUsManager())
                                                     : nullptr;
                       rate && rateUsAnswered.Get() != rate) {
                // The rate-us prompt over the screens: closed once with its close button.
                rateUsAnswered = rate;
                Step(40);
                if (rateUsAnswered.IsAlive()) ClickOn(RateUsViewTestAccess::CloseButtonAnimation(*rate).Get());
            } else if (auto* popup = FindRoot<BattlePassPopup>(); popup && popup->isOpen()) {
                // Its first showing plays a tutorial that ends when the pointed reward is claimed.
                engine::RectTransform* pointed = TutorialTarget::Find(BattlePassPopup::TUTORIAL_REWARD_TARGET);
                if (!claimedThePointedReward && pointed && pointed->gameObject()->activeInHierarchy() && engine::StoredSettings::GetInt(BattlePassPopup::TUTORIAL_KEY, 0) == 0) {
                    Step(30);
                    ClickOn(pointed);
                    claimedThePointedReward = true;
                } else if (popup->canvasGroup()->interactable()) {
                    // Once, then the fade-out runs: a press during it would start it over.
                    ClickOn(popup->closeButton.Get());
                    Step(60);
                }
            } else if (auto* result = FindRoot<ResultScreen>(); state == "ResultState" && Shown(result)) {
                ClickOn(result->continueButton.Get());
            }
            Step();
        }
        auto* popup = FindRoot<BattlePassPopup>();
        auto* result = FindRoot<ResultScreen>();
        std::string topmost = "nothing";
        if (result && engine::EventSystem::current()) {
            const auto corners = result->continueButton->rectTransform()->GetWorldCorners();
            std::vector<engine::UiRaycastHit> hits;
            engine::EventSystem::current()->RaycastAll({(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f}, hits);
            if (!hits.empty()) topmost = hits.front().graphic->name();
        }
        ADD_FAILURE() << "stuck in " << CurrentStateName() << ", rate-us open " << rateUsAnswered.IsAlive() << "," << " on " << engine::SceneManager::GetActiveScene()->name()
                      << "; pass popup open " << (popup && popup->isOpen()) << ", result shown " << Shown(result)
                      << ", continue active " << (result && result->continueButton->gameObject()->activeInHierarchy())
                      << ", under the pointer " << topmost << ", time scale " << engine::Time::timeScale()
                      << ", popup alpha " << (popup ? popup->canvasGroup()->alpha() : -1.0f) << ", interactable " << (popup && popup->canvasGroup()->interactable());
        return false;
    }

    bool sawTheBoss = false;
    int revivesWhenCaught = 0;
    engine::Ref<game::RateUsView> rateUsAnswered;
};

// Twenty levels in one run of the game: every ending in turn, the boss after every win.
TEST_F(LongPlaythroughTest, TwentyLevelsInOneRunWinLoseReviveAndMeetTheBoss) {
    BootWithShortRounds();
    const Ending endings[] = {Ending::Win, Ending::Lose, Ending::ReviveThenWin, Ending::ReviveThenLose};
    int bossDuels = 0;
    constexpr int LEVELS = 20;
    for (int level = 0; level < LEVELS; ++level) {
        const Ending ending = endings[level % 4];
        SCOPED_TRACE("level " + std::to_string(level + 1) + ": " + NameOf(ending));
        LobbyScreen* lobby = ShownLobby();
        ASSERT_NE(lobby, nullptr);
        testsupport::CloseOfferOnScreen([this](auto done) { return StepUntil(done, 100); });
        // At the tutorial round the lobby lends an evolution, and equipping it starts the level.
        engine::RectTransform* lentEquip = TutorialTarget::Find(EvolutionScrollItem::LENT_EQUIP_TARGET);
        if (lentEquip && lentEquip->gameObject()->activeInHierarchy()) {
            Step(30);
            ClickOn(lentEquip);
        } else {
            ClickOn(lobby->playButton.Get());
        }
        SnakeController* player = PlayerInARunningRound();
        ASSERT_NE(player, nullptr);
        if (ending != Ending::Win) {
            player->ForceDie();
            ASSERT_TRUE(AnswerReviveScreen(ending != Ending::Lose));
        }
        if (ending == Ending::ReviveThenLose) {
            player = PlayerInARunningRound();
            ASSERT_NE(player, nullptr);
            player->ForceDie();
        }
        sawTheBoss = false;
        const bool won = ending == Ending::Win || ending == Ending::ReviveThenWin;
        ASSERT_TRUE(BackToTheLobby(won));
        EXPECT_EQ(sawTheBoss, won);
        bossDuels += sawTheBoss ? 1 : 0;
    }
    EXPECT_EQ(bossDuels, LEVELS / 2);
    // Bots catch the player now and then; most rounds are survived as planned.
    EXPECT_LE(revivesWhenCaught, LEVELS / 4);
}

} // namespace
