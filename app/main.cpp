#include "game/GameSetup.h"

#include "engine/core/Application.h"
#include "engine/core/CommandLine.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/runtime/AssetFolder.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>

namespace {

constexpr const char* FIRST_SCENE = "Bootstrap";

std::uint64_t ChooseSeed(const engine::CommandLineOptions& options) {
    if (options.hasSeed) return options.seed;
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

int RunFrames(const engine::CommandLineOptions& options) {
    std::unique_ptr<engine::IClock> clock;
    if (options.UsesFixedDelta()) {
        clock = std::make_unique<engine::FixedClock>(options.fixedDeltaTime);
    } else {
        clock = std::make_unique<engine::SystemClock>();
    }
    for (std::int64_t frame = 0; options.frames == 0 || frame < options.frames; ++frame) {
        if (!engine::Engine::Step(clock->NextFrameDelta())) break;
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
        std::fprintf(stderr, "coilfray: %s\n", error.c_str());
        return 1;
    }

    engine::EngineSettings settings;
    settings.headless = options.headless;
    settings.assetsRoot = *assets;
    settings.dataFolder = options.dataDir;
    settings.seed = ChooseSeed(options);
    if (!engine::Engine::Initialize(settings)) {
        std::fprintf(stderr, "coilfray: the engine could not start (see the log above)\n");
        return 1;
    }
    game::RegisterGame();
    engine::SceneManager::RunBeforeFirstSceneHooks();
    if (!engine::SceneManager::LoadScene(FIRST_SCENE)) {
        engine::Engine::Shutdown();
        std::fprintf(stderr, "coilfray: the scene %s is missing\n", FIRST_SCENE);
        return 1;
    }
    const int result = RunFrames(options);
    engine::Engine::Shutdown();
    return result;
}
