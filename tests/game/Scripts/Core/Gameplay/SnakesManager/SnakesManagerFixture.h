#pragma once

#include "game/Scripts/Core/Gameplay/SnakeFixture.h"
#include "game/support/SnakeUITestAccess.h"

#include "game/Components/AbstractFactory/Implementations/ContainerAbstractFactory.h"
#include "game/Components/Chunks/ChunkComponent.h"
#include "game/Components/CurvedLerp/CurvedValue.h"
#include "game/Components/Helpers/CameraHelper.h"
#include "game/Components/SimpleNicknames/INicknameProvider.h"
#include "game/Components/Updater/IUpdater.h"
#include "game/Scripts/Configs/Locations/IGetEnvironmentConfig.h"
#include "game/Scripts/Configs/Locations/IGetLocationConfig.h"
#include "game/Scripts/Configs/Locations/LocationCollection.h"
#include "game/Scripts/Configs/Locations/LocationConfig.h"
#include "game/Scripts/Core/Gameplay/Arena/LocationController.h"
#include "game/Scripts/Core/Gameplay/SnakesManager/AlphaSnakesProcessor.h"
#include "game/Scripts/Core/Gameplay/SnakesManager/AlphaSnakesProcessorConfig.h"
#include "game/Scripts/Core/Gameplay/SnakesManager/LightSnakesProcessor.h"
#include "game/Scripts/Core/Gameplay/SnakesManager/LightSnakesProcessorConfig.h"
#include "game/Scripts/Core/Gameplay/SnakesManager/SnakesManager.h"
#include "game/Scripts/Core/Gameplay/UI/SnakeUI.h"
#include "game/support/CameraHelperTestAccess.h"

#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"

#include <fmt/format.h>
#include <memory>
#include <string>

namespace snaketest {

// A round updater that ticks when the test says so.
struct ManualUpdater : game::IUpdater {
    game::UpdateCallbackList ticks;
    bool active = true;
    game::UpdateCallbackList& OnUpdate() override { return ticks; }
    // The flag is only recorded: Tick invokes the callbacks whether or not the updater is active.
    void SetState(bool isActive) override { active = isActive; }
    void Tick() { ticks.Invoke(); }
};

// Numbers the names from 1, so each snake that asks gets a different one: "Name 1", "Name 2" and
// so on.
struct CountingNames : game::INicknameProvider {
    int handedOut = 0;
    std::string GetNickname(bool) override { return fmt::format("Name {0}", ++handedOut); }
};

// Gives the same location for every index, and null until a test sets one.
struct OneLocation : game::IGetLocationConfig {
    game::LocationConfig* location = nullptr;
    game::LocationConfig* GetCurrentLocation() const override { return location; }
    game::LocationConfig* GetLocation(int) const override { return location; }
};

// A curve that answers `value` for every input.
inline std::unique_ptr<game::CurvedValue> Constant(float value) {
    auto curve = std::make_unique<game::CurvedValue>();
    // Both ends of the output range are equal, so the curve's shape and the input no longer
    // matter: Constant(4) runs from 4 to 4.
    curve->outRange = {value, value};
    curve->curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    return curve;
}

// The snake fixture with what the bot processors take: a manual round updater, counting names,
// a 100 x 100 arena, grids, both processors under their ids and their factory, a camera looking
// straight down at the origin from 30 up (it sees about +-30 across and +-17 deep), and the
// player's snake at the origin.
class ProcessorFixture : public SnakeFixture {
protected:
    static constexpr float ARENA = 100.0f;

    void SetUp() override {
        SnakeFixture::SetUp();
        container.Bind<game::SnakeSpawner>().FromInstance(spawner);
        engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
        // The main camera is found by its tag, which the visibility checks depend on.
        cameraObject->SetTag(engine::Camera::MAIN_CAMERA_TAG);
        cameraObject->AddComponent<engine::Camera>();
        cameraObject->transform()->SetPosition({0.0f, 30.0f, 0.0f});
        cameraObject->transform()->SetEulerAngles({90.0f, 0.0f, 0.0f});
        // Drops whatever camera the helper remembers, so that it looks up the one just made.
        game::CameraHelperTestAccess::ResetCache();
        player = Spawn(game::PlayerType::LocalPlayer);
        player->SetComponentsState(false); // it stays at the origin
        snakes.local = player;
    }

    // The processors are disposed first, while the container and snakes of the base fixture still
    // exist. The camera cache is cleared as well, so the next test does not start with a camera
    // from this scene.
    void TearDown() override {
        alpha->Dispose();
        light->Dispose();
        game::CameraHelperTestAccess::ResetCache();
        SnakeFixture::TearDown();
    }

    void Bind(engine::DiContainer& c) override {
        // More than the eight bots that the largest case has out at once.
        spawnerConfig->botSnakePoolSize = 12;
        // Bound under the round updater's id, so code asking for that id receives the manual one
        // and runs only when a test ticks.
        c.Bind<game::IUpdater>().WithId(game::UpdaterType::OnlyRound).FromInstance(&updater);
        c.Bind<game::INicknameProvider>().To<CountingNames>().FromInstance(&names);
        arena = engine::GameObject::Create("Arena")->AddComponent<game::LocationController>();
        arena->useCustomSize = true;
        arena->customSize = {ARENA, ARENA};
        c.Bind<game::LocationController>().FromInstance(arena);
        // Skipped if the type is already bound, which avoids a second binding for it. Transient
        // means each resolve creates a separate grid, so two users never file their snakes in the
        // same one.
        if (!c.HasBinding<game::IChunkComponent<game::SnakeController>>()) {
            c.Bind<game::IChunkComponent<game::SnakeController>>().To<game::ChunkComponent<game::SnakeController>>().AsTransient();
        }
        // Both processors are bound as existing instances. Whatever the factory hands to a manager
        // is therefore the same object a test reaches through `alpha` or `light`. The fixture
        // keeps ownership.
        c.Bind<game::SnakesManagerProcessor>().To<game::AlphaSnakesProcessor>().WithId(game::SnakesManagerProcessorType::AlphaSnakes).FromInstance(alpha.get());
        c.Bind<game::SnakesManagerProcessor>().To<game::LightSnakesProcessor>().WithId(game::SnakesManagerProcessorType::LightSnakes).FromInstance(light.get());
        using Factory = game::ContainerAbstractFactory<game::SnakesManagerProcessor, game::SnakesManagerProcessorType>;
        // Created on first use and then shared; it keeps the container's address to resolve
        // processors by id.
        c.Bind<game::SnakesManagerProcessorFactory>().To<Factory>().FromMethod([](engine::DiContainer& r) { return new Factory(&r); }).AsSingle();
    }

    // An alpha configuration with one entry per (loseCount, bots) pair.
    std::unique_ptr<game::AlphaSnakesProcessorConfig> AlphaConfig(std::vector<game::AlphaSnakesForLoseCounter> entries) {
        auto config = std::make_unique<game::AlphaSnakesProcessorConfig>();
        config->alphaSnakesForLoseCounters = std::move(entries);
        // The constant 0.1, so the feeding target is a tenth of the boss score. The configuration
        // holds a bare pointer and the fixture owns the curve.
        config->scoreIncreaseAmount = feedShare.get();
        // Equal ends leave the random draw a single outcome, which lets tests compute the target
        // exactly.
        config->feedScoreModifierRange = {1.0f, 1.0f};
        return config;
    }

    // A light configuration keeping `bots` around the player, the ring `extra` beyond the screen.
    std::unique_ptr<game::LightSnakesProcessorConfig> LightConfig(float bots, float extra = 5.0f, float sector = 0.0f) {
        // Replaces the curves and sub-configurations of the previous call and frees them, so a
        // configuration from an earlier LightConfig call must not be used after this one.
        spawnAmount = Constant(bots);
        locationDynamic = std::make_unique<game::LightSnakesLocationDynamicConfig>();
        locationDynamic->spawnAmountValue = spawnAmount.get();
        smallChance = Constant(100.0f); // every bot is a "small" one
        roundDynamic = std::make_unique<game::LightSnakesRoundDynamicConfig>();
        roundDynamic->smallerSnakePercentageValue = smallChance.get();
        auto config = std::make_unique<game::LightSnakesProcessorConfig>();
        config->roundDynamicConfig = roundDynamic.get();
        config->locationDynamicConfig = locationDynamic.get();
        // Here and in the ranges below both ends are equal, so radius, interval and score are
        // fixed: with `extra` at 5 the ring lies exactly 5 beyond the screen radius.
        config->spawnRadiusAddRange = {extra, extra};
        config->facingLocalPlayerSectorAngle = sector;
        // A bot may stray 10 beyond the screen radius before it is taken back, twice the default
        // ring offset of 5, so a newly placed bot is not removed at once.
        config->forceDieViewportDistance = 10.0f;
        config->forceDieInterval = 1.0f;
        config->softCapScoreModifier = 2.0f;
        config->spawnIntervalRange = {1.0f, 1.0f};
        config->smallSnakesScoreRange = {3.0f, 3.0f};
        return config;
    }

    // White stands for a missing UI or label, so a test that relies on the colour should check
    // first that the UI exists.
    static engine::Color LabelColor(game::SnakeController* snake) {
        game::SnakeUI* ui = snake->GetSnakeUI();
        return ui && game::SnakeUITestAccess::NicknameText(*ui) ? game::SnakeUITestAccess::NicknameText(*ui)->color() : engine::Color::white();
    }

    ManualUpdater updater;
    CountingNames names;
    game::LocationController* arena = nullptr;
    // Declared after the updater and therefore destroyed before it. The container has only bare
    // pointers to both processors.
    std::unique_ptr<game::AlphaSnakesProcessor> alpha = std::make_unique<game::AlphaSnakesProcessor>();
    std::unique_ptr<game::LightSnakesProcessor> light = std::make_unique<game::LightSnakesProcessor>();
    std::unique_ptr<game::CurvedValue> feedShare = Constant(0.1f);
    // These four own the parts of the latest LightConfig result and are empty until its first
    // call.
    std::unique_ptr<game::CurvedValue> spawnAmount;
    std::unique_ptr<game::CurvedValue> smallChance;
    std::unique_ptr<game::LightSnakesLocationDynamicConfig> locationDynamic;
    std::unique_ptr<game::LightSnakesRoundDynamicConfig> roundDynamic;
    game::SnakeController* player = nullptr;
};

} // namespace snaketest
