#pragma once

#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Sprite.h"
#include "engine/support/RenderSettingsTestAccess.h"

#include <gtest/gtest.h>
#include <stb_image.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace rendertest {

using Pixel = std::array<int, 4>;

// A decoded screenshot; (x, y) counts from the top-left corner, as in the file.
struct Screenshot {
    int width = 0;
    int height = 0;
    std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> data{nullptr, &stbi_image_free};

    Pixel At(int x, int y) const {
        x = x < 0 ? 0 : (x >= width ? width - 1 : x);
        y = y < 0 ? 0 : (y >= height ? height - 1 : y);
        const stbi_uc* p = data.get() + (static_cast<std::size_t>(y) * width + x) * 4;
        return {p[0], p[1], p[2], p[3]};
    }
    // A pixel by screen coordinates (pixels from the bottom-left, as Camera answers them).
    Pixel AtScreen(float x, float y) const { return At(static_cast<int>(x), height - 1 - static_cast<int>(y)); }
};

// The PNG at `path`, decoded (a file that does not decode fails the test).
inline Screenshot ReadPng(const std::filesystem::path& path) {
    Screenshot shot;
    int channels = 0;
    shot.data.reset(stbi_load(path.string().c_str(), &shot.width, &shot.height, &channels, 4));
    EXPECT_NE(shot.data, nullptr) << "the PNG does not decode";
    return shot;
}

// The running engine's last presented frame, written as `fileName` in `folder` (in
// COILFRAY_KEEP_SHOTS instead when it is set) and read back.
inline Screenshot CaptureEngineFrame(const std::filesystem::path& folder, const std::string& fileName) {
    std::filesystem::path path = folder / fileName;
    if (const char* keep = std::getenv("COILFRAY_KEEP_SHOTS")) path = std::filesystem::path(keep) / fileName;
    if (!engine::Engine::SaveScreenshot(path)) {
        ADD_FAILURE() << "no screenshot";
        return {};
    }
    return ReadPng(path);
}

// Whether each channel lies within `tolerance` of the expected one.
inline ::testing::AssertionResult Near(const Pixel& actual, const Pixel& expected, int tolerance = 2) {
    for (int i = 0; i < 4; ++i) {
        if (std::abs(actual[i] - expected[i]) > tolerance) {
            return ::testing::AssertionFailure() << "pixel (" << actual[0] << "," << actual[1] << "," << actual[2]
                                                 << "," << actual[3] << ") is not (" << expected[0] << ","
                                                 << expected[1] << "," << expected[2] << "," << expected[3] << ")";
        }
    }
    return ::testing::AssertionSuccess();
}

// Whether the colour channels lie within `tolerance` of (r, g, b); alpha is not compared.
inline ::testing::AssertionResult NearRgb(const Pixel& actual, int r, int g, int b, int tolerance) {
    return Near({actual[0], actual[1], actual[2], 0}, {r, g, b, 0}, tolerance);
}

// An interface sprite from assets/UI/Sprites with the same nine-slice border on every side.
inline std::shared_ptr<engine::Sprite> LoadUiSprite(const char* file, float border = 0.0f) {
    return engine::Sprite::Load(std::string(COILFRAY_ASSETS_DIR) + "/UI/Sprites/" + file, {border, border, border, border});
}

// Opens an offscreen window of the given size with a renderer; skips where there is no GL 3.3
// core context. Screenshots are written to the temp folder (kept when COILFRAY_KEEP_SHOTS is set).
class OffscreenFixture : public ::testing::Test {
protected:
    virtual int Width() const { return 160; }
    virtual int Height() const { return 120; }

    void SetUp() override {
        engine::PlatformOptions options;
        options.title = "RenderTest";
        options.width = Width();
        options.height = Height();
        options.vsync = false;
        if (!platform.Init(options)) GTEST_SKIP() << "no OpenGL 3.3 core context here (see the log above)";
        ASSERT_TRUE(renderer.Init(platform));
        ASSERT_TRUE(renderer.IsDrawing());
        platform.SetClearColor({0, 0, 0, 1});
        path = std::filesystem::temp_directory_path() /
               ("coilfray_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".png");
    }

    void TearDown() override {
        engine::World::Reset();
        engine::RenderSettingsTestAccess::Reset();
        renderer.Shutdown();
        platform.Shutdown();
        if (!std::getenv("COILFRAY_KEEP_SHOTS")) std::filesystem::remove(path);
    }

    Screenshot DrawAndCapture() {
        platform.BeginFrame();
        renderer.Render();
        platform.EndFrame();
        if (!platform.SaveScreenshot(path.string())) {
            ADD_FAILURE() << "no screenshot";
            return {};
        }
        return ReadPng(path);
    }

    engine::Platform platform;
    engine::Renderer renderer;
    std::filesystem::path path;
};

} // namespace rendertest
