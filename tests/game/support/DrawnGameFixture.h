#pragma once

#include "game/Scripts/UI/ScreensFixture.h"

#include "game/support/LitColour.h"

#include "game/Scripts/UI/Lobby/LobbyScreen.h"
#include "game/Scripts/UI/Shop/ShopScreen.h"

#include "engine/math/Color.h"
#include "engine/render/ScreenImage.h"
#include "engine/runtime/Engine.h"

#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace testsupport {

// The whole game drawn by its own renderer in an offscreen window and driven through its screens,
// from the boot scene on; skipped where there is no OpenGL 3.3 core context.
class DrawnGameFixture : public screenstest::ScreensFixture {
protected:
    using Pixel = rendertest::Pixel;
    using Shot = rendertest::Screenshot;

    static bool LitIn(const Pixel& p, const engine::Color& colour) { return testsupport::LitIn(p, colour); }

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
        sdk::StoreSandbox::Reset();
        // A returning player who has answered the ad consent and confirms sandbox purchases at once.
        sdk::StoreSandbox::Options().purchase = sdk::SandboxPurchaseOutcome::Success;
        if (answeredAdConsent) engine::StoredSettings::SetInt("AcceptedConcent", 1);
    }

    void TearDown() override {
        if (_started) ScreensFixture::TearDown();
    }

    // Opens the skin shop with the lobby's button; the shop's screen once it shows, else null.
    game::ShopScreen* OpenTheSkinShop() {
        ClickOn(FindButton(lobby->gameObject(), "SkinShopButton"));
        game::ShopScreen* screen = nullptr;
        const bool shown = StepUntil([&] {
            screen = FindRoot<game::ShopScreen>();
            return Shown(screen);
        }, 200);
        return shown ? screen : nullptr;
    }

    // Boots to the lobby and waits until the loading screen has gone from over it.
    void BootToLobby() {
        lobby = BootToTheLobby();
        ASSERT_NE(lobby, nullptr);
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

    // The frame as it was presented; `name` names the file kept under COILFRAY_KEEP_SHOTS.
    Shot Capture(const std::string& name) { return rendertest::CaptureEngineFrame(data.path(), name + ".png"); }

    game::LobbyScreen* lobby = nullptr;

private:
    bool _started = false;
};

} // namespace testsupport
