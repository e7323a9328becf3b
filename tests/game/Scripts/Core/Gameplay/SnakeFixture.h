/*
 * Builds a small level around a real snake spawner so that tests can spawn, feed and kill snakes
 * without a full scene. SetUp fills the dependency container step by step and injects the spawner
 * last, when everything it may resolve is bound. Derived fixtures can add bindings at two points,
 * before the installer runs or just before the spawner is made. Tests then work through Spawn,
 * FeedTo and Food, and TearDown takes the level apart again.
 */
#pragma once

#include "game/support/EngineFixture.h"

#include "game/Scripts/Configs/FoodPieceConfig.h"
#include "game/Scripts/Configs/SnakeSkinConfig.h"
#include "game/Scripts/Core/Gameplay/Body/SnakeBodyController.h"
#include "game/Scripts/Core/Gameplay/Body/SnakeBodyPart.h"
#include "game/Components/Chunks/ChunkComponentInstaller.h"
#include "game/Scripts/Core/Gameplay/Food/FoodSpawner.h"
#include "game/Scripts/Core/Gameplay/Food/FoodPiece.h"
#include "game/Scripts/Core/Gameplay/Growth/FoodProcessor.h"
#include "game/Scripts/Core/Gameplay/Head/SnakeHead.h"
#include "game/Scripts/Core/Gameplay/Installers/SnakeInstaller.h"
#include "game/Scripts/Core/Gameplay/Movement/SnakeHeadMovement.h"
#include "game/Scripts/Core/Gameplay/Snake/ISnakesGetters.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeController.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeLayers.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeSpawner.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/di/DiContainer.h"
#include "engine/physics/Physics.h"

#include <memory>
#include <vector>

namespace snaketest {

// The round's snake lists as the crowns read them.
struct FakeSnakes : game::ILocalSnakeGetter, game::IBotSnakesGetter {
    // Spawning does not fill these; a test that needs the player or the bots listed here has to
    // set them itself.
    game::SnakeController* local = nullptr;
    std::vector<game::SnakeController*> bots;
    game::SnakeController* GetLocalSnake() const override { return local; }
    const std::vector<game::SnakeController*>& GetBotSnakes() const override { return bots; }
};

// A level's snake container (the gameplay installer, a food spawner without arena food, the
// snake lists) and a spawner with small pools, on the headless engine.
class SnakeFixture : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        game::SnakeLayers::Apply();
        installerObject = engine::GameObject::Create("Installers");
        auto* installer = installerObject->AddComponent<game::GameplaySnakeInstaller>();
        // Has to come before the installer, which skips some bindings when it finds them already
        // made.
        BindBeforeInstallers(container);
        installer->InstallBindings(container);
        // The arena has no food of its own: only what snakes shed, which is not replaced.
        foodConfig = std::make_unique<game::FoodSpawner>();
        foodConfig->initialFoodAmount = {0.0f, 0.0f};
        foodConfig->enablePassiveSpawning = false;
        foodConfig->enableRespawnAfterEaten = false;
        foodConfig->defaultConfig = engine::AssetRegistry::Load<game::FoodPieceConfig>("Gameplay/Food/FoodDefault");
        container.Install<game::ChunkComponentInstaller>();
        // The container is given a raw pointer; the fixture keeps ownership and holds the spawner
        // until after the container is disposed.
        container.BindInterfacesAndSelfTo<game::FoodSpawner, game::IFoodSpawner>().FromInstance(foodConfig.get());
        container.Call(foodConfig.get(), &game::FoodSpawner::Construct);
        container.BindInterfacesTo<FakeSnakes, game::ILocalSnakeGetter, game::IBotSnakesGetter>().FromInstance(&snakes);
        spawnerConfig = std::make_unique<game::SnakeSpawnerConfig>();
        // Limits for every test built on this: at most 40 middle parts are prepared for all snakes
        // together, and three bots.
        spawnerConfig->middleBodyPartPoolSize = 40;
        spawnerConfig->botSnakePoolSize = 3;
        moss = engine::AssetRegistry::Load<game::SnakeSkinConfig>("Gameplay/Snake/Skins/Moss");
        spawnerConfig->fallbackBotSkins = {moss};
        Bind(container);
        engine::GameObject* spawnerObject = engine::GameObject::Create("SnakeSpawner");
        spawner = spawnerObject->AddComponent<game::SnakeSpawner>();
        // The configuration and the parent transform have to be in place before Inject below,
        // which is where the pools get made.
        spawner->config = spawnerConfig.get();
        spawner->snakeContainer = engine::GameObject::Create("Snakes")->transform();
        container.Inject(spawner);
    }

    void TearDown() override {
        // Goes first, so that snakes and other objects are removed while the food spawner and the
        // bindings they may use still exist.
        engine::World::Reset();
        foodConfig->Dispose();
        container.Dispose();
        EngineFixture::TearDown();
    }

    // More bindings before the pools are made.
    virtual void Bind(engine::DiContainer&) {}
    // Stand-ins that the installers then leave alone (those that bind only what is not bound yet).
    virtual void BindBeforeInstallers(engine::DiContainer&) {}

    game::IFoodSpawner* Food() { return container.Resolve<game::IFoodSpawner>(); }

    // A snake out of the pool, switched on unless asked otherwise.
    game::SnakeController* Spawn(game::PlayerType type, engine::Vector3 position = {}, float yaw = 0.0f, int initialScore = 1,
                                 bool activate = true) {
        game::SnakeController* snake = spawner->SpawnSnake(type, position, type == game::PlayerType::LocalPlayer ? "Player" : "Bot",
                                                           nullptr, yaw, game::BotType::Light, initialScore);
        if (snake && activate) snake->Activate();
        // Far above any score the tests feed, so the soft cap does not distort exact amounts.
        if (snake) snake->SetScoreSoftCap(1e9f);
        return snake;
    }

    // Gives a switched-on snake exactly this eaten score.
    static void FeedTo(game::SnakeController* snake, float eaten) {
        // Feeds only the difference, at once and not gradually: a snake that has eaten 10 gets 30
        // more to reach 40. The initial score is left out of the comparison.
        snake->Feed(eaten - snake->GetNutritionScore(false), true);
    }

    static void Physics() {
        // Positions set from code are passed on before the simulation step, so that it works with
        // the current ones. The engine prefix is needed because plain Physics names this method
        // here.
        engine::Physics::SyncTransforms();
        engine::Physics::Simulate();
    }

    engine::DiContainer container;
    engine::GameObject* installerObject = nullptr;
    std::unique_ptr<game::FoodSpawner> foodConfig;
    std::unique_ptr<game::SnakeSpawnerConfig> spawnerConfig;
    game::SnakeSkinConfig* moss = nullptr;
    game::SnakeSpawner* spawner = nullptr;
    FakeSnakes snakes;
};

} // namespace snaketest
