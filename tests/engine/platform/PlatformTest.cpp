/*
 * Checks the Platform's life cycle, from Init through frames and event pumping to Shutdown, with
 * and without a window. The headless tests need no display and cover sizes, quitting and refused
 * Inits. The windowed tests share a fixture that opens a small GL window for each test and skips
 * the test when that fails. They push events into SDL's own queue and read them back through the
 * EventReceived observers.
 */
#include "engine/platform/Platform.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

using namespace engine;

namespace {

PlatformOptions SmallWindow() {
    PlatformOptions options;
    options.title = "PlatformTest";
    options.width = 64;
    options.height = 48;
    return options;
}

TEST(PlatformTest, HeadlessHasTheConfiguredSizeDrawsNothingAndQuitsOnRequest) {
    Platform platform;
    PlatformOptions options;
    // Width and height are left alone, so the 1280 by 720 expected below are the defaults of
    // PlatformOptions.
    options.headless = true;
    ASSERT_TRUE(platform.Init(options));
    EXPECT_FALSE(platform.HasGraphics());
    EXPECT_EQ(platform.ScreenWidth(), 1280);
    EXPECT_EQ(platform.ScreenHeight(), 720);
    EXPECT_EQ(platform.window(), nullptr);
    platform.BeginFrame();
    platform.EndFrame();
    const auto path = std::filesystem::temp_directory_path() / "coilfray_headless_shot.png";
    // A file left by an earlier run would make the check that nothing was written fail for the
    // wrong reason.
    std::filesystem::remove(path);
    EXPECT_FALSE(platform.SaveScreenshot(path.string()));
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(platform.PumpEvents());
    platform.RequestQuit();
    EXPECT_FALSE(platform.PumpEvents());
    platform.Shutdown();
    EXPECT_EQ(platform.ScreenWidth(), 0);
}

TEST(PlatformTest, InitRejectsBadSizesAndASecondInit) {
    Platform platform;
    // Each pair is bad in one dimension only, so width and height must both be checked, and zero
    // is refused as well as negative values.
    for (auto [width, height] : {std::pair{0, 720}, std::pair{1280, -1}}) {
        PlatformOptions options;
        options.headless = true;
        options.width = width;
        options.height = height;
        EXPECT_FALSE(platform.Init(options));
        EXPECT_FALSE(platform.IsInitialized());
    }
    PlatformOptions options;
    options.headless = true;
    ASSERT_TRUE(platform.Init(options));
    EXPECT_FALSE(platform.Init(options));
    EXPECT_TRUE(platform.IsInitialized()); // the first Init stands
}

// Needs a GL context: SDL_VIDEODRIVER=offscreen with Mesa (set by CTest and scripts/test).
class WindowedPlatformTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip raised in SetUp keeps the test body from running, so the bodies can rely on an
        // initialised platform.
        if (!platform.Init(SmallWindow())) GTEST_SKIP() << "no OpenGL 3.3 core context here (see the log above)";
    }
    Platform platform;
};

TEST_F(WindowedPlatformTest, OpensAGlWindowOfTheAskedSize) {
    EXPECT_TRUE(platform.HasGraphics());
    EXPECT_NE(platform.window(), nullptr);
    EXPECT_EQ(platform.ScreenWidth(), 64);
    EXPECT_EQ(platform.ScreenHeight(), 48);
}

TEST_F(WindowedPlatformTest, EventsReachObserversInOrderAndQuitEndsThePump) {
    std::vector<Uint32> seen;
    platform.EventReceived.Subscribe([&](const SDL_Event& event) {
        // Opening a window can queue SDL events of its own; keeping just these two types makes the
        // expected lists exact.
        if (event.type == SDL_USEREVENT || event.type == SDL_QUIT) seen.push_back(event.type);
    });
    SDL_Event user{};
    user.type = SDL_USEREVENT;
    ASSERT_EQ(SDL_PushEvent(&user), 1);
    EXPECT_TRUE(platform.PumpEvents());
    EXPECT_EQ(seen, (std::vector<Uint32>{SDL_USEREVENT}));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&quit), 1);
    // Pushed after the quit, this event must still reach observers in the same pump: a quit
    // changes the result of PumpEvents but does not cut the queue short.
    ASSERT_EQ(SDL_PushEvent(&user), 1);
    EXPECT_FALSE(platform.PumpEvents());
    EXPECT_EQ(seen, (std::vector<Uint32>{SDL_USEREVENT, SDL_QUIT, SDL_USEREVENT}));
    EXPECT_FALSE(platform.PumpEvents()); // stays closed
}

TEST_F(WindowedPlatformTest, ScreenshotNeedsAFrameAndFailsOnAnUnwritablePath) {
    const auto path = std::filesystem::temp_directory_path() / "coilfray_platform_shot.png";
    std::filesystem::remove(path);
    // No frame has been drawn yet, so there is no picture to save. The same path succeeds after
    // BeginFrame and EndFrame, which shows that the missing frame was the cause.
    EXPECT_FALSE(platform.SaveScreenshot(path.string()));
    platform.BeginFrame();
    platform.EndFrame();
    EXPECT_FALSE(platform.SaveScreenshot("/nonexistent-dir/shot.png"));
    EXPECT_TRUE(platform.SaveScreenshot(path.string()));
    EXPECT_TRUE(std::filesystem::exists(path));
    std::filesystem::remove(path);
}

TEST_F(WindowedPlatformTest, ShutdownAllowsANewInit) {
    // The fixture has already initialised this platform; Init would be refused without the
    // Shutdown first.
    platform.Shutdown();
    EXPECT_FALSE(platform.HasGraphics());
    ASSERT_TRUE(platform.Init(SmallWindow()));
    EXPECT_TRUE(platform.HasGraphics());
}

} // namespace
