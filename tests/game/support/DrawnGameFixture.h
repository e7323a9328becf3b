#pragma once

#include "game/Scripts/UI/ScreensFixture.h"

#include "game/Scripts/UI/Lobby/LobbyScreen.h"

#include "engine/math/Color.h"
#include "engine/render/ScreenImage.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>
#include <stb_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace testsupport {

// The whole game drawn by its own renderer in an offscreen window and driven through its screens,
// from the boot scene on; skipped where there is no OpenGL 3.3 core context.
class DrawnGameFixture : public screenstest::ScreensFixture {
protected:
    using Pixel = std::array<int, 4>;

    // A decoded screenshot; AtScreen counts pixels from the bottom-left, as the camera does.
    struct Shot {
        int width = 0;
        int height = 0;
        std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> data{nullptr, &stbi_image_free};

        Pixel At(int x, int y) const {
            x = x < 0 ? 0 : (x >= width ? width - 1 : x);
            y = y < 0 ? 0 : (y >= height ? height - 1 : y);
            const stbi_uc* p = data.get() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
            return {p[0], p[1], p[2], p[3]};
        }
        Pixel AtScreen(float x, float y) const { return At(static_cast<int>(x), height - 1 - static_cast<int>(y)); }
    };

    // A pixel of a surface in `colour` under some light: the colour scaled, channel for channel.
    static bool LitIn(const Pixel& p, const engine::Color& colour) {
        const float c[3] = {colour.r, colour.g, colour.b};
        const float v[3] = {static_cast<float>(p[0]) / 255.0f, static_cast<float>(p[1]) / 255.0f, static_cast<float>(p[2]) / 255.0f};
        const float k = (v[0] * c[0] + v[1] * c[1] + v[2] * c[2]) / (c[0] * c[0] + c[1] * c[1] + c[2] * c[2]);
        if (k < 0.4f || k > 1.6f) return false;
        for (int i = 0; i < 3; ++i) {
            if (std::abs(v[i] - std::min(1.0f, k * c[i])) > 0.12f) return false;
        }
        return true;
    }

    virtual int Width() const { return 640; }
    virtual int Height() const { return 360; }

    void SetUp() override {
        engine::EngineSettings settings;
        settings.headless = false;
        settings.windowWidth = Width();
        settings.windowHeight = Height();
        settings.windowTitle = "DrawnGame";
        settings.assetsRoot = COILFRAY_ASSETS_DIR;
        settings.dataFolder = data.path();
        if (!engine::Engine::Initialize(settings)) GTEST_SKIP() << "no OpenGL 3.3 core context here (see the log above)";
        _started = true;
        game::RegisterGame();
    }

    void TearDown() override {
        if (_started) ScreensFixture::TearDown();
    }

    // Boots from the boot scene to the lobby and closes the start-up offer, as a new player does.
    void BootToLobby() {
        ASSERT_TRUE(engine::SceneManager::LoadScene("Bootstrap"));
        ASSERT_TRUE(StepUntil([] { return CurrentStateName() == "MainMenuState"; }));
        ASSERT_TRUE(StepUntil([this] {
            lobby = FindRoot<game::LobbyScreen>();
            return Shown(lobby);
        }, 400));
        CloseStartUpOffer();
        ASSERT_TRUE(WaitForTheLoadingScreen());
    }

    // Steps until the loading screen's iris has opened and stayed away for half a second (a
    // scene change may show it again a little later); false when it stays.
    bool WaitForTheLoadingScreen() {
        int clear = 0;
        return StepUntil([&clear] {
            clear = engine::ScreenImage::ActiveImages().empty() ? clear + 1 : 0;
            return clear >= 30;
        }, 600);
    }

    static engine::Button* FindButton(engine::GameObject* root, const std::string& name) {
        for (engine::Button* button : root->GetComponentsInChildren<engine::Button>(true)) {
            if (button->gameObject()->name() == name) return button;
        }
        return nullptr;
    }

    // The frame as it was presented; `name` names the file kept under COILFRAY_KEEP_SHOTS.
    Shot Capture(const std::string& name) {
        Shot shot;
        std::filesystem::path path = data.path() / (name + ".png");
        if (const char* keep = std::getenv("COILFRAY_KEEP_SHOTS")) path = std::filesystem::path(keep) / (name + ".png");
        if (!engine::Engine::SaveScreenshot(path)) {
            ADD_FAILURE() << "no screenshot";
            return shot;
        }
        int channels = 0;
        shot.data.reset(stbi_load(path.string().c_str(), &shot.width, &shot.height, &channels, 4));
        EXPECT_NE(shot.data, nullptr);
        return shot;
    }

    game::LobbyScreen* lobby = nullptr;

private:
    bool _started = false;
};

} // namespace testsupport
