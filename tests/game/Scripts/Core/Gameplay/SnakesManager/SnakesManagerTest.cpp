/*
 * Tests the manager that sits above the bot processors: it builds them from a location's
 * configurations, gathers their bots, spawns the player and reacts to the end of a level. Build
 * wires a manager to the fixture's container, so the processors it receives are the fixture's
 * `alpha` and `light`, and a test can act on those and watch the result through the manager. The
 * location and configurations are passed as pointers, so they stay alive in the test while the
 * manager works. Disposing the manager has to undo its subscriptions, which two of the tests check
 * directly.
 */
#include "game/Scripts/Core/Gameplay/SnakesManager/SnakesManagerFixture.h"

#include "game/Components/GameLoop/Events/LevelEndedEvent.h"
#include "game/Components/SimpleUpgrades/UpgradeVariable.h"
#include "game/support/SnakesManagerConfigTestAccess.h"

#include "engine/assets/AssetReader.h"
#include "engine/signals/Variable.h"

#include <nlohmann/json.hpp>

using namespace snaketest;

namespace {

class SnakesManagerTest : public ProcessorFixture {
protected:
    // The manager goes before the processors it uses. The pointer is null when a test has already
    // destroyed its manager.
    void TearDown() override {
        if (manager) manager->Dispose();
        ProcessorFixture::TearDown();
    }

    // A manager for `location`, built as the scene's container would.
    game::SnakesManager* Build(game::LocationConfig* location) {
        where.location = location;
        // Overwrites the pointer without disposing the previous manager, so a test that builds
        // several must dispose and destroy each one first.
        manager = engine::GameObject::Create("SnakesManager")->AddComponent<game::SnakesManager>();
        manager->config = &config;
        // The processors come from the factory bound in the fixture, and the manual updater is the
        // only one passed. Empty braces leave the other dependencies out.
        manager->Construct(spawner, {&where}, container.Resolve<game::SnakesManagerProcessorFactory>(), {}, &container, {}, {&updater});
        return manager;
    }

    game::SnakesManagerConfig config;
    OneLocation where;
    game::SnakesManager* manager = nullptr;
};

TEST_F(SnakesManagerTest, TheLocationsConfigurationsBuildItsProcessorsInOrder) {
    auto alphaConfig = AlphaConfig({{0, 2}});
    auto lightConfig = LightConfig(3.0f);
    struct Case {
        std::vector<game::SnakeManagerProcessorConfig*> configs;
        std::vector<game::SnakesManagerProcessor*> processors;
    };
    // The order of the configurations decides the order of the processors, a null entry is skipped
    // without leaving a gap, and an empty list gives no processors.
    const std::vector<Case> cases = {
        {{alphaConfig.get(), lightConfig.get()}, {alpha.get(), light.get()}},
        {{lightConfig.get(), alphaConfig.get()}, {light.get(), alpha.get()}},
        {{lightConfig.get()}, {light.get()}},
        {{nullptr, alphaConfig.get()}, {alpha.get()}},
        {{}, {}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        game::LocationConfig location;
        location.snakesManagerProcessorConfigs = cases[i].configs;
        Build(&location);
        EXPECT_EQ(manager->Processors(), cases[i].processors);
        // Each processor took its configuration.
        for (game::SnakesManagerProcessor* processor : manager->Processors()) {
            if (processor == alpha.get()) {
                EXPECT_EQ(alpha->Config(), alphaConfig.get());
            }
            if (processor == light.get()) {
                EXPECT_EQ(light->Config(), lightConfig.get());
            }
        }
        manager->Dispose();
        EXPECT_TRUE(manager->Processors().empty());
        // The same two processors serve every case, so a handler left behind here would still be
        // attached when the next manager is built.
        EXPECT_EQ(updater.ticks.Count(), 0u) << "disposal stops every round-update handler";
        engine::GameObject::Destroy(manager->gameObject());
        // Cleared because TearDown would otherwise call Dispose on the destroyed component.
        manager = nullptr;
    }
}

TEST_F(SnakesManagerTest, TheBotsAreEveryProcessorsLiveBotsInProcessorOrder) {
    auto alphaConfig = AlphaConfig({{0, 2}});
    auto lightConfig = LightConfig(3.0f);
    game::LocationConfig location;
    // The light configuration comes first although its bots spawn second, which separates
    // processor order from spawning order in the final comparison.
    location.snakesManagerProcessorConfigs = {lightConfig.get(), alphaConfig.get()};
    Build(&location);
    manager->StartRound(); // the big bots come in at once
    EXPECT_TRUE(manager->IsRoundRunning());
    ASSERT_EQ(alpha->SpawnedSnakesCount(), 2);
    // The light processor waits for its first spawn time, so the test asks it directly instead of
    // stepping the game.
    light->TrySpawn();
    ASSERT_EQ(light->SpawnedSnakesCount(), 3);
    // A copy of the light bots, to which the alpha bots are added: three and then two, the order
    // the manager must return.
    std::vector<game::SnakeController*> expected(light->SpawnedSnakes());
    expected.insert(expected.end(), alpha->SpawnedSnakes().begin(), alpha->SpawnedSnakes().end());
    EXPECT_EQ(manager->GetBotSnakes(), expected);
}

TEST_F(SnakesManagerTest, RemovingNearbySnakesKillsOnlyThoseStrictlyInside) {
    // Both configurations want zero bots, so the manager's list holds just the three placed below.
    auto alphaConfig = AlphaConfig({{0, 0}});
    auto lightConfig = LightConfig(0.0f);
    game::LocationConfig location;
    location.snakesManagerProcessorConfigs = {alphaConfig.get(), lightConfig.get()};
    Build(&location);
    game::SnakeController* inside = alpha->SpawnSnake({19.9f, 0.0f, 0.0f}, 90.0f, game::BotType::Alpha);
    // Exactly at the radius of 20, so it survives, while 19.9 and 5 are inside. A comparison that
    // included the edge would kill it too.
    game::SnakeController* onEdge = alpha->SpawnSnake({0.0f, 0.0f, 20.0f}, 0.0f, game::BotType::Alpha);
    game::SnakeController* insideLight = light->SpawnSnake({-5.0f, 0.0f, 0.0f}, 0.0f, game::BotType::Light);
    ASSERT_TRUE(inside && onEdge && insideLight);
    // Switched off so that they do not move and change their distances.
    for (game::SnakeController* bot : {inside, onEdge, insideLight}) bot->SetComponentsState(false);
    manager->RemoveNearbySnakes({0.0f, 0.0f, 0.0f}, 20.0f);
    // The deaths need a few steps before the processors drop the bots from their lists.
    Step(3);
    EXPECT_EQ(manager->GetBotSnakes(), std::vector<game::SnakeController*>{onEdge});
    EXPECT_TRUE(onEdge->IsAlive());
    EXPECT_FALSE(inside->IsAlive());
    EXPECT_FALSE(insideLight->IsAlive());
}

TEST_F(SnakesManagerTest, ThePlayerSpawnsOnceAtTheOriginWithTheLocationsSoftCap) {
    game::UpgradeVariable upgrade;
    // The value of 6.5 tells the rounding modes apart: half to even gives 6, half away from zero
    // would give 7.
    upgrade.Deserialize(engine::AssetReader(nlohmann::json::parse(R"({"valueSettings": {"baseValue": 6.5, "factor": 1}})"), "LevelUpgrade"));
    // Level 1 is worth 6.5, half to even: 6.
    config.levelUpgradeVariable = &upgrade;
    // Differs from the upgrade's 6, so the check below shows that the upgrade decides the starting
    // score when one is set.
    config.playerInitialScore = 99;
    game::LocationConfig location;
    location.minSoftCap = 40;
    // Without a location collection the progress is 0: the soft cap is the location's minimum.
    Build(&location);
    // Opened just before Initialize, which logs the progress and the soft cap.
    testsupport::LogCapture infos(engine::LogLevel::Info);
    manager->Initialize();
    game::SnakeController* local = manager->GetLocalSnake();
    ASSERT_NE(local, nullptr);
    // The fixture's own player is already in the scene; the manager must spawn its own and not
    // adopt that one.
    EXPECT_NE(local, player);
    EXPECT_EQ(local->GetPlayerType(), game::PlayerType::LocalPlayer);
    EXPECT_EQ(local->Nickname(), "Player");
    EXPECT_NEAR(local->Position().x, 0.0f, 0.001f);
    EXPECT_NEAR(local->Position().z, 0.0f, 0.001f);
    // The score with the starting score counted in, less the score without it, leaves the starting
    // score alone.
    EXPECT_EQ(local->GetNutritionScore(true) - local->GetNutritionScore(false), 6.0f);
    EXPECT_EQ(local->ScoreSoftCap(), 40.0f);
    EXPECT_FALSE(local->IsAlive()) << "alive only once the level starts";
    bool logged = false;
    for (const std::string& line : infos.lines) logged |= line.find("Location Progress: 0, softCap: 40") != std::string::npos;
    EXPECT_TRUE(logged);
    // A second call must keep the existing snake and not spawn another.
    manager->Initialize();
    EXPECT_EQ(manager->GetLocalSnake(), local);
    // The upgrade is local to this test while `config` belongs to the fixture, so the pointer is
    // reset before the upgrade is destroyed.
    config.levelUpgradeVariable = nullptr;
}

TEST_F(SnakesManagerTest, TheLevelsEndSwitchesEverySnakeOffAndLeavesTheAliveFlags) {
    game::LevelEndedEvent ended;
    // Set before Build, so that the manager finds the event when it subscribes.
    game::SnakesManagerConfigTestAccess::SetLevelEndedEvent(config, &ended);
    auto alphaConfig = AlphaConfig({{0, 2}});
    game::LocationConfig location;
    location.snakesManagerProcessorConfigs = {alphaConfig.get()};
    Build(&location);
    manager->StartRound();
    ASSERT_EQ(manager->GetBotSnakes().size(), 2u);
    std::vector<engine::Vector3> before;
    for (game::SnakeController* bot : manager->GetBotSnakes()) before.push_back(bot->Position());
    // The player is out by now although this test does not call Initialize itself.
    const engine::Vector3 playerBefore = manager->GetLocalSnake()->Position();
    // The handler runs inside Raise, so the round has already stopped on the next line, without a
    // step.
    ended.Raise(game::LevelEndedEventData{true});
    EXPECT_FALSE(manager->IsRoundRunning());
    // Time enough for a snake that was still switched on to move well past the 0.01 allowed below.
    Step(60);
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_LT(engine::Vector3::Distance(before[i], manager->GetBotSnakes()[i]->Position()), 0.01f);
        // Switching off is not dying: the bots stay in the manager's list and keep their alive
        // flag.
        EXPECT_TRUE(manager->GetBotSnakes()[i]->IsAlive());
    }
    EXPECT_LT(engine::Vector3::Distance(playerBefore, manager->GetLocalSnake()->Position()), 0.01f);
    EXPECT_TRUE(manager->GetLocalSnake()->IsAlive());
    // Disposed: a later end reaches it no more.
    manager->Dispose();
    EXPECT_EQ(ended.SubscriberCount(), 0u);
    // The event is a local too, so the configuration must let go of it before the test returns.
    game::SnakesManagerConfigTestAccess::SetLevelEndedEvent(config, nullptr);
}

} // namespace
