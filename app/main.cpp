#include "game/GameSetup.h"

#include "engine/core/Application.h"
#include "engine/core/CommandLine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/runtime/AssetFolder.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace {

constexpr const char* FIRST_SCENE = "Bootstrap";
// The scene whose arrival ends the boot road.
constexpr std::string_view LOBBY_SCENE = "Lobby";
// The configuration asset that the first scene is built from.
constexpr const char* BOOT_CONFIG = "Resources/Scenes/Bootstrap";
constexpr int EXIT_BOOT_FAILED = 3;

// From the first scene until the lobby: a configuration asset that fails to load there leaves the
// game without the services built from it, so the run stops at once, before anything can call
// what is missing, with one line naming the asset and a non-zero exit. Later failures (a level's
// assets) are the game's to handle.
class BootRoadGuard {
public:
    BootRoadGuard() {
        _hook = engine::Log::AddHook([](engine::LogLevel level, std::string_view message) {
            if (level != engine::LogLevel::Error) return;
            for (std::string_view reporter : FATAL_REPORTERS) {
                if (message.starts_with(reporter)) Stop(message.substr(reporter.size()));
            }
        });
    }
    ~BootRoadGuard() { End(); }
    BootRoadGuard(const BootRoadGuard&) = delete;
    BootRoadGuard& operator=(const BootRoadGuard&) = delete;

    void End() {
        if (_hook) engine::Log::RemoveHook(_hook);
        _hook = 0;
    }
    bool Active() const { return _hook != 0; }

private:
    // The asset registry names every asset that fails to load; the boot's own steps name what they
    // found missing.
    static constexpr std::string_view FATAL_REPORTERS[] = {"[AssetRegistry] ", "[GameBootstrapper] ", "[GameScenes] "};

    [[noreturn]] static void Stop(std::string_view problem) {
        std::fprintf(stderr, "coilfray: cannot start: a boot asset is damaged or missing: %.*s\n",
                     static_cast<int>(problem.size()), problem.data());
        std::fflush(stderr);
        // Nothing may run on with the services left unbuilt: no frame, no destructor.
        std::_Exit(EXIT_BOOT_FAILED);
    }

    std::uint64_t _hook = 0;
};

std::uint64_t ChooseSeed(const engine::CommandLineOptions& options) {
    if (options.hasSeed) return options.seed;
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

// Paces a real-time loop to the frame rate the game asks for (none: as fast as the display lets).
void WaitForTargetFrameRate(std::chrono::steady_clock::time_point frameStarted) {
    const int rate = engine::Application::targetFrameRate();
    if (rate <= 0) return;
    std::this_thread::sleep_until(frameStarted + std::chrono::microseconds(1'000'000 / rate));
}

int RunFrames(const engine::CommandLineOptions& options, BootRoadGuard& guard) {
    std::unique_ptr<engine::IClock> clock;
    if (options.UsesFixedDelta()) {
        clock = std::make_unique<engine::FixedClock>(options.fixedDeltaTime);
    } else {
        clock = std::make_unique<engine::SystemClock>();
    }
    const bool realTime = !options.UsesFixedDelta();
    for (std::int64_t frame = 0; options.frames == 0 || frame < options.frames; ++frame) {
        const auto started = std::chrono::steady_clock::now();
        if (!engine::Engine::Step(clock->NextFrameDelta())) break;
        if (guard.Active()) {
            const engine::Scene* active = engine::SceneManager::GetActiveScene();
            if (active && active->name() == LOBBY_SCENE) guard.End();
        }
        if (realTime) WaitForTargetFrameRate(started);
    }
    if (!options.screenshot.empty() && !engine::Engine::SaveScreenshot(options.screenshot)) return 1;
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    engine::CommandLineOptions options;
    std::string error;
    if (!engine::CommandLine::Parse(argc, argv, options, error)) {
        std::fprintf(stderr, "coilfray: %s\n%s", error.c_str(), engine::CommandLine::Usage().c_str());
        return 2;
    }
    if (options.help) {
        std::printf("%s", engine::CommandLine::Usage().c_str());
        return 0;
    }
    engine::Log::SetLevel(options.logLevel);

    const std::optional<std::filesystem::path> assets =
        engine::AssetFolder::Find(options.assetsDir, engine::AssetFolder::Executable(argv[0]), error);
    if (!assets) {
        std::fprintf(stderr, "coilfray: cannot start: %s\n", error.c_str());
        return EXIT_BOOT_FAILED;
    }

    engine::EngineSettings settings;
    settings.headless = options.headless;
    settings.assetsRoot = *assets;
    std::error_code missing;
    if (!std::filesystem::is_regular_file(std::filesystem::path(settings.assetsRoot) / (std::string(BOOT_CONFIG) + ".json"), missing)) {
        std::fprintf(stderr, "coilfray: cannot start: no game assets in %s (%s.json is missing)\n",
                     settings.assetsRoot.string().c_str(), BOOT_CONFIG);
        return EXIT_BOOT_FAILED;
    }
    settings.dataFolder = options.dataDir;
    settings.seed = ChooseSeed(options);
    if (!engine::Engine::Initialize(settings)) {
        std::fprintf(stderr, "coilfray: the engine could not start (see the log above)\n");
        return 1;
    }
    game::RegisterGame();
    BootRoadGuard guard;
    engine::SceneManager::RunBeforeFirstSceneHooks();
    if (!engine::SceneManager::LoadScene(FIRST_SCENE)) {
        engine::Engine::Shutdown();
        std::fprintf(stderr, "coilfray: the scene %s is missing\n", FIRST_SCENE);
        return 1;
    }
    const int result = RunFrames(options, guard);
    guard.End();
    engine::Engine::Shutdown();
    return result;
}
