#include "game/support/EngineFixture.h"
#include "game/support/GameStateSupport.h"

#include "game/Components/GameLoop/TimerGameLoop.h"
#include "game/Components/GameLoop/TimerGameLoopConfig.h"
#include "game/Modules/LevelModule/LevelController.h"
#include "game/Scripts/Core/Gameplay/Boosters/SnakeBoosterConfig.h"
#include "game/Scripts/Core/Gameplay/Collectables/CollectableSpawnConfig.h"
#include "game/Scripts/Configs/Locations/LocationCollection.h"
#include "game/Scripts/Configs/Locations/LocationConfig.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeController.h"
#include "game/Scripts/Core/Gameplay/SnakesManager/AlphaSnakesProcessorConfig.h"
#include "game/Scripts/Core/Gameplay/SnakesManager/SnakesManager.h"
#include "game/Scripts/UI/InGame/LeaderBoard.h"

#include "engine/assets/AssetCatalogue.h"
#include "engine/core/World.h"
#include "engine/di/SceneContext.h"
#include "engine/input/InputSystem.h"

#include "support/AllocationCounter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

using namespace game;

namespace {

using testsupport::CurrentStateName;
using testsupport::FindInActiveScene;

// The shipped level, booted as the game boots it, played with the stick after a warm-up: the
// player steers round and round, the bots eat and chase, food is eaten and comes back, effects
// play, and no frame asks the heap for memory. The small snake the player starts with would soon
// be eaten by the shipped bots; between frames the driver clears the bots that come close, as the
// level does around a revived player (their deaths and shed food play out in the frames measured).
class LevelFrameAllocationTest : public testsupport::EngineFixture {
protected:
    static constexpr int WARM_UP_FRAMES = 900;
    static constexpr int MEASURED_FRAMES = 300;
    static constexpr float CLEARED_RADIUS = 12.0f;
    static constexpr int CULL_INTERVAL = 45;

    void PlayLevel() {
        ASSERT_TRUE(engine::SceneManager::LoadScene("Bootstrap"));
        ASSERT_TRUE(StepUntil([] { return CurrentStateName() == "MainMenuState"; }));
        auto* config = engine::AssetRegistry::Load<TimerGameLoopConfig>("Gameplay/GameLoop/TimerGameLoop");
        config->levelStartDelay = 0.5f;
        // The round outlasts the test.
        config->locations->GetCurrentLocation()->timer = 1000;
        engine::ProjectContext::Container().Resolve<LevelController>()->LoadCurrentLevel(true, nullptr);
        ASSERT_TRUE(StepUntil([] {
            auto* loop = FindInActiveScene<TimerGameLoop>();
            return CurrentStateName() == "LevelState" && loop && loop->IsLevelStarted();
        }));
        arena = FindInActiveScene<SnakesManager>();
        ASSERT_NE(arena, nullptr);
        ASSERT_NE(arena->GetLocalSnake(), nullptr);
        stick = engine::InputSystem::AddDevice("Joystick");
        // The level plays whole: booster pickups lie in the arena, alpha bots are fed over time
        // and the leaderboard ranks the snakes.
        ASSERT_TRUE(std::ranges::any_of(config->collectableSpawnConfigs,
                                        [](CollectableSpawnConfig* pickup) { return dynamic_cast<SnakeBoosterConfig*>(pickup) != nullptr; }));
        ASSERT_TRUE(std::ranges::any_of(config->locations->GetCurrentLocation()->snakesManagerProcessorConfigs,
                                        [](SnakeManagerProcessorConfig* bots) { return dynamic_cast<AlphaSnakesProcessorConfig*>(bots) != nullptr; }));
        bool boardShown = false;
        for (engine::GameObject* root : engine::World::Instance().RootObjectsOf(engine::World::Instance().activeScene())) {
            auto* board = root->GetComponentInChildren<LeaderBoard>(false);
            boardShown = boardShown || board != nullptr;
        }
        ASSERT_TRUE(boardShown);
    }

    // Between frames: the bots near the player go, and the stick turns a little, as a thumb does.
    void SteerAndClear() {
        arena->RemoveNearbySnakes(arena->GetLocalSnake()->Position(), CLEARED_RADIUS);
        angle += 0.02f;
        engine::InputSystem::QueueDeltaStateEvent(*stick->GetControl("stick"), engine::InputValue::FromVector2({std::cos(angle), std::sin(angle)}));
    }

    SnakesManager* arena = nullptr;
    engine::InputDevice* stick = nullptr;
    float angle = 0.0f;
};

// A frame in which a pooled bot enters the arena for its first life, or in which models are still
// being made for one, warms the level and is not a steady frame; every other frame (bites, deaths,
// eating, bots coming back for another life, respawning food, effects, pickups, the stick)
// allocates nothing.
TEST_F(LevelFrameAllocationTest, NoSteadyFrameOfThePlayedLevelAllocates) {
    PlayLevel();
    // Every bot that has lived in the arena.
    std::vector<SnakeController*> lived;
    lived.reserve(256);
    const auto noteLives = [this, &lived] {
        for (SnakeController* bot : arena->GetBotSnakes()) {
            if (std::find(lived.begin(), lived.end(), bot) == lived.end()) lived.push_back(bot);
        }
    };
    // Early in the warm-up the light bots die now and then, so that every pooled bot has had a
    // life before the frames measured and the bots that come then come back.
    std::vector<SnakeController*> light;
    light.reserve(64);
    for (int frame = 0; frame < WARM_UP_FRAMES; ++frame) {
        SteerAndClear();
        if (frame < WARM_UP_FRAMES / 2 && frame % CULL_INTERVAL == 0) {
            light.clear();
            for (SnakeController* bot : arena->GetBotSnakes()) {
                if (bot->GetBotType() == BotType::Light && bot->IsAlive()) light.push_back(bot);
            }
            for (SnakeController* bot : light) bot->ForceDie();
        }
        Step();
        noteLives();
    }
    ASSERT_TRUE(arena->GetLocalSnake()->IsAlive());
    ASSERT_FALSE(arena->GetBotSnakes().empty());

    std::vector<std::string> allocating;
    std::vector<SnakeController*> botsBefore;
    botsBefore.reserve(64);
    int steadyFrames = 0;
    int comeBack = 0;
    for (int frame = 0; frame < MEASURED_FRAMES; ++frame) {
        SteerAndClear();
        botsBefore.assign(arena->GetBotSnakes().begin(), arena->GetBotSnakes().end());
        const bool loadingBefore = engine::AssetCatalogue::PendingCount() > 0;
        std::size_t count = 0;
        {
            testsupport::AllocationCounter counter;
            Step();
            count = counter.Count();
        }
        bool spawned = loadingBefore || engine::AssetCatalogue::PendingCount() > 0;
        for (SnakeController* bot : arena->GetBotSnakes()) {
            const bool entered = std::find(botsBefore.begin(), botsBefore.end(), bot) == botsBefore.end();
            const bool firstLife = std::find(lived.begin(), lived.end(), bot) == lived.end();
            spawned = spawned || (entered && firstLife);
            comeBack += entered && !firstLife ? 1 : 0;
        }
        noteLives();
        if (spawned) continue;
        ++steadyFrames;
        if (count > 0) allocating.push_back("frame " + std::to_string(frame) + ": " + std::to_string(count));
    }
    ASSERT_EQ(CurrentStateName(), "LevelState");
    EXPECT_GT(steadyFrames, MEASURED_FRAMES / 2) << "too few steady frames to tell";
    EXPECT_GT(comeBack, 0) << "no bot came back for another life in the frames measured";
    std::string list;
    for (const std::string& line : allocating) list += line + "\n";
    EXPECT_TRUE(allocating.empty()) << allocating.size() << " of " << steadyFrames << " steady frames allocated:\n" << list;
}

} // namespace
