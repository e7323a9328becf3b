#include "engine/support/AssetRegistryTestAccess.h"
#include "engine/support/PrefabTestAccess.h"
#include "engine/support/SceneManagerTestAccess.h"
#include "engine/support/TestFolders.h"
#include "game/support/GameStateSupport.h"

#include "game/Components/GameLoop/TimerGameLoop.h"
#include "game/GameSetup.h"
#include "game/Modules/LevelModule/LevelController.h"
#include "game/Scripts/Core/Gameplay/Food/FoodPiece.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeController.h"
#include "game/Scripts/Core/Gameplay/SnakesManager/SnakesManager.h"
#include "game/Scripts/Core/Shop/ShopData.h"
#include "game/Scripts/Core/Shop/ShopSaver.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKit.h"
#include "game/support/ShopDataTestAccess.h"
#include "game/support/ShopSaverTestAccess.h"
#include "game/support/WexoToolKitTestAccess.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/di/SceneContext.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/AtomicFile.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

using namespace game;

namespace {

constexpr float FIXED_STEP = 0.02f;
constexpr std::uint64_t SEED = 7;
constexpr int LEVEL_FRAMES = 150;

struct Playthrough {
    std::vector<std::string> trace;             // one line per frame of the level: every snake's head, exactly
    std::vector<std::vector<std::string>> food; // per frame of the level: every food piece out, exactly, in order
    std::vector<std::vector<std::string>> effects; // per frame of the level: every live particle, exactly, in order
    std::string screenshot;                     // the PNG of the last frame
};

std::string Exactly(const engine::Vector3& p) { return fmt::format("{:a} {:a} {:a}", p.x, p.y, p.z); }

std::string SnakesLine(int frame, const SnakesManager& arena) {
    std::string line = fmt::format("{}: player {}", frame, Exactly(arena.GetLocalSnake()->Position()));
    for (const SnakeController* bot : arena.GetBotSnakes()) line += " | " + Exactly(bot->Position());
    return line;
}

// Where every active food piece of the level is, each exactly, in text order (the pool may hand
// out its pieces in any order; where they lie is what the player sees).
std::vector<std::string> FoodPlaces() {
    std::vector<std::string> places;
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
        for (engine::GameObject* root : engine::World::Instance().RootObjectsOf(engine::SceneManager::GetSceneAt(i))) {
            for (const FoodPiece* piece : root->GetComponentsInChildren<FoodPiece>(false)) places.push_back(Exactly(piece->transform()->position()));
        }
    }
    std::sort(places.begin(), places.end());
    return places;
}

// Where every live particle of every playing effect is and how big it is, each exactly, in text
// order (the systems' list has no order of its own).
std::vector<std::string> ParticlePlaces() {
    std::vector<std::string> places;
    for (const engine::ParticleSystem* system : engine::ParticleSystem::ActiveSystems()) {
        for (const engine::Particle& particle : system->particles()) {
            places.push_back(fmt::format("{} {} {:a}", system->gameObject()->name(), Exactly(particle.position), particle.size));
        }
    }
    std::sort(places.begin(), places.end());
    return places;
}

// The places in `of` that `other` lacks, the first few of them joined for a failure message.
std::string Missing(const std::vector<std::string>& of, const std::vector<std::string>& other) {
    constexpr std::size_t SHOWN = 4;
    std::vector<std::string> only;
    std::set_difference(of.begin(), of.end(), other.begin(), other.end(), std::back_inserter(only));
    const std::size_t shown = std::min(only.size(), SHOWN);
    return fmt::format("({} in all) {}", only.size(), fmt::join(only.begin(), only.begin() + static_cast<std::ptrdiff_t>(shown), ", "));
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
        run.food.push_back(FoodPlaces());
        run.effects.push_back(ParticlePlaces());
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

// Two whole runs of the game, the second after the first in this process, which the tests below
// compare frame by frame.
class DeterminismRenderTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        testsupport::TempFolder shots;
        first = PlayOnce(shots.path() / "first.png");
        second = PlayOnce(shots.path() / "second.png");
    }
    static void TearDownTestSuite() {
        first = {};
        second = {};
    }

    static inline Playthrough first;
    static inline Playthrough second;
};

// With one seed and a fixed step, the game is a function of its inputs: a second run in the same
// process moves every snake exactly as the first did, frame by frame, and ends on the same picture.
TEST_F(DeterminismRenderTest, TwoRunsWithOneSeedAndAFixedStepMatchFrameByFrame) {
    ASSERT_EQ(first.trace.size(), static_cast<std::size_t>(LEVEL_FRAMES));
    ASSERT_EQ(second.trace.size(), first.trace.size());
    for (std::size_t i = 0; i < first.trace.size(); ++i) {
        ASSERT_EQ(second.trace[i], first.trace[i]) << "the runs part at frame " << i << " of the level";
    }
    EXPECT_NE(first.trace.front(), first.trace.back()) << "the snakes never moved";
    ASSERT_FALSE(first.screenshot.empty());
    EXPECT_TRUE(first.screenshot == second.screenshot) << "the last frames differ";
}

// Food comes back after it is eaten, in a cell and after a wait of its own: with one seed and a
// fixed step both runs put every piece in the same place on the same frame.
TEST_F(DeterminismRenderTest, TwoRunsWithOneSeedAndAFixedStepPutTheFoodInTheSamePlaces) {
    ASSERT_EQ(first.food.size(), static_cast<std::size_t>(LEVEL_FRAMES));
    ASSERT_EQ(second.food.size(), first.food.size());
    ASSERT_FALSE(first.food.front().empty()) << "the level has no food";
    for (std::size_t i = 0; i < first.food.size(); ++i) {
        ASSERT_TRUE(second.food[i] == first.food[i]) << "the food parts at frame " << i << " of the level: only in the first run "
                                                     << Missing(first.food[i], second.food[i]) << "; only in the second "
                                                     << Missing(second.food[i], first.food[i]);
    }
    EXPECT_TRUE(first.food.front() != first.food.back()) << "no food was eaten or came back";
}

// Effects draw their particles from streams of their own, so they never shift the game's random
// numbers; with one seed and a fixed step a second run in the process still shows the same
// sparks in the same places, frame by frame.
TEST_F(DeterminismRenderTest, TwoRunsWithOneSeedAndAFixedStepPlayTheSameEffects) {
    ASSERT_EQ(first.effects.size(), static_cast<std::size_t>(LEVEL_FRAMES));
    ASSERT_EQ(second.effects.size(), first.effects.size());
    bool anyParticle = false;
    for (std::size_t i = 0; i < first.effects.size(); ++i) {
        anyParticle = anyParticle || !first.effects[i].empty();
        ASSERT_TRUE(second.effects[i] == first.effects[i]) << "the effects part at frame " << i << " of the level: only in the first run "
                                                           << Missing(first.effects[i], second.effects[i]) << "; only in the second "
                                                           << Missing(second.effects[i], first.effects[i]);
    }
    EXPECT_TRUE(anyParticle) << "no effect played in the level";
}

} // namespace
