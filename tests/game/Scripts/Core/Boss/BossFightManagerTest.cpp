/*
 * Plays whole boss duels in the boss scene, from boot to the state that follows the fight. Boot
 * reaches the main menu, starts counting "Win" events and fetches the shared config assets.
 * LoadDuel then writes the player's score, pieces and battle pass points into shared assets before
 * it loads the level, because the duel takes them from there, and afterwards picks up the manager
 * of the new scene. The tests step frames and read both snakes through that manager, so a manager
 * or snake pointer is good for one duel.
 */
#include "game/support/EngineFixture.h"
#include "game/support/GameStateSupport.h"
#include "game/Components/BattlePass/TiersCollection.h"
#include "game/Scripts/Systems/CurrencySystem/Currency.h"

#include "game/Modules/LevelModule/LevelController.h"
#include "game/Scripts/Configs/Locations/LocationCollection.h"
#include "game/Scripts/Configs/Locations/LocationConfig.h"
#include "game/Scripts/Core/Boss/BossConfig.h"
#include "game/Scripts/Core/Boss/BossFightBodyPart.h"
#include "game/Scripts/Core/Boss/BossFightConfig.h"
#include "game/Scripts/Core/Boss/BossFightHead.h"
#include "game/Scripts/Core/Boss/BossFightManager.h"
#include "game/Scripts/Core/Boss/BossFightSnake.h"
#include "game/Scripts/Core/Boss/BossSetup.h"
#include "game/Scripts/Core/Gameplay/Camera/FollowCamera.h"
#include "game/Scripts/Infrastructure/StateMachineNames.h"
#include "game/Scripts/Services/StateMachine/StateMachineService.h"
#include "game/Scripts/Services/StateMachine/States/ExitableState.h"
#include "game/WexoToolKit/Runtime/Core/Events/EventsObserver.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/di/SceneContext.h"
#include "engine/signals/Variable.h"

#include <string>
#include <vector>

using namespace game;

namespace {

using testsupport::CurrentStateName;

// The duel played in the boss scene after boot, as a won level reaches it.
class BossFightManagerTest : public testsupport::EngineFixture {
protected:
    // Looks at components on the root objects themselves, not on their children, and gives null
    // when none of them carries a manager.
    static BossFightManager* FindManager() {
        for (engine::GameObject* root : engine::World::Instance().RootObjectsOf(engine::World::Instance().activeScene())) {
            if (auto* found = root->GetComponent<BossFightManager>()) return found;
        }
        return nullptr;
    }

    // Call it once per test: a second call would subscribe again and count each "Win" twice.
    void Boot() {
        ASSERT_TRUE(engine::SceneManager::LoadScene("Bootstrap"));
        ASSERT_TRUE(StepUntil([] { return CurrentStateName() == "MainMenuState"; }));
        EventsObserver::Instance().SubscribeToEvent("Win", [this](EventPayload*) { ++completedReports; });
        config = engine::AssetRegistry::Load<BossFightConfig>("Gameplay/Boss/BossFightConfig");
        boss = engine::AssetRegistry::Load<LocationCollection>("Gameplay/Locations/LocationCollection")->GetCurrentLocation()->bossConfig;
        ASSERT_NE(boss, nullptr);
    }

    void LoadDuel(int playerNutrition, int playerPieces, bool passCompleted) {
        config->localSnakeNutrition->SetValue(playerNutrition);
        config->localSnakePiecesCount->SetValue(playerPieces);
        // The points of the last tier complete the pass; none leave it open.
        auto* pass = engine::AssetRegistry::Load<TiersCollection>("Components/BattlePass/TiersCollection");
        auto* points = engine::AssetRegistry::Load<Currency>("Currency/BattlePassPoints");
        points->SetValue(CurrencyData(passCompleted ? pass->RequiredPoints().back() : 0, std::nullopt, SoundClipType::Botton));
        engine::ProjectContext::Container().Resolve<LevelController>()->LoadBossLevel(false, nullptr);
        // An earlier duel of the same test has left the state machine in its result state, so this
        // wait cannot be met by the old scene.
        ASSERT_TRUE(StepUntil([] { return CurrentStateName() == "BossLevelState"; }));
        manager = FindManager();
        ASSERT_NE(manager, nullptr);
        ASSERT_NE(manager->LocalSnake(), nullptr);
        ASSERT_NE(manager->BotSnake(), nullptr);
    }

    BossFightConfig* config = nullptr;
    BossConfig* boss = nullptr;
    // Belongs to the duel loaded last; LoadDuel replaces it.
    BossFightManager* manager = nullptr;
    // Counts from Boot on and is not reset between duels, so a test with several duels compares it
    // with a count taken beforehand.
    int completedReports = 0;
};

TEST_F(BossFightManagerTest, LaysOutBothSnakesFacingEachOtherAtTheirScoresAndLengths) {
    Boot();
    LoadDuel(120, 3, false);
    BossFightSnake* player = manager->LocalSnake();
    BossFightSnake* bot = manager->BotSnake();
    const float d = config->distanceBetweenSnakes;
    EXPECT_EQ(player->Nutrition(), 120);
    EXPECT_EQ(bot->Nutrition(), boss->nutritionScore);
    // Three pieces plus head and tail.
    EXPECT_EQ(player->bodyParts.size(), 5u);
    EXPECT_EQ(bot->bodyParts.size(), static_cast<std::size_t>(config->bossSnakePiecesCount + 2));
    // The heads stand half the distance from the centre on either side, so a distance of 10 would
    // put them at z -5 and 5.
    EXPECT_LT(engine::Vector3::Distance(player->Head()->transform()->position(), {0.0f, 0.0f, -d / 2.0f}), 1e-3f);
    EXPECT_LT(engine::Vector3::Distance(bot->Head()->transform()->position(), {0.0f, 0.0f, d / 2.0f}), 1e-3f);
    EXPECT_GT(player->transform()->forward().z, 0.999f);
    EXPECT_LT(bot->transform()->forward().z, -0.999f);
    EXPECT_FLOAT_EQ(player->Scale(), config->ScaleFor(120));
    EXPECT_FLOAT_EQ(bot->Scale(), config->ScaleFor(boss->nutritionScore));
    EXPECT_GT(bot->Scale(), player->Scale());
    // Nothing moves before the start delay.
    EXPECT_FALSE(player->CanMove());
    // The delay is turned into frames with the fraction dropped; five spare frames cover the
    // rounding.
    EXPECT_TRUE(StepUntil([player] { return player->CanMove(); }, static_cast<int>(config->startDelay / FRAME) + 5));
}

struct DuelCase {
    std::string name;
    int playerOffset; // the player's score minus the boss's
    bool passCompleted;
    bool playerWins;
    const char* nextState;
};

TEST_F(BossFightManagerTest, TheDuelEndsWithTheCompletedReportAndTheNextStateAfterTheDelay) {
    // The four rows cover both winners with the pass open and complete. The next state follows the
    // pass alone: open leads to BattlePassState, complete to ResultState, whoever won.
    const std::vector<DuelCase> cases = {
        {"boss wins, pass open", -1, false, false, "BattlePassState"},
        {"tie goes to the player, pass complete", 0, true, true, "ResultState"},
        {"player wins, pass open", 50, false, true, "BattlePassState"},
        {"boss wins, pass complete", -100, true, false, "ResultState"},
    };
    Boot();
    for (const DuelCase& c : cases) {
        SCOPED_TRACE(c.name);
        const int reportsBefore = completedReports;
        LoadDuel(boss->nutritionScore + c.playerOffset, 2, c.passCompleted);
        // On a tie the stored score itself is raised by one, for example from 300 to 301 against a
        // boss of 300. Without the raise nobody would win, since snakes with equal scores run
        // through each other without eating.
        if (c.playerOffset == 0) {
            EXPECT_EQ(config->localSnakeNutrition->Value(), boss->nutritionScore + 1);
        }
        BossFightSnake* winner = c.playerWins ? manager->LocalSnake() : manager->BotSnake();
        BossFightSnake* loser = c.playerWins ? manager->BotSnake() : manager->LocalSnake();
        // Taken before the first bite, to show later that eating adds no parts to the winner.
        const std::size_t winnerParts = winner->bodyParts.size();

        ASSERT_TRUE(StepUntil([this] { return manager->IsHeadEaten(); }, 600));
        // The camera has to be on the winner as soon as the head is eaten, not only once the whole
        // snake is gone.
        EXPECT_EQ(manager->virtualCamera->follow, winner->FollowingTarget());
        ASSERT_TRUE(StepUntil([loser] { return loser->bodyParts.empty(); }, 600));
        EXPECT_EQ(winner->bodyParts.size(), winnerParts);
        // Reported at once, whoever won; the next state waits the delay, even with time stopped.
        EXPECT_EQ(completedReports, reportsBefore + 1);
        EXPECT_EQ(CurrentStateName(), "BossLevelState");
        // The switch must fall into a window of ten frames: the wait stops five frames short of
        // the delay, then allows ten more. With a delay of 2 seconds and frames of 0.02 seconds
        // that means 95 frames still in the duel and the switch by frame 105.
        engine::Time::SetTimeScale(0.0f);
        Step(static_cast<int>(config->resultStateDelay / FRAME) - 5);
        EXPECT_EQ(CurrentStateName(), "BossLevelState");
        EXPECT_FALSE(manager->IsResultStateEntered());
        EXPECT_TRUE(StepUntil([&c] { return CurrentStateName() == c.nextState; }, 10));
        // The time scale is global, so without this it would stay at zero for the next duel.
        engine::Time::SetTimeScale(1.0f);
        EXPECT_TRUE(manager->IsResultStateEntered());
        // Both snakes come to rest; nothing more is reported.
        Step(60);
        EXPECT_FLOAT_EQ(winner->CurrentMoveSpeed(), 0.0f);
        EXPECT_EQ(completedReports, reportsBefore + 1);
        EXPECT_EQ(CurrentStateName(), c.nextState);
    }
}

TEST_F(BossFightManagerTest, APlayerOfHeadAndTailOnlyStillLosesEveryPart) {
    Boot();
    // Zero pieces leave just head and tail, and a score of 1 makes the player the loser, so a
    // single part has to be eaten after the head.
    LoadDuel(1, 0, false);
    BossFightSnake* player = manager->LocalSnake();
    EXPECT_EQ(player->bodyParts.size(), 2u);
    ASSERT_TRUE(StepUntil([player] { return player->bodyParts.empty(); }, 600));
    EXPECT_TRUE(StepUntil([] { return CurrentStateName() == "BattlePassState"; }, static_cast<int>(config->resultStateDelay / FRAME) + 10));
    // One duel since Boot, so the total itself can be checked.
    EXPECT_EQ(completedReports, 1);
}

} // namespace
