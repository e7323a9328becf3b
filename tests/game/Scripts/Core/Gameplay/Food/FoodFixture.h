#pragma once

#include "game/support/EngineFixture.h"

#include "game/Components/Chunks/ChunkComponentInstaller.h"
#include "game/Components/CurvedLerp/CurvedValue.h"
#include "game/Components/GameLoop/TimerVariable.h"
#include "game/Components/Updater/SceneUpdater.h"
#include "game/Components/Updater/UpdaterType.h"
#include "game/Scripts/Configs/FoodPieceConfig.h"
#include "game/Scripts/Configs/Locations/IGetEnvironmentConfig.h"
#include "game/Scripts/Configs/Locations/IGetLocationConfig.h"
#include "game/Scripts/Core/Gameplay/Arena/LocationController.h"
#include "game/Scripts/Core/Gameplay/Food/FoodPiece.h"
#include "game/Scripts/Core/Gameplay/Food/FoodSpawner.h"
#include "game/Scripts/Infrastructure/RoutineRunner.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/di/DiContainer.h"

#include <memory>

namespace foodtest {

// A game scene's food: an arena of `arenaSize` (a location controller with a custom size), the
// round updater, a routine runner and a spawner asset with small numbers; Construct runs when the
// test calls Build, after it has set the spawner's fields.
class FoodFixture : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Random::InitState(11);
        spawner = std::make_unique<game::FoodSpawner>();
        spawner->defaultConfig = engine::AssetRegistry::Load<game::FoodPieceConfig>("Gameplay/Food/FoodDefault");
        spawner->initialFoodAmount = {0.0f, 0.0f};
        spawner->reservePieceCount = 20;
        cap = std::make_unique<game::CurvedValue>();
        cap->outRange = {100.0f, 100.0f};
        cap->curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        spawner->maxFoodAmountCurvedValue = cap.get();
        timer = std::make_unique<game::TimerVariable>();
        spawner->timerVariable = timer.get();
        engine::GameObject* services = engine::GameObject::Create("Services");
        roundUpdater = services->AddComponent<game::SceneUpdater>();
        roundUpdater->SetState(true);
        runner = services->AddComponent<game::RoutineRunner>();
        location = engine::GameObject::Create("Location")->AddComponent<game::LocationController>();
        location->useCustomSize = true;
        location->customSize = arenaSize;
        container.Install<game::ChunkComponentInstaller>();
        container.Bind<game::IUpdater>().WithId(game::UpdaterType::OnlyRound).FromInstance(roundUpdater);
        container.Bind<game::IRoutineRunner>().FromInstance(runner);
        container.Bind<game::LocationController>().FromInstance(location);
        container.BindInterfacesAndSelfTo<game::FoodSpawner, game::IFoodSpawner>().FromInstance(spawner.get());
    }

    void TearDown() override {
        spawner->Dispose();
        engine::World::Reset();
        container.Dispose();
        EngineFixture::TearDown();
    }

    // Lays the arena's grid (the spawner's Construct) for the arena size now set.
    void Build() {
        location->customSize = arenaSize;
        container.Call(spawner.get(), &game::FoodSpawner::Construct);
    }

    // Steps the clock by `seconds` in frames of FRAME.
    static void Advance(float seconds) {
        const int frames = static_cast<int>(seconds / FRAME + 0.5f);
        Step(frames);
    }

    // A snake swallows the piece at once.
    static void Eat(game::FoodPiece* piece) {
        ASSERT_TRUE(piece->BeginEating(nullptr));
        piece->EndEating();
    }

    game::IChunkComponent<game::FoodPiece>& Grid() { return *spawner->Grid(); }

    engine::Vector2 arenaSize{40.0f, 20.0f};
    engine::DiContainer container;
    std::unique_ptr<game::FoodSpawner> spawner;
    std::unique_ptr<game::CurvedValue> cap;
    std::unique_ptr<game::TimerVariable> timer;
    game::SceneUpdater* roundUpdater = nullptr;
    game::RoutineRunner* runner = nullptr;
    game::LocationController* location = nullptr;
};

} // namespace foodtest
