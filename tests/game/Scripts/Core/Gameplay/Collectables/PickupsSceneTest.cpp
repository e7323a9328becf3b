/*
 * Checks the shipped pickups in a real level that is reached by the game's own way through boot
 * and lobby. PlayLevel has to come first in each test, because it finds the loop, the arena and
 * the local player that the tests then read. From there the tests compare what is in play with the
 * shipped configs, let the player's head run into a pickup, or leave for the lobby and look for
 * leftovers. The loop's configs and spawners are parallel lists, so an index means the same kind
 * of pickup in both.
 */
#include "game/support/EngineFixture.h"
#include "game/support/GameStateSupport.h"

#include "game/Components/GameLoop/TimerGameLoop.h"
#include "game/Components/GameLoop/TimerGameLoopConfig.h"
#include "game/Modules/LevelModule/LevelController.h"
#include "game/Scripts/Configs/Locations/LocationCollection.h"
#include "game/Scripts/Configs/Locations/LocationConfig.h"
#include "game/Scripts/Core/Gameplay/Boosters/BoostersProcessor.h"
#include "game/Scripts/Core/Gameplay/Boosters/SnakeBoosterConfig.h"
#include "game/Scripts/Core/Gameplay/Collectables/CollectableCurrency.h"
#include "game/Scripts/Core/Gameplay/Collectables/CollectableSpawnConfig.h"
#include "game/Scripts/Core/Gameplay/Collectables/CollectableSpawner.h"
#include "game/Scripts/Core/Gameplay/Collectables/CurrenciesProcessor.h"
#include "game/Scripts/Core/Gameplay/Head/SnakeHead.h"
#include "game/Scripts/Core/Gameplay/Pickups/BoosterCollectable.h"
#include "game/Scripts/Core/Gameplay/SnakesManager/SnakesManager.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeController.h"
#include "game/Scripts/Infrastructure/StateMachineNames.h"
#include "game/Scripts/Services/StateMachine/StateMachineService.h"
#include "game/Scripts/Services/StateMachine/States/ExitableState.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/di/SceneContext.h"
#include "engine/scene/SceneManager.h"

#include <cmath>
#include <set>
#include <string>

using namespace game;

namespace {

using testsupport::CurrentStateName;
using testsupport::FindInActiveScene;

// A real level, headless: boot, the lobby, the level scene through the level controller; its
// loop spreads the shipped coin and booster pickups over the arena when the round starts.
class PickupsSceneTest : public testsupport::EngineFixture {
protected:
    // Every live component of that kind in the world whose object is active.
    template <typename T>
    static std::vector<T*> ActiveInWorld() {
        std::vector<T*> found;
        // Walks the roots of the active scene alone, so a pickup placed in another loaded scene
        // would be missing from the result; the spread test relies on this.
        for (engine::GameObject* root : engine::World::Instance().RootObjectsOf(engine::World::Instance().activeScene())) {
            // Passing false leaves out inactive objects, so pickups waiting in a pool are not
            // counted.
            for (T* component : root->GetComponentsInChildren<T>(false)) found.push_back(component);
        }
        return found;
    }

    // Returns once the round is running. A failed ASSERT leaves only this helper, and the pointers
    // it had not yet reached stay null.
    void PlayLevel() {
        ASSERT_TRUE(engine::SceneManager::LoadScene("Bootstrap"));
        ASSERT_TRUE(StepUntil([] { return CurrentStateName() == "MainMenuState"; }));
        // The timing is changed while the game is still in the lobby, before the level loads: a
        // short start delay keeps the wait brief, and 60 on the timer leaves room for the checks.
        auto* config = engine::AssetRegistry::Load<TimerGameLoopConfig>("Gameplay/GameLoop/TimerGameLoop");
        config->levelStartDelay = 0.2f;
        config->locations->GetCurrentLocation()->timer = 60;
        engine::ProjectContext::Container().Resolve<LevelController>()->LoadCurrentLevel(true, nullptr);
        // The loop is searched for again on each step, because it does not exist until the level's
        // scene has loaded.
        ASSERT_TRUE(StepUntil([this] {
            loop = FindInActiveScene<TimerGameLoop>();
            return loop && loop->IsLevelStarted();
        }));
        arena = FindInActiveScene<SnakesManager>();
        ASSERT_NE(arena, nullptr);
        player = arena->GetLocalSnake();
        ASSERT_NE(player, nullptr);
    }

    // These three point at objects owned by the level's scene and must not be used after that
    // scene has been left.
    TimerGameLoop* loop = nullptr;
    SnakesManager* arena = nullptr;
    SnakeController* player = nullptr;
};

TEST_F(PickupsSceneTest, TheRoundSpreadsEveryShippedPickupOneToACell) {
    PlayLevel();
    const auto& configs = loop->collectableSpawnConfigs;
    const auto& spawners = loop->CollectableSpawners();
    ASSERT_EQ(spawners.size(), 4u) << "coins and the three boosters";
    ASSERT_EQ(configs.size(), spawners.size());
    EXPECT_NE(dynamic_cast<CurrencySpawnConfig*>(configs[0]), nullptr);
    // A set makes the check independent of the boosters' order and shows at the same time that no
    // kind is missing or replaced by another.
    std::set<BoosterType> boosterKinds;
    for (std::size_t i = 1; i < configs.size(); ++i) {
        auto* booster = dynamic_cast<SnakeBoosterConfig*>(configs[i]);
        ASSERT_NE(booster, nullptr);
        boosterKinds.insert(booster->boosterType);
    }
    EXPECT_EQ(boosterKinds, (std::set<BoosterType>{BoosterType::Magnet, BoosterType::Speed, BoosterType::Level}));

    std::size_t inPlay = 0;
    for (std::size_t i = 0; i < spawners.size(); ++i) {
        CollectableSpawner* spawner = spawners[i];
        const CollectableSpawnConfig* config = configs[i];
        EXPECT_EQ(spawner->Config(), config);
        const float cells = config->chunksDimensions.x * config->chunksDimensions.y;
        // Rounds halves to the even number under the default rounding mode, so 2.5 expected
        // pickups would count as 2. A plain cast or std::round could be off by one here.
        const int expected = static_cast<int>(std::nearbyint(config->initialChunksOccupyingPercentage * cells));
        // A config that asks for no pickups would make the checks below pass without testing
        // anything.
        ASSERT_GT(expected, 0) << config->path();
        EXPECT_EQ(static_cast<int>(spawner->GetSpawnedCollectables().size()), expected) << config->path();
        // Collects the addresses of the occupied cells. Two pickups in one cell add a single
        // entry, so the set would end up smaller than the list of pickups.
        std::set<const void*> usedCells;
        // The arena is centred on the origin and lies flat, so the size's y is compared with the
        // world's z further down.
        const engine::Vector2 half = spawner->LocationSize() * 0.5f;
        for (BaseCollectable* pickup : spawner->GetSpawnedCollectables()) {
            EXPECT_TRUE(pickup->gameObject()->activeInHierarchy());
            const engine::Vector3 at = pickup->transform()->position();
            EXPECT_LT(std::fabs(at.x), half.x);
            EXPECT_LT(std::fabs(at.z), half.y);
            usedCells.insert(spawner->Grid()->GetChunkByPosition(at));
        }
        EXPECT_EQ(usedCells.size(), spawner->GetSpawnedCollectables().size()) << "one pickup per cell: " << config->path();
        inPlay += spawner->GetSpawnedCollectables().size();
    }
    // Compares two independent counts, the spawners' own lists and a search of the active scene,
    // so a stray active pickup or one put in another scene breaks the equality.
    EXPECT_EQ(ActiveInWorld<CollectableCurrency>().size() + ActiveInWorld<BoosterCollectable>().size(), inPlay) << "every pickup is in the level's scene";
}

// The pickup is put in front of the player's mouth; the player swallows it, it leaves the spot
// and the spawner puts a fresh one in an empty cell, so the count in play stays.
TEST_F(PickupsSceneTest, APickupThePlayerSwallowsIsCreditedAndGoesAway) {
    // Both cases run in the same level, one after the other, so the coins are compared with the
    // amount held before each meal and not with a fixed total.
    PlayLevel();
    struct Case {
        std::size_t spawner;
        const char* what;
    };
    // Index 0 is the coin spawner and index 2 the speed booster's, so this test depends on the
    // order of the loop's configs.
    for (const Case& c : {Case{0, "coin"}, Case{2, "speed booster"}}) {
        SCOPED_TRACE(c.what);
        CollectableSpawner* spawner = loop->CollectableSpawners()[c.spawner];
        const std::size_t before = spawner->GetSpawnedCollectables().size();
        BaseCollectable* pickup = spawner->GetSpawnedCollectables().front();
        // The eaten pickup may be destroyed or handed out again from the pool, so it is followed
        // through a Ref and asked whether it is alive before it is used.
        const engine::Ref<BaseCollectable> handle(pickup);
        int collected = 0;
        const auto token = pickup->OnCollected.Subscribe([&](BaseCollectable*) { ++collected; });
        auto* coins = player->gameObject()->GetComponent<CurrenciesProcessor>();
        ASSERT_NE(coins, nullptr);
        // Null for a booster; the result also decides below which kind of credit to look for.
        const auto* currencyConfig = dynamic_cast<CurrencySpawnConfig*>(spawner->Config());
        const int coinsBefore = currencyConfig ? coins->GetCollectedAmount(currencyConfig->currency) : 0;

        // Just ahead of the head, on its path.
        engine::Transform* head = player->Head()->transform();
        // Taken just before the pickup is moved, since the head travels on with each frame. The
        // spot is kept for the distance check later.
        const engine::Vector3 spot = head->position() + head->forward() * 0.8f;
        pickup->transform()->SetPosition(spot);
        // Gives the snake at most 120 frames to reach and swallow the pickup.
        ASSERT_TRUE(StepUntil([&] { return collected == 1; }, 120));
        // The callback writes to a local of this loop pass, and a pooled pickup can be collected
        // again later, so it must be detached before the pass ends.
        pickup->OnCollected.Unsubscribe(token);
        Step(2);

        EXPECT_EQ(spawner->GetSpawnedCollectables().size(), before) << "replaced in an empty cell";
        for (BaseCollectable* inPlay : spawner->GetSpawnedCollectables()) {
            // Covers the replacement too: it has to appear more than 1.5 units away from the place
            // of the meal.
            EXPECT_GT(engine::Vector3::Distance(inPlay->transform()->position(), spot), 1.5f) << "nothing is left where it was swallowed";
        }
        // An active object here means the pool has already reused this instance, and then its
        // eaten mark must have been cleared.
        if (handle.IsAlive() && handle->gameObject()->activeSelf()) {
            EXPECT_FALSE(handle->IsEaten()) << "reused only after being spawned again";
        }
        if (currencyConfig) {
            EXPECT_EQ(coins->GetCollectedAmount(currencyConfig->currency), coinsBefore + currencyConfig->currencyPerCollect);
        } else {
            // A booster leaves no tally, so its credit is the effect now running on the player.
            EXPECT_TRUE(player->gameObject()->GetComponent<BoostersProcessor>()->IsSpeedBoosterActive());
        }
    }
}

TEST_F(PickupsSceneTest, LeavingTheLevelTakesEveryPickupAway) {
    PlayLevel();
    // Refs, because the pickups are asked about after their scene has gone, when raw pointers
    // would dangle.
    std::vector<engine::Ref<BaseCollectable>> pickups;
    for (CollectableSpawner* spawner : loop->CollectableSpawners()) {
        for (BaseCollectable* pickup : spawner->GetSpawnedCollectables()) pickups.emplace_back(pickup);
    }
    // Without this an empty level would pass, as the final loop would have nothing to check.
    ASSERT_FALSE(pickups.empty());
    // Opened just before the scene change, so only errors logged while leaving the level count.
    testsupport::LogCapture errors(engine::LogLevel::Error);
    ASSERT_TRUE(engine::SceneManager::LoadScene("Lobby"));
    Step(3);
    for (const auto& pickup : pickups) EXPECT_FALSE(pickup.IsAlive());
    // The message is built only when the check fails, so front() is not reached with an empty
    // list.
    EXPECT_TRUE(errors.lines.empty()) << errors.lines.front();
}

} // namespace
