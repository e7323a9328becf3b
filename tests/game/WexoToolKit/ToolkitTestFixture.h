#pragma once

#include "game/WexoToolKit/Runtime/Core/ApplicationStatus.h"
#include "game/WexoToolKit/Runtime/Core/MainThreadDispatcher.h"
#include "game/WexoToolKit/Runtime/Core/WexoGamesLoger.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKit.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKitSetup.h"
#include "game/WexoToolKit/Runtime/Core/Purchases/InputBlockView.h"
#include "game/support/MainThreadDispatcherTestAccess.h"
#include "game/support/WexoToolKitTestAccess.h"
#include "sdk/StoreSandbox.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/storage/StoredSettings.h"
#include "engine/support/AssetRegistryTestAccess.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace game::testing {

// A headless engine on a fresh data folder, a fresh toolkit, and every engine-log and toolkit-logger
// line recorded. Frames are stepped on the fake clock.
class ToolkitTest : public ::testing::Test {
protected:
    static constexpr float FRAME = 0.016f;

    void SetUp() override {
        static std::atomic<int> counter{0};
        _dataFolder = std::filesystem::temp_directory_path() /
                      ("coilfray-toolkit-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(_dataFolder);
        std::filesystem::create_directories(_dataFolder);
        WexoToolKitTestAccess::Reset();
        engine::AssetRegistryTestAccess::Clear();
        StartEngine();
        RegisterWexoToolKit();
        // A player who agreed to the ad consent at an earlier launch; the first launch has its own tests.
        engine::StoredSettings::SetInt("AcceptedConcent", 1);
        ApplicationStatus::SetInternetReachable(true);
        sdk::StoreSandbox::Reset();
        // The player confirms every sandbox purchase at once; tests of the purchase dialog ask.
        sdk::StoreSandbox::Options().purchase = sdk::SandboxPurchaseOutcome::Success;
        _logHook = engine::Log::AddHook([this](engine::LogLevel level, std::string_view text) {
            engineLines.emplace_back(text);
            if (level == engine::LogLevel::Error) errorLines.emplace_back(text);
        });
        WexoGamesLoger::SetHook([this](bool, std::string_view text) { toolkitLines.emplace_back(text); });
    }

    void TearDown() override {
        engine::Log::RemoveHook(_logHook);
        WexoGamesLoger::SetHook(nullptr);
        engine::Engine::Shutdown();
        WexoToolKitTestAccess::Reset();
        sdk::StoreSandbox::Reset();
        InputBlockView::SetInstance(nullptr);
        ApplicationStatus::SetInternetReachable(true);
        MainThreadDispatcherTestAccess::ForgetCapture();
        std::filesystem::remove_all(_dataFolder);
    }

    void StartEngine() {
        ASSERT_TRUE(engine::Engine::Initialize({.headless = true, .assetsRoot = COILFRAY_ASSETS_DIR, .dataFolder = _dataFolder}));
    }

    // A new run on the same data folder: the engine and the toolkit start again.
    void Restart() {
        engine::Engine::Shutdown();
        WexoToolKitTestAccess::Reset();
        engine::AssetRegistryTestAccess::Clear();
        StartEngine();
        RegisterWexoToolKit();
    }

    void Step(int frames = 1, float delta = FRAME) {
        for (int i = 0; i < frames; ++i) engine::Engine::Step(delta);
    }

    // Steps until `done` or `maxFrames`; true when `done` was reached.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 2000, float delta = FRAME) {
        for (int i = 0; i < maxFrames && !done(); ++i) engine::Engine::Step(delta);
        return done();
    }

    WexoToolKit& Toolkit() { return WexoToolKit::Instance(); }

    static bool Contains(const std::vector<std::string>& lines, const std::string& text) {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }
    static int Count(const std::vector<std::string>& lines, const std::string& text) {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) { return line == text; }));
    }

    std::filesystem::path _dataFolder;
    std::vector<std::string> engineLines;
    std::vector<std::string> errorLines;
    std::vector<std::string> toolkitLines;

private:
    std::uint64_t _logHook = 0;
};

} // namespace game::testing
