#include "engine/support/AssetRegistryTestAccess.h"
#include "engine/support/PrefabTestAccess.h"
#include "engine/support/SceneManagerTestAccess.h"
#include "engine/support/TestFolders.h"
#include "game/support/GameStateSupport.h"

#include "game/Components/GameLoop/TimerGameLoop.h"
#include "game/GameSetup.h"
#include "game/Modules/LevelModule/LevelController.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeController.h"
#include "game/Scripts/Core/Gameplay/SnakesManager/SnakesManager.h"
#include "game/Scripts/Core/Shop/ShopData.h"
#include "game/Scripts/Core/Shop/ShopSaver.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKit.h"
#include "game/support/ShopDataTestAccess.h"
#include "game/support/ShopSaverTestAccess.h"
#include "game/support/WexoToolKitTestAccess.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/di/SceneContext.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/AtomicFile.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace game;

namespace {

constexpr float FIXED_STEP = 0.02f;
constexpr std::uint64_t SEED = 7;
constexpr int LEVEL_FRAMES = 150;

struct Playthrough {
    std::vector<std::string> trace; // one line per frame of the level: every snake's head, exactly
    std::string screenshot;         // the PNG of the last frame
};

std::string Exactly(const engine::Vector3& p) { return fmt::format("{:a} {:a} {:a}", p.x, p.y, p.z); }

std::string SnakesLine(int frame, const SnakesManager& arena) {
    std::string line = fmt::format("{}: player {}", frame, Exactly(arena.GetLocalSnake()->Position()));
    for (const SnakeController* bot : arena.GetBotSnakes()) line += " | " + Exactly(bot->Position());
    return line;
}

// One whole run of the game in a fresh engine: boot, the lobby, a level played untouched, and a
// screenshot at the end, each frame exactly FIXED_STEP long.
Playthrough PlayOnce(const std::filesystem::path& shot) {
    using testsupport::CurrentStateName;
    Playthrough run;
    testsupport::TempFolder data;
    engine::EngineSettings settings;
    settings.headless = false;
    settings.windowWidth = 320;
    settings.windowHeight = 180;
    settings.assetsRoot = COILFRAY_ASSETS_DIR;
    settings.dataFolder = data.path();
    settings.seed = SEED;
    EXPECT_TRUE(engine::Engine::Initialize(settings));
    game::RegisterGame();
    EXPECT_TRUE(engine::SceneManager::LoadScene("Bootstrap"));
    auto stepUntil = [](auto condition) {
        for (int i = 0; i < 3000 && !condition(); ++i) engine::Engine::Step(FIXED_STEP);
        return condition();
    };
    EXPECT_TRUE(stepUntil([] { return CurrentStateName() == "MainMenuState"; }));
    engine::ProjectContext::Container().Resolve<LevelController>()->LoadCurrentLevel(true, nullptr);
    SnakesManager* arena = nullptr;
    EXPECT_TRUE(stepUntil([&] {
        auto* loop = testsupport::FindInActiveScene<TimerGameLoop>();
        arena = testsupport::FindInActiveScene<SnakesManager>();
        return loop && loop->IsLevelStarted() && arena && arena->GetLocalSnake();
    }));
    for (int frame = 0; arena && frame < LEVEL_FRAMES; ++frame) {
        engine::Engine::Step(FIXED_STEP);
        run.trace.push_back(SnakesLine(frame, *arena));
    }
    EXPECT_TRUE(engine::Engine::SaveScreenshot(shot));
    run.screenshot = engine::AtomicFile::ReadAll(shot).value_or("");

    engine::Engine::Shutdown();
    engine::SceneManagerTestAccess::ClearRegistrations();
    engine::PrefabTestAccess::Clear();
    engine::AssetRegistryTestAccess::Clear();
    WexoToolKitTestAccess::Reset();
    ShopSaverTestAccess::Forget();
    ShopDataTestAccess::Forget();
    return run;
}

// With one seed and a fixed step, the game is a function of its inputs: a second run in the same
// process moves every snake exactly as the first did, frame by frame, and ends on the same picture.
TEST(DeterminismRenderTest, TwoRunsWithOneSeedAndAFixedStepMatchFrameByFrame) {
    testsupport::TempFolder shots;
    const Playthrough first = PlayOnce(shots.path() / "first.png");
    const Playthrough second = PlayOnce(shots.path() / "second.png");

    ASSERT_EQ(first.trace.size(), static_cast<std::size_t>(LEVEL_FRAMES));
    ASSERT_EQ(second.trace.size(), first.trace.size());
    for (std::size_t i = 0; i < first.trace.size(); ++i) {
        ASSERT_EQ(second.trace[i], first.trace[i]) << "the runs part at frame " << i << " of the level";
    }
    EXPECT_NE(first.trace.front(), first.trace.back()) << "the snakes never moved";
    ASSERT_FALSE(first.screenshot.empty());
    EXPECT_TRUE(first.screenshot == second.screenshot) << "the last frames differ";
}

} // namespace
