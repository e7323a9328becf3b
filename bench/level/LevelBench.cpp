// Frame cost of the shipped level, headless: boots "Bootstrap" as the game does (its installers,
// managers, shipped assets and food settings), plays to the main menu, loads the level through the
// level controller and, once its round runs, brings the bots to the count asked for, each of 60
// parts, spread over an arena that grows with the count (the same room per snake), the player
// steered round with the stick. After a warm-up it measures the logic frame (thread CPU time),
// the heap allocations each frame makes (counted at malloc), and a loop that touches every body
// part and food piece once, the floor that the frame's work on them cannot go under. Frames in
// which physics ran a fixed step are reported apart from the others.
//   coilfray_level_bench <bots> [measured frames]   (COILFRAY_BENCH_WARM_UP=<frames> shortens the warm-up)
// One size per process (scripts/level-bench runs the sizes in order and reversed). With 0 bots the
// level is played exactly as shipped (its own bots, arena and pools; only the round is long), the
// road the allocation test of the level takes; COILFRAY_MALLOC_TRACE=1 then tells where frames allocate.
#include "level/MallocCounter.h"

#include "game/support/GameStateSupport.h"

#include "game/Components/GameLoop/TimerGameLoop.h"
#include "game/Components/GameLoop/TimerGameLoopConfig.h"
#include "game/GameSetup.h"
#include "game/Modules/LevelModule/LevelController.h"
#include "game/Scripts/Configs/Locations/LocationCollection.h"
#include "game/Scripts/Configs/Locations/LocationConfig.h"
#include "game/Scripts/Core/Gameplay/Arena/LocationController.h"
#include "game/Scripts/Core/Gameplay/Body/SnakeBodyController.h"
#include "game/Scripts/Core/Gameplay/Body/SnakeBodyPart.h"
#include "game/Scripts/Core/Gameplay/Food/FoodPiece.h"
#include "game/Scripts/Core/Gameplay/Food/FoodSpawner.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeController.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeSpawner.h"
#include "game/Scripts/Core/Gameplay/SnakesManager/LightSnakesProcessor.h"
#include "game/Scripts/Core/Gameplay/SnakesManager/LightSnakesProcessorConfig.h"
#include "game/Scripts/Core/Gameplay/SnakesManager/SnakesManager.h"
#include "sdk/StoreSandbox.h"

#include "engine/assets/AssetCatalogue.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/di/SceneContext.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/StoredSettings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <unistd.h>
#include <string>
#include <vector>

namespace {

constexpr float FRAME = 1.0f / 60.0f;
constexpr int PARTS = 60;
constexpr float ROOM_PER_SNAKE = 80.0f; // edge of the square of arena each snake has
constexpr int WARM_UP_FRAMES = 1200;    // the paths reach the length of their bodies
constexpr int DEFAULT_MEASURED_FRAMES = 1500;
constexpr float STICK_TURN_PER_FRAME = 0.01f; // radians: the player drives a wide circle

// The engine's fixed step, followed frame by frame: the frame's delta is the only input, so the
// same sums tell which frames ran a physics step.
class FixedStepMirror {
public:
    bool Advance(float deltaTime) {
        _accumulator += deltaTime;
        int steps = 0;
        while (_accumulator + 1e-6 >= engine::Physics::FIXED_DELTA_TIME && steps < 16) {
            _accumulator -= engine::Physics::FIXED_DELTA_TIME;
            ++steps;
        }
        if (_accumulator >= engine::Physics::FIXED_DELTA_TIME) _accumulator = 0.0;
        return steps > 0;
    }

private:
    double _accumulator = 0.0;
};

FixedStepMirror g_physics;

// One frame of the engine; true when physics ran a fixed step in it.
[[gnu::noinline]] bool MeasuredFrame() {
    engine::Engine::Step(FRAME);
    return g_physics.Advance(engine::Time::deltaTime());
}

// The measured loop's frames go through here, so that an instruction counter can be told to count
// only them: valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*ProfiledFrame*'
// (the barrier keeps the call from becoming a jump, which the counter would not see return).
[[gnu::noinline]] bool ProfiledFrame() {
    const bool stepped = MeasuredFrame();
    asm volatile("" ::: "memory");
    return stepped;
}

template <typename Condition>
bool StepUntil(Condition condition, int maxFrames = 3000) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        MeasuredFrame();
    }
    return condition();
}

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

struct Stats {
    double mean = 0.0;
    double p99 = 0.0;
    double max = 0.0;
    std::size_t count = 0;
};

Stats Summarise(std::vector<double> values) {
    Stats stats;
    stats.count = values.size();
    if (values.empty()) return stats;
    double sum = 0.0;
    for (double v : values) sum += v;
    stats.mean = sum / static_cast<double>(values.size());
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(std::ceil(0.99 * static_cast<double>(values.size()))) - 1;
    stats.p99 = values[std::min(index, values.size() - 1)];
    stats.max = values.back();
    return stats;
}

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "[LevelBench] %s\n", what);
    std::fflush(stderr);
    std::_Exit(2);
}

// Shapes the shipped configuration for this many bots before the level scene loads: a long round,
// an arena with the same room per snake, pools for every snake's parts, no bot removed for being
// far from the player and only the light bots' processor, which the bench tops up itself.
void PrepareLevel(int bots) {
    auto* loop = engine::AssetRegistry::Load<game::TimerGameLoopConfig>("Gameplay/GameLoop/TimerGameLoop");
    if (!loop || !loop->locations) Fail("no level loop configuration");
    loop->levelStartDelay = 0.1f;
    game::LocationConfig* location = loop->locations->GetCurrentLocation();
    location->timer = 100000;
    if (bots == 0) return;
    std::erase_if(location->snakesManagerProcessorConfigs, [](game::SnakeManagerProcessorConfig* config) {
        auto* light = dynamic_cast<game::LightSnakesProcessorConfig*>(config);
        if (light) light->forceDieViewportDistance = 1e9f;
        return light == nullptr;
    });

    auto* arena = engine::AssetRegistry::Load<game::LocationControllerConfig>("Gameplay/Arena/LocationController");
    if (!arena) Fail("no arena configuration");
    const float side = ROOM_PER_SNAKE * std::sqrt(static_cast<float>(bots + 1));
    arena->useCustomSize = true;
    arena->customSize = {side, side};

    auto* spawner = engine::AssetRegistry::Load<game::SnakeSpawnerConfig>("Gameplay/Snake/SnakeSpawner");
    if (!spawner) Fail("no snake spawner configuration");
    spawner->botSnakePoolSize = bots;
    spawner->middleBodyPartPoolSize = (bots + 1) * (PARTS + 4);
    // Models for the parts the snakes grow into, made at load as the shipped reserve is.
    spawner->reservedBodyModelsPerBotSkin = bots + 1;
}

struct Level {
    game::SnakesManager* snakes = nullptr;
    game::LightSnakesProcessor* light = nullptr;
    game::IFoodSpawner* food = nullptr;
    engine::InputDevice* stick = nullptr;
};

Level BootLevel(int bots) {
    if (!engine::SceneManager::LoadScene("Bootstrap")) Fail("no Bootstrap scene");
    if (!StepUntil([] { return testsupport::CurrentStateName() == "MainMenuState"; })) Fail("the main menu never came");
    PrepareLevel(bots);
    engine::ProjectContext::Container().Resolve<game::LevelController>()->LoadCurrentLevel(true, nullptr);
    game::TimerGameLoop* loop = nullptr;
    if (!StepUntil([&] {
            loop = testsupport::FindInActiveScene<game::TimerGameLoop>();
            return testsupport::CurrentStateName() == "LevelState" && loop && loop->IsLevelStarted();
        })) {
        Fail("the level never started");
    }
    Level level;
    level.snakes = testsupport::FindInActiveScene<game::SnakesManager>();
    if (!level.snakes || !level.snakes->GetLocalSnake()) Fail("no snakes manager or player");
    for (game::SnakesManagerProcessor* processor : level.snakes->Processors()) {
        if (auto* light = dynamic_cast<game::LightSnakesProcessor*>(processor)) level.light = light;
    }
    if (!level.light && bots > 0) Fail("no light bots processor");
    level.food = engine::AssetRegistry::Load<game::FoodSpawner>("Gameplay/Food/FoodSpawner");
    level.stick = engine::InputSystem::AddDevice("Joystick");
    return level;
}

// Bots on a grid over the arena, one per cell of room, each grown to 60 parts; the player too.
void FillArena(Level& level, int bots) {
    if (bots == 0) return;
    const float side = ROOM_PER_SNAKE * std::sqrt(static_cast<float>(bots + 1));
    const int perRow = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(bots + 1))));
    int cell = 1;
    while (static_cast<int>(level.snakes->GetBotSnakes().size()) < bots) {
        const float x = (static_cast<float>(cell % perRow) + 0.5f) * ROOM_PER_SNAKE - side * 0.5f;
        const float z = (static_cast<float>(cell / perRow) + 0.5f) * ROOM_PER_SNAKE - side * 0.5f;
        ++cell;
        game::SnakeController* bot = level.light->SpawnSnake({x, 0.0f, z}, engine::Random::Range(0.0f, 360.0f), game::BotType::Light);
        if (!bot) Fail("the spawner gave no bot");
        bot->SetScoreSoftCap(1e9f);
    }
    for (game::SnakeController* bot : level.snakes->GetBotSnakes()) {
        const int missing = PARTS - static_cast<int>(bot->BodyParts().size());
        if (missing > 0) bot->BodyController()->SpawnBodyParts(missing);
    }
    game::SnakeController* player = level.snakes->GetLocalSnake();
    player->SetScoreSoftCap(1e9f);
    const int missing = PARTS - static_cast<int>(player->BodyParts().size());
    if (missing > 0) player->BodyController()->SpawnBodyParts(missing);
}

float g_stickAngle = 0.0f;

void TurnStick(const Level& level, int bots) {
    // On the shipped level the player's small snake would soon be eaten: the bots that come close
    // go, as around a revived player.
    if (bots == 0) level.snakes->RemoveNearbySnakes(level.snakes->GetLocalSnake()->Position(), 12.0f);
    g_stickAngle += STICK_TURN_PER_FRAME;
    engine::InputSystem::QueueDeltaStateEvent(*level.stick->GetControl("stick"),
                                              engine::InputValue::FromVector2({std::cos(g_stickAngle), std::sin(g_stickAngle)}));
}

// The body parts, which move every frame, and the food pieces, which lie still.
struct HotTransforms {
    std::vector<engine::Transform*> moving;
    std::vector<engine::Transform*> still;

    std::size_t size() const { return moving.size() + still.size(); }
};

HotTransforms FindHotTransforms(const Level& level) {
    HotTransforms transforms;
    std::vector<game::SnakeController*> all(level.snakes->GetBotSnakes().begin(), level.snakes->GetBotSnakes().end());
    all.push_back(level.snakes->GetLocalSnake());
    for (game::SnakeController* snake : all) {
        for (game::SnakeBodyPart* part : snake->BodyParts()) transforms.moving.push_back(part->transform());
    }
    if (const std::vector<game::FoodPiece*>* food = level.food->GetAllFood()) {
        for (game::FoodPiece* piece : *food) transforms.still.push_back(piece->transform());
    }
    return transforms;
}

// Reads every part's and piece's world position and writes each part's local position back,
// once: the least any frame that moves the parts and tests the pieces must do. The pieces are not
// written: a write would make every one of them a moved object for the frames measured after it.
[[gnu::noinline]] double TouchOnce(const HotTransforms& transforms) {
    const double start = ThreadSeconds();
    float sum = 0.0f;
    for (engine::Transform* transform : transforms.moving) {
        sum += transform->position().x;
        transform->SetLocalPosition(transform->localPosition());
    }
    for (const engine::Transform* transform : transforms.still) sum += transform->position().x;
    const double elapsed = ThreadSeconds() - start;
    if (sum == 1.2345f) std::puts("");
    return elapsed;
}

float ArenaSide() {
    const auto* arena = testsupport::FindInActiveScene<game::LocationController>();
    return arena ? arena->LocationSize().x : 0.0f;
}

int AliveSnakes(const Level& level) {
    int alive = level.snakes->GetLocalSnake()->IsAlive() ? 1 : 0;
    for (const game::SnakeController* bot : level.snakes->GetBotSnakes()) alive += bot->IsAlive() ? 1 : 0;
    return alive;
}

void PrintLine(const char* label, const Stats& stats) {
    std::printf("  %-22s %5zu frames: mean %7.3f ms, p99 %7.3f ms, max %7.3f ms\n", label, stats.count, stats.mean, stats.p99, stats.max);
}

} // namespace

int main(int argc, char** argv) {
    const int bots = argc > 1 ? std::atoi(argv[1]) : 20;
    const int measured = argc > 2 ? std::atoi(argv[2]) : DEFAULT_MEASURED_FRAMES;
    if (bots < 0 || measured < 1) Fail("usage: coilfray_level_bench <bots> [measured frames]");

    engine::Log::SetLevel(engine::LogLevel::Warning);
    const std::filesystem::path data = std::filesystem::temp_directory_path() / ("coilfray-level-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    engine::EngineSettings settings;
    settings.headless = true;
    settings.assetsRoot = COILFRAY_ASSETS_DIR;
    settings.dataFolder = data;
    settings.seed = 7;
    if (!engine::Engine::Initialize(settings)) Fail("the engine did not start");
    game::RegisterGame();
    sdk::StoreSandbox::Reset();
    // A player who answered the ad consent at an earlier launch.
    engine::StoredSettings::SetInt("AcceptedConcent", 1);

    Level level = BootLevel(bots);
    FillArena(level, bots);
    int leftLevelAt = -1;
    const char* warmUpText = std::getenv("COILFRAY_BENCH_WARM_UP");
    const int warmUp = warmUpText ? std::atoi(warmUpText) : WARM_UP_FRAMES;
    for (int frame = 0; frame < warmUp; ++frame) {
        TurnStick(level, bots);
        MeasuredFrame();
        if (leftLevelAt < 0 && testsupport::CurrentStateName() != "LevelState") leftLevelAt = frame;
    }

    std::vector<double> all;
    std::vector<double> physics;
    std::vector<double> quiet;
    std::vector<double> touch;
    std::size_t mallocs = 0;
    std::size_t mostMallocs = 0;
    std::size_t allocatingFrames = 0;
    all.reserve(static_cast<std::size_t>(measured));
    physics.reserve(static_cast<std::size_t>(measured));
    quiet.reserve(static_cast<std::size_t>(measured));
    HotTransforms transforms = FindHotTransforms(level);
    std::vector<game::SnakeController*> botsBefore;
    botsBefore.reserve(static_cast<std::size_t>(bots) + 64);
    int spawnFrames = 0;
    std::size_t spawnMallocs = 0;
    benchsupport::MallocTrace::Arm();
    for (int frame = 0; frame < measured; ++frame) {
        TurnStick(level, bots);
        std::size_t count = 0;
        double elapsed = 0.0;
        bool stepped = false;
        // A frame in which a bot enters, or models are still being made, is a spawn frame.
        botsBefore.assign(level.snakes->GetBotSnakes().begin(), level.snakes->GetBotSnakes().end());
        const bool loadingBefore = engine::AssetCatalogue::PendingCount() > 0;
        const int traceMark = benchsupport::MallocTrace::Mark();
        {
            benchsupport::MallocCounter counter;
            const double start = ThreadSeconds();
            stepped = ProfiledFrame();
            elapsed = (ThreadSeconds() - start) * 1e3;
            count = counter.Count();
        }
        bool spawned = loadingBefore || engine::AssetCatalogue::PendingCount() > 0;
        for (game::SnakeController* bot : level.snakes->GetBotSnakes()) {
            spawned = spawned || std::find(botsBefore.begin(), botsBefore.end(), bot) == botsBefore.end();
        }
        if (spawned) {
            ++spawnFrames;
            spawnMallocs += count;
            // The trace tells where steady frames allocate.
            benchsupport::MallocTrace::Rollback(traceMark);
        }
        mallocs += count;
        mostMallocs = std::max(mostMallocs, count);
        allocatingFrames += count > 0 ? 1 : 0;
        all.push_back(elapsed);
        (stepped ? physics : quiet).push_back(elapsed);
        if (frame % 10 == 0) {
            transforms = FindHotTransforms(level);
            touch.push_back(TouchOnce(transforms) * 1e3);
        }
    }
    benchsupport::MallocTrace::Disarm();

    const Stats frame = Summarise(all);
    const Stats touched = Summarise(touch);
    const int snakes = bots > 0 ? bots + 1 : static_cast<int>(level.snakes->GetBotSnakes().size()) + 1;
    const std::vector<game::FoodPiece*>* food = level.food->GetAllFood();
    std::size_t parts = 0;
    for (const game::SnakeController* bot : level.snakes->GetBotSnakes()) parts += bot->BodyParts().size();
    parts += level.snakes->GetLocalSnake()->BodyParts().size();
    std::printf("level bench: %d bots + player%s, arena %.0f m square, %zu body parts, %zu food pieces, %d snakes alive at the end%s\n",
                snakes - 1, bots > 0 ? "" : " (the shipped level's own bots)",
                ArenaSide(), parts, food ? food->size() : 0, AliveSnakes(level),
                level.snakes->GetLocalSnake()->IsAlive() ? "" : " (the player died)");
    std::printf("  state at the end: %s%s\n", testsupport::CurrentStateName().c_str(),
                leftLevelAt >= 0 ? (" (the level state was left in warm-up frame " + std::to_string(leftLevelAt) + ")").c_str() : "");
    PrintLine("logic frame", frame);
    PrintLine("  with a physics step", Summarise(physics));
    PrintLine("  without one", Summarise(quiet));
    std::printf("  touch-once loop (%zu transforms): mean %.3f ms; frame / touch-once %.1fx\n", transforms.size(), touched.mean,
                touched.mean > 0.0 ? frame.mean / touched.mean : 0.0);
    std::printf("  per snake: %.2f us\n", frame.mean * 1e3 / static_cast<double>(snakes));
    std::printf("  allocations (malloc): %.2f per frame mean, max %zu, %zu of %d frames allocate\n",
                static_cast<double>(mallocs) / static_cast<double>(measured), mostMallocs, allocatingFrames, measured);
    std::printf("  of them %d spawn frames (a bot entered or models were being made) with %zu allocations\n", spawnFrames, spawnMallocs);
    benchsupport::MallocTrace::Print();
    std::fflush(stdout);
    std::filesystem::remove_all(data);
    std::_Exit(0);
}
