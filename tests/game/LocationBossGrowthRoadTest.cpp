/*
 * Plays into the level for several locations and rounds and checks that the player's soft cap, the
 * snakes' boss score and the big bots' feeding are all measured against that location's boss. Each
 * case sets the location and round variables, loads the level, compares the snakes with the
 * configuration, and returns to the lobby for the next case. The expected values are worked out
 * from the same configuration assets, so the test holds no balance figures of its own.
 */
#include "game/support/EngineFixture.h"
#include "game/support/GameStateSupport.h"

#include "game/Components/CurvedLerp/CurvedValue.h"
#include "game/Components/GameLoop/TimerGameLoop.h"
#include "game/Components/GameLoop/TimerVariable.h"
#include "game/Modules/LevelModule/LevelController.h"
#include "game/Scripts/Configs/Locations/LocationCollection.h"
#include "game/Scripts/Configs/Locations/LocationConfig.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeController.h"
#include "game/Scripts/Core/Gameplay/SnakesManager/AlphaSnakesProcessorConfig.h"
#include "game/Scripts/Core/Gameplay/SnakesManager/SnakesManager.h"

#include "engine/di/SceneContext.h"
#include "engine/runtime/Engine.h"
#include "engine/signals/Variable.h"

#include <map>
#include <string>

using namespace game;

namespace {

using testsupport::CurrentStateName;
using testsupport::FindInActiveScene;

// What grows in a level grows towards the boss of the location being played: the player's soft
// cap, the top of every snake's thickness and evolution stages, and the big bots' feeding.
class LocationBossGrowthRoadTest : public testsupport::EngineFixture {
protected:
    // A long frame gets through the round in fewer steps: the 200 frames allowed for a feeding
    // make 20 seconds of game time.
    static constexpr float ROUND_FRAME = 0.1f;
};

TEST_F(LocationBossGrowthRoadTest, SoftCapsSizesAndBigBotsFollowTheBossOfTheLocationPlayed) {
    struct Case {
        int location;
        int round;
    };
    ASSERT_TRUE(engine::SceneManager::LoadScene("Bootstrap"));
    ASSERT_TRUE(StepUntil([] { return CurrentStateName() == "MainMenuState"; }, 2000));
    auto* locations = engine::AssetRegistry::Load<LocationCollection>("Gameplay/Locations/LocationCollection");
    auto* alphaConfig = engine::AssetRegistry::Load<AlphaSnakesProcessorConfig>("Gameplay/SnakesManager/Configs/AlphaSnakes");
    auto* timer = engine::AssetRegistry::Load<TimerVariable>("Gameplay/GameLoop/RoundTimer");
    ASSERT_TRUE(locations && alphaConfig && alphaConfig->scoreIncreaseAmount && timer);
    // The first round of the smallest and of the biggest boss, and a later round.
    for (const Case& c : {Case{0, 1}, Case{3, 1}, Case{1, 3}}) {
        // Both variables are set before the location is read and the level loaded, so that the
        // expected values and the level itself refer to the same case.
        engine::AssetRegistry::Load<engine::IntVariable>("Gameplay/GameLoop/Variables/LocationIndex")->SetValue(c.location);
        engine::AssetRegistry::Load<engine::IntVariable>("Gameplay/GameLoop/Variables/RoundCounter")->SetValue(c.round);
        const LocationConfig* location = locations->GetCurrentLocation();
        SCOPED_TRACE(location->locationName + " round " + std::to_string(c.round));
        const float boss = static_cast<float>(location->BossNutritionScore());
        ASSERT_GT(boss, 0.0f);
        engine::ProjectContext::Container().Resolve<LevelController>()->LoadCurrentLevel(false, nullptr);
        TimerGameLoop* loop = nullptr;
        ASSERT_TRUE(StepUntil([&] {
            // Outside the level state the loop is reset to null, so one found too early can't end
            // the wait.
            loop = CurrentStateName() == "LevelState" ? FindInActiveScene<TimerGameLoop>() : nullptr;
            return loop && loop->IsLevelStarted();
        }, 2000));
        SnakesManager* arena = FindInActiveScene<SnakesManager>();
        SnakeController* player = arena->GetLocalSnake();
        ASSERT_NE(player, nullptr);
        const float progress = locations->GetLocationProgress();
        // The cap moves in a straight line from the location's minimum to the boss's score: with a
        // minimum of 100, a boss of 1100 and progress 0.25 it is 350.
        EXPECT_NEAR(player->ScoreSoftCap(), static_cast<float>(location->minSoftCap) + progress * (boss - static_cast<float>(location->minSoftCap)), 0.01f);
        EXPECT_EQ(player->BossNutritionScore(), static_cast<int>(boss)) << "the player's size grows towards this boss";

        // The first feeding of the big bots out of sight: each one's new target is a share of this
        // boss, drawn within the configured factors.
        std::map<SnakeController*, float> caps;
        // The caps before any feeding are kept, as a changed cap is how a fed bot is recognised.
        for (SnakeController* bot : arena->GetBotSnakes()) caps[bot] = bot->ScoreSoftCap();
        int fed = 0;
        // Ends after the first frame that fed a bot, so each cap is compared with the share of its
        // own moment.
        for (int frame = 0; frame < 200 && fed == 0; ++frame) {
            engine::Engine::Step(ROUND_FRAME);
            const float share = alphaConfig->scoreIncreaseAmount->GetValue(timer->GetProgress());
            for (SnakeController* bot : arena->GetBotSnakes()) {
                // The lookup with contains has to come before caps[bot], which would insert a zero
                // for a bot that joined later and make it look fed.
                if (bot->GetBotType() != BotType::Alpha || !caps.contains(bot) || bot->ScoreSoftCap() == caps[bot]) continue;
                ++fed;
                // The share is read after the step in which the cap was set, so the bounds allow 2
                // per cent either way. With a share of 0.5, a boss of 1000 and factors from 0.8 to
                // 1.2, a cap from 392 to 612 passes.
                EXPECT_GE(bot->ScoreSoftCap(), share * boss * alphaConfig->feedScoreModifierRange.x * 0.98f);
                EXPECT_LE(bot->ScoreSoftCap(), share * boss * alphaConfig->feedScoreModifierRange.y * 1.02f);
                EXPECT_EQ(bot->BossNutritionScore(), static_cast<int>(boss));
            }
        }
        EXPECT_GT(fed, 0) << "the big bots were fed";
        // Going back to the main menu gives the next case the same starting point as the first.
        engine::ProjectContext::Container().Resolve<LevelController>()->LoadLobby(false, nullptr);
        ASSERT_TRUE(StepUntil([] { return CurrentStateName() == "MainMenuState"; }, 2000));
    }
}

} // namespace
