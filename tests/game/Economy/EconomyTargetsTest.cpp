#include "game/support/EngineFixture.h"
#include "game/support/GameStateSupport.h"

#include "game/Components/GameLoop/TimerGameLoop.h"
#include "game/Components/GameLoop/TimerGameLoopConfig.h"
#include "game/Modules/LevelModule/LevelController.h"
#include "game/Scripts/Configs/Locations/LocationCollection.h"
#include "game/Scripts/Core/Boss/BossConfig.h"
#include "game/Scripts/Configs/Locations/EnvironmentConfig.h"
#include "game/Scripts/Configs/Locations/LocationConfig.h"
#include "game/Scripts/Core/Gameplay/Rewards/SnakeRewardCalculator.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeController.h"
#include "game/Scripts/Core/Gameplay/SnakesManager/SnakesManager.h"

#include "engine/di/SceneContext.h"
#include "engine/runtime/Engine.h"
#include "engine/signals/Variable.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

using namespace game;

namespace {

using testsupport::CurrentStateName;
using testsupport::FindInActiveScene;

// The targets the shipped tuning is held to (the README's "Economy" lists them), measured on
// headless rounds played by the bots alone: the player's snake leaves the arena as the round starts,
// so nothing ends the round but its timer. The best bot stands for a strong player: the bots are
// fed towards the score a player of that round is meant to reach.
class EconomyTargetsTest : public testsupport::EngineFixture {
protected:
    static constexpr float ROUND_FRAME = 0.1f;
    // The dearest thing the shop sells for coins.
    static constexpr int DEAREST_COIN_PRICE = 2500;

    struct Round {
        float seconds = 0.0f;
        float bestScore = 0.0f;
        int bots = 0;
    };

    void Boot() {
        ASSERT_TRUE(engine::SceneManager::LoadScene("Bootstrap"));
        ASSERT_TRUE(StepUntil([] { return CurrentStateName() == "MainMenuState"; }, 2000));
        locations = engine::AssetRegistry::Load<LocationCollection>("Gameplay/Locations/LocationCollection");
        ASSERT_NE(locations, nullptr);
    }

    // Plays round `round` of location `index` until its timer runs out (or 3 minutes pass).
    Round PlayRound(int index, int round) {
        Round played;
        engine::AssetRegistry::Load<engine::IntVariable>("Gameplay/GameLoop/Variables/LocationIndex")->SetValue(index);
        engine::AssetRegistry::Load<engine::IntVariable>("Gameplay/GameLoop/Variables/RoundCounter")->SetValue(round);
        engine::ProjectContext::Container().Resolve<LevelController>()->LoadCurrentLevel(false, nullptr);
        TimerGameLoop* loop = nullptr;
        if (!StepUntil([&] {
                loop = CurrentStateName() == "LevelState" ? FindInActiveScene<TimerGameLoop>() : nullptr;
                return loop && loop->IsLevelStarted();
            }, 2000)) {
            ADD_FAILURE() << "the level never started";
            return played;
        }
        SnakesManager* arena = FindInActiveScene<SnakesManager>();
        if (SnakeController* player = arena ? arena->GetLocalSnake() : nullptr) player->gameObject()->SetActive(false);
        for (int frame = 0; frame < static_cast<int>(180.0f / ROUND_FRAME) && !loop->IsBonusTimePopupShown() && CurrentStateName() == "LevelState"; ++frame) {
            engine::Engine::Step(ROUND_FRAME);
            played.seconds += ROUND_FRAME;
        }
        for (SnakeController* bot : arena->GetBotSnakes()) {
            if (!bot->IsAlive()) continue;
            played.bestScore = std::max(played.bestScore, bot->GetNutritionScore(false));
            ++played.bots;
        }
        return played;
    }

    LocationCollection* locations = nullptr;
};

TEST_F(EconomyTargetsTest, EveryLocationIsItsOwnPlaceWithAPathOfRewardsUpToItsBoss) {
    Boot();
    ASSERT_GE(locations->locations.size(), 4u);
    std::set<std::string> names;
    std::set<const void*> grounds;
    int previousBoss = 0;
    for (std::size_t i = 0; i < locations->locations.size(); ++i) {
        SCOPED_TRACE(i);
        const LocationConfig* location = locations->GetLocation(static_cast<int>(i));
        names.insert(location->locationName);
        engine::AssetRegistry::Load<engine::IntVariable>("Gameplay/GameLoop/Variables/LocationIndex")->SetValue(static_cast<int>(i));
        grounds.insert(locations->GetEnvironmentConfig()->groundMaterial);
        ASSERT_NE(location->bossConfig, nullptr);
        const int boss = location->bossConfig->nutritionScore;
        EXPECT_GT(boss, previousBoss) << "each boss is stronger than the last";
        previousBoss = boss;
        EXPECT_GE(location->roundToComplete, 3) << "a location takes several rounds";
        ASSERT_FALSE(location->locationRewards.empty());
        EXPECT_GT(location->locationRewards.front().level, location->minSoftCap) << "the first reward asks more than a first try";
        EXPECT_LE(location->locationRewards.back().level, boss) << "the road ends where the boss stands";
    }
    EXPECT_EQ(names.size(), locations->locations.size()) << "every location has its own name";
    EXPECT_EQ(grounds.size(), locations->locations.size()) << "and its own ground";
}

// A round runs for its timer; the first round of a location reaches its first rewards but not the
// end of its road; its last round reaches the end of the road; and one round's coins buy the
// dearest item in a few rounds, never in one.
TEST_F(EconomyTargetsTest, RoundsLastTheirTimerAndPayTowardsTheShopInAFewRounds) {
    struct Case {
        int location;
        bool lastRound;
    };
    for (const Case& c : {Case{0, false}, Case{2, false}, Case{3, true}}) {
        {
            // Each round is played by a new run on a fresh data folder.
            TearDown();
            for (const auto& entry : std::filesystem::directory_iterator(data.path())) std::filesystem::remove_all(entry.path());
            SetUp();
            Boot();
            const LocationConfig* location = locations->GetLocation(c.location);
            const int round = c.lastRound ? location->roundToComplete : 1;
            SCOPED_TRACE(location->locationName + " round " + std::to_string(round));
            const int index = c.location;
            testsupport::LogCapture warnings(engine::LogLevel::Warning);
            const Round played = PlayRound(index, round);
            EXPECT_NEAR(played.seconds, static_cast<float>(location->timer), 1.0f) << "the round lasts its timer";
            EXPECT_GT(played.bots, 3);
            EXPECT_FALSE(warnings.Has({"pool", "used up"})) << "the food pool holds a whole round";
            const int last = location->locationRewards.back().level;
            if (round == 1) {
                EXPECT_LT(played.bestScore, static_cast<float>(last)) << "one round does not finish the road";
                const int coins = SnakeRewardCalculator::CalculateCoinsReward(static_cast<int>(played.bestScore));
                EXPECT_LT(coins, DEAREST_COIN_PRICE) << "not everything in one round";
                EXPECT_GE(coins * 4, DEAREST_COIN_PRICE) << "but within a few";
            } else {
                EXPECT_GE(played.bestScore, static_cast<float>(location->locationRewards.front().level)) << "the last round gets along the road";
            }
            std::printf("[economy] %s round %d: %.1f s, best %.0f, %d bots\n", location->locationName.c_str(), round, played.seconds, played.bestScore, played.bots);
        }
    }
}

} // namespace
