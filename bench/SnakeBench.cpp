// Frame cost of a level's snakes, headless: the player and N bot snakes of 60 parts moving and
// eating over an arena whose size grows with N (the same room per snake), with their physics,
// speed chains and path following. Reports the time per frame and the heap allocations per frame
// after a warm-up, which should be zero: every frame's work reuses what earlier frames made.
// Frames in which bites change bodies are reported apart (allocs_per_bite_frame): the part pool
// records each part it hands out.
//   coilfray_bench --benchmark_filter=Snakes
#include "game/GameSetup.h"
#include "game/Scripts/Configs/FoodPieceConfig.h"
#include "game/Scripts/Configs/SnakeSkinConfig.h"
#include "game/Scripts/Core/Gameplay/Body/SnakeBodyController.h"
#include "game/Scripts/Core/Gameplay/Food/BasicFoodSpawner.h"
#include "game/Scripts/Core/Gameplay/Installers/SnakeInstaller.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeController.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeLayers.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeSpawner.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/SceneManager.h"

#include <benchmark/benchmark.h>

#include "support/AllocationCounter.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <vector>


namespace {

constexpr float FRAME = 1.0f / 60.0f;
constexpr int PARTS = 60;
constexpr float ROOM_PER_SNAKE = 80.0f; // edge of the square of arena each snake has
constexpr int WARM_UP_FRAMES = 1200; // the paths reach the length of their bodies

// One level's worth of snakes on a fresh headless engine.
class SnakeLevel {
public:
    explicit SnakeLevel(int bots) {
        engine::Log::SetLevel(engine::LogLevel::Warning);
        engine::EngineSettings settings;
        settings.headless = true;
        settings.assetsRoot = COILFRAY_ASSETS_DIR;
        settings.dataFolder = std::filesystem::temp_directory_path() / "coilfray-snake-bench";
        settings.seed = 7;
        engine::Engine::Initialize(settings);
        game::RegisterGame();
        game::SnakeLayers::Apply();
        engine::Random::InitState(7);

        const float side = ROOM_PER_SNAKE * std::sqrt(static_cast<float>(bots + 1));
        installer = engine::GameObject::Create("Installers")->AddComponent<game::GameplaySnakeInstaller>();
        installer->InstallBindings(container);
        food.areaSize = {side, side};
        food.pieceCount = 25 * (bots + 1);
        food.reservePieceCount = 10 * (bots + 1);
        food.defaultConfig = engine::AssetRegistry::Load<game::FoodPieceConfig>("Gameplay/Food/FoodDefault");
        game::BasicFoodSpawnerConfig* foodConfig = &food;
        container.Bind<game::IFoodSpawner>()
            .To<game::BasicFoodSpawner>()
            .FromMethod([foodConfig](engine::DiContainer&) { return new game::BasicFoodSpawner(foodConfig); })
            .AsSingle();
        spawnerConfig.middleBodyPartPoolSize = (bots + 1) * (PARTS + 4);
        spawnerConfig.botSnakePoolSize = bots;
        spawnerConfig.fallbackBotSkins = {engine::AssetRegistry::Load<game::SnakeSkinConfig>("Gameplay/Snake/Skins/Moss")};
        spawner = engine::GameObject::Create("SnakeSpawner")->AddComponent<game::SnakeSpawner>();
        spawner->config = &spawnerConfig;
        spawner->snakeContainer = engine::GameObject::Create("Snakes")->transform();
        container.Inject(spawner);
        container.Resolve<game::IFoodSpawner>()->PrespawnFood();

        Add(game::PlayerType::LocalPlayer, {0, 0, 0}, 180.0f);
        const int perRow = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(bots + 1))));
        for (int i = 1; i <= bots; ++i) {
            const float x = (static_cast<float>(i % perRow) + 0.5f) * ROOM_PER_SNAKE - side * 0.5f;
            const float z = (static_cast<float>(i / perRow) + 0.5f) * ROOM_PER_SNAKE - side * 0.5f;
            Add(game::PlayerType::Bot, {x, 0, z}, engine::Random::Range(0.0f, 360.0f));
        }
    }
    ~SnakeLevel() {
        engine::World::Reset();
        container.Dispose();
        engine::Engine::Shutdown();
        engine::SceneManager::ClearRegistrations();
        engine::Prefab::Clear();
        engine::AssetRegistry::Clear();
    }

    int AliveSnakes() const {
        int alive = 0;
        for (const game::SnakeController* snake : snakes) alive += snake->IsAlive() && !snake->BodyParts().empty() ? 1 : 0;
        return alive;
    }
    std::size_t Parts() const {
        std::size_t parts = 0;
        for (const game::SnakeController* snake : snakes) parts += snake->BodyParts().size();
        return parts;
    }
    float Eaten() const {
        float eaten = 0.0f;
        for (const game::SnakeController* snake : snakes) eaten += snake->GetNutritionScore(false);
        return eaten;
    }

private:
    void Add(game::PlayerType type, engine::Vector3 position, float yaw) {
        game::SnakeController* snake = spawner->SpawnSnake(type, position, "Bench", nullptr, yaw, game::BotType::Light, 1);
        if (!snake) return;
        snake->SetScoreSoftCap(1e9f);
        snake->Activate();
        snake->BodyController()->SpawnBodyParts(PARTS - 2);
        snakes.push_back(snake);
    }

    engine::DiContainer container;
    game::GameplaySnakeInstaller* installer = nullptr;
    game::BasicFoodSpawnerConfig food;
    game::SnakeSpawnerConfig spawnerConfig;
    game::SnakeSpawner* spawner = nullptr;
    std::vector<game::SnakeController*> snakes;
};

void BM_Snakes(benchmark::State& state) {
    const int bots = static_cast<int>(state.range(0));
    SnakeLevel level(bots);
    for (int frame = 0; frame < WARM_UP_FRAMES; ++frame) engine::Engine::Step(FRAME);
    const float eatenBefore = level.Eaten();
    // Frames in which a bite or a death changed some body are counted apart: the pools hand out
    // and take back parts then, which the quiet frames never do.
    std::size_t quietAllocations = 0;
    std::size_t quietFrames = 0;
    std::size_t eventAllocations = 0;
    std::size_t eventFrames = 0;
    for (auto _ : state) {
        const std::size_t partsBefore = level.Parts();
        std::size_t made = 0;
        {
            testsupport::AllocationCounter counter;
            engine::Engine::Step(FRAME);
            made = counter.Count();
        }
        if (level.Parts() == partsBefore) {
            quietAllocations += made;
            ++quietFrames;
        } else {
            eventAllocations += made;
            ++eventFrames;
        }
    }
    state.counters["snakes"] = static_cast<double>(bots + 1);
    state.counters["parts"] = static_cast<double>(level.Parts());
    state.counters["alive"] = static_cast<double>(level.AliveSnakes());
    state.counters["allocs_per_frame"] = quietFrames ? static_cast<double>(quietAllocations) / static_cast<double>(quietFrames) : 0.0;
    state.counters["bite_frames"] = static_cast<double>(eventFrames);
    state.counters["allocs_per_bite_frame"] = eventFrames ? static_cast<double>(eventAllocations) / static_cast<double>(eventFrames) : 0.0;
    state.counters["eaten"] = static_cast<double>(level.Eaten() - eatenBefore);
    state.counters["time_per_snake"] =
        benchmark::Counter(static_cast<double>(bots + 1), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert,
                           benchmark::Counter::kIs1000);
}

BENCHMARK(BM_Snakes)->Arg(20)->Arg(100)->Arg(500)->Iterations(300)->Unit(benchmark::kMillisecond);

} // namespace
