// Frame cost of a level's snakes, headless: the player and N bot snakes of 60 parts moving and
// eating over an arena whose size grows with N (the same room per snake), with their physics,
// speed chains and path following. Measures frames after a warm-up; the cost per snake should not
// grow with the number of snakes, and no frame should allocate: every frame's work reuses what
// earlier frames made, and the food that dying snakes shed comes from a reserve made at load.
// Each size prints one line: the frame's thread CPU time (mean and 95th percentile), the cost per
// snake, and the most heap allocations made by any measured frame, quiet frames and frames with
// bites and deaths alike (all should be zero).
//   coilfray_bench --benchmark_filter=Snakes
#include "game/GameSetup.h"
#include "game/Scripts/Configs/FoodPieceConfig.h"
#include "game/Scripts/Configs/SnakeSkinConfig.h"
#include "game/Scripts/Core/Gameplay/Body/SnakeBodyController.h"
#include "game/Components/Chunks/ChunkComponentInstaller.h"
#include "game/Scripts/Core/Gameplay/Food/FoodSpawner.h"
#include "game/Scripts/Infrastructure/RoutineRunner.h"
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
#include "engine/support/AssetRegistryTestAccess.h"
#include "engine/support/PrefabTestAccess.h"
#include "engine/support/SceneManagerTestAccess.h"

#include <benchmark/benchmark.h>

#include "support/AllocationCounter.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <new>
#include <vector>


namespace {

constexpr float FRAME = 1.0f / 60.0f;
constexpr int PARTS = 60;
constexpr float ROOM_PER_SNAKE = 80.0f; // edge of the square of arena each snake has
constexpr int MOST_PIECES_PER_PART = 3; // the upper end of the bot template's eatenFoodParams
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
        // About 24 pieces per snake: four cells of six each.
        food.fallbackLocationSize = {side, side};
        food.singleChunkSize = {ROOM_PER_SNAKE * 0.5f, ROOM_PER_SNAKE * 0.5f};
        food.initialFoodAmount = {6.0f, 6.0f};
        // Room for every snake to shed its whole body at once: no death makes pieces during play.
        food.reservePieceCount = 0;
        food.reserveSnakeCount = bots + 1;
        food.reservePiecesPerSnake = PARTS * MOST_PIECES_PER_PART;
        food.defaultConfig = engine::AssetRegistry::Load<game::FoodPieceConfig>("Gameplay/Food/FoodDefault");
        container.Install<game::ChunkComponentInstaller>();
        container.Bind<game::IRoutineRunner>().FromInstance(engine::GameObject::Create("RoutineRunner")->AddComponent<game::RoutineRunner>());
        container.BindInterfacesAndSelfTo<game::FoodSpawner, game::IFoodSpawner>().FromInstance(&food);
        container.Call(&food, &game::FoodSpawner::Construct);
        spawnerConfig.middleBodyPartPoolSize = (bots + 1) * (PARTS + 4);
        spawnerConfig.botSnakePoolSize = bots;
        // Models for the pooled parts the snakes grow into, made at load like the food reserve.
        spawnerConfig.reservedBodyModelsPerBotSkin = bots + 1;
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
        food.Dispose();
        container.Dispose();
        engine::Engine::Shutdown();
        engine::SceneManagerTestAccess::ClearRegistrations();
        engine::PrefabTestAccess::Clear();
        engine::AssetRegistryTestAccess::Clear();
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
    game::FoodSpawner food;
    game::SnakeSpawnerConfig spawnerConfig;
    game::SnakeSpawner* spawner = nullptr;
    std::vector<game::SnakeController*> snakes;
};

// Thread CPU time in seconds: the frame's own work, whatever else the machine is running.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

struct FrameSample {
    double cpu = 0.0;
    double wall = 0.0;
    std::size_t allocations = 0;
    bool bite = false;
};

double Mean(const std::vector<double>& values) {
    double sum = 0.0;
    for (double v : values) sum += v;
    return values.empty() ? 0.0 : sum / static_cast<double>(values.size());
}

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size()))) - 1;
    return values[std::min(index, values.size() - 1)];
}

// The measured frames go through here, so that an instruction counter can be told to count only
// them: valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*MeasuredFrame*'
[[gnu::noinline]] void MeasuredFrame() { engine::Engine::Step(FRAME); }

void BM_Snakes(benchmark::State& state) {
    const int bots = static_cast<int>(state.range(0));
    const int snakes = bots + 1;
    SnakeLevel level(bots);
    for (int frame = 0; frame < WARM_UP_FRAMES; ++frame) engine::Engine::Step(FRAME);
    const float eatenBefore = level.Eaten();
    std::vector<FrameSample> samples;
    samples.reserve(static_cast<std::size_t>(state.max_iterations));
    for (auto _ : state) {
        const std::size_t partsBefore = level.Parts();
        FrameSample sample;
        const auto wallStart = std::chrono::steady_clock::now();
        const double cpuStart = ThreadSeconds();
        {
            testsupport::AllocationCounter counter;
            MeasuredFrame();
            sample.allocations = counter.Count();
        }
        sample.cpu = ThreadSeconds() - cpuStart;
        sample.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        // A bite or a death changes some body: the pools hand out and take back parts and food.
        sample.bite = level.Parts() != partsBefore;
        samples.push_back(sample);
    }

    std::vector<double> cpu;
    std::vector<double> wall;
    std::size_t maxQuiet = 0;
    std::size_t maxBite = 0;
    std::size_t biteFrames = 0;
    for (const FrameSample& sample : samples) {
        cpu.push_back(sample.cpu * 1e3);
        wall.push_back(sample.wall * 1e3);
        if (sample.bite) {
            ++biteFrames;
            maxBite = std::max(maxBite, sample.allocations);
        } else {
            maxQuiet = std::max(maxQuiet, sample.allocations);
        }
    }
    const double cpuMean = Mean(cpu);
    const double cpuP95 = Percentile(cpu, 0.95);
    const double wallMean = Mean(wall);
    const double perSnake = cpuMean * 1e3 / static_cast<double>(snakes);
    std::printf("snakes %4d: frame %7.3f ms mean, %7.3f ms p95 (thread CPU; wall %7.3f ms mean) | %6.2f us per snake | "
                "allocations per frame: max %zu (quiet frames max %zu; %zu bite frames, max %zu)\n",
                snakes, cpuMean, cpuP95, wallMean, perSnake, std::max(maxQuiet, maxBite), maxQuiet, biteFrames, maxBite);
    std::fflush(stdout);

    state.counters["snakes"] = static_cast<double>(snakes);
    state.counters["parts"] = static_cast<double>(level.Parts());
    state.counters["alive"] = static_cast<double>(level.AliveSnakes());
    state.counters["eaten"] = static_cast<double>(level.Eaten() - eatenBefore);
    state.counters["cpu_ms_mean"] = cpuMean;
    state.counters["cpu_ms_p95"] = cpuP95;
    state.counters["cpu_us_per_snake"] = perSnake;
    state.counters["allocs_max"] = static_cast<double>(std::max(maxQuiet, maxBite));
    state.counters["bite_frames"] = static_cast<double>(biteFrames);
}

BENCHMARK(BM_Snakes)->Arg(20)->Arg(100)->Arg(500)->Iterations(300)->Unit(benchmark::kMillisecond);

} // namespace
