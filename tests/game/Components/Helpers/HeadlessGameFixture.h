/*
 * Gives each test its own running engine and takes it down again, so no registration, saved file
 * or log hook carries over to the next test. SetUp clears the data folder, starts the engine,
 * registers the game and only then starts collecting log lines; TearDown undoes this in a set
 * order. Between the two, a test moves time forward with Step and reads what was logged through
 * CountLogs.
 */
#pragma once

#include "game/GameSetup.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/SceneManager.h"
#include "engine/support/AssetRegistryTestAccess.h"
#include "engine/support/PrefabTestAccess.h"
#include "engine/support/SceneManagerTestAccess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace helperstest {

// Log lines of one level, collected while the fixture runs.
struct LogRecord {
    engine::LogLevel level;
    std::string text;
};

// A headless engine on the fake clock with the game's types and templates registered; every log
// line is kept in `logs`.
class HeadlessGameFixture : public ::testing::Test {
protected:
    // Fifty steps of this length add up to one second of game time.
    static constexpr float FRAME = 0.02f;

    void SetUp() override {
        dataFolder = std::filesystem::temp_directory_path() /
                     ("coilfray_helpers_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Leftovers of a run that stopped before TearDown would otherwise be read as saved data.
        std::filesystem::remove_all(dataFolder);
        engine::EngineSettings settings;
        settings.headless = true;
        settings.assetsRoot = COILFRAY_ASSETS_DIR;
        settings.dataFolder = dataFolder;
        ASSERT_TRUE(engine::Engine::Initialize(settings));
        game::RegisterGame();
        // The lambda holds `this`, so the hook must be removed before the fixture dies. Lines
        // logged by the two calls above are not collected.
        hook = engine::Log::AddHook([this](engine::LogLevel level, std::string_view text) { logs.push_back({level, std::string(text)}); });
    }

    void TearDown() override {
        engine::Log::RemoveHook(hook);
        engine::Engine::Shutdown();
        engine::SceneManagerTestAccess::ClearRegistrations();
        engine::PrefabTestAccess::Clear();
        engine::AssetRegistryTestAccess::Clear();
        std::filesystem::remove_all(dataFolder);
    }

    static void Step(int frames = 1, float dt = FRAME) {
        for (int i = 0; i < frames; ++i) engine::Engine::Step(dt);
    }

    // How many lines of this level contain `text`.
    int CountLogs(engine::LogLevel level, const std::string& text) const {
        int count = 0;
        // The level must be equal, not just as severe. A line that holds the text twice counts
        // once, and an empty text matches each line of the level.
        for (const LogRecord& record : logs) count += record.level == level && record.text.find(text) != std::string::npos;
        return count;
    }

    std::vector<LogRecord> logs;
    std::uint64_t hook = 0;
    std::filesystem::path dataFolder;
};

} // namespace helperstest
