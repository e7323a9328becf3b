/*
 * Draws full-screen and partial images into a small offscreen window and compares single pixels of
 * the captured frame, covering draw order, the clear colour and the loading fade. Image creates
 * the objects to draw, and DrawAndCapture renders a frame and returns it decoded. Image rectangles
 * are fractions of the window measured from the bottom-left, whereas the pixels read with At count
 * from the top-left. The last test does without the fixture and runs the renderer on a headless
 * platform.
 */
#include "RenderTestSupport.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenImage.h"

#include <gtest/gtest.h>
#include <stb_image.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

using namespace engine;

namespace {

using rendertest::Near;
using rendertest::Pixel;
using rendertest::Screenshot;

// Draws frames on an 80x60 offscreen window; skipped where there is no GL 3.3 core context.
class RendererTest : public rendertest::OffscreenFixture {
protected:
    static constexpr int WIDTH = 80;
    static constexpr int HEIGHT = 60;
    int Width() const override { return WIDTH; }
    int Height() const override { return HEIGHT; }

    // The image belongs to the world, which the base TearDown resets, so callers must not delete
    // the pointer.
    ScreenImage* Image(const Color& color, const ScreenRect& rect = ScreenRect::FullScreen()) {
        ScreenImage* image = GameObject::Create("image")->AddComponent<ScreenImage>();
        image->SetColor(color);
        image->SetRect(rect);
        return image;
    }

    // Hides the base version, which is not virtual, to add the size check. A failed capture comes
    // back with no data, so tests assert on the data before reading pixels.
    Screenshot DrawAndCapture() {
        Screenshot shot = OffscreenFixture::DrawAndCapture();
        EXPECT_EQ(shot.width, WIDTH);
        EXPECT_EQ(shot.height, HEIGHT);
        return shot;
    }
};

TEST_F(RendererTest, ImagesDrawInSortOrderOnlyWhileActiveAndEnabled) {
    // Images with equal sort order are drawn in the order they were made, so each one below covers
    // this.
    Image(Color::red());                                                  // whole screen
    // On the 80 x 60 window this covers columns 40 to 79 and rows 30 to 59 counted from the top,
    // which the last two checks probe at the corner.
    Image(Color::white(), {0.5f, 0.0f, 0.5f, 0.5f})                       // bottom-right quarter, tinted blue
        ->SetMaterial(std::make_shared<Material>());
    // The image just made is the last in the active list; its white colour is multiplied by the
    // material's blue.
    ScreenImage::ActiveImages().back()->material()->SetColor("_BaseColor", Color::blue());
    Image({0.0f, 0.0f, 0.0f, 0.5f}, {0.0f, 0.0f, 0.5f, 0.5f});           // bottom-left quarter, half black
    Image(Color::green())->SetSortOrder(-1);                              // made last, drawn first: hidden
    Image(Color(1, 1, 0, 1))->SetEnabled(false);                          // disabled: not drawn
    Image(Color(1, 0, 1, 1))->gameObject()->SetActive(false);             // inactive: not drawn

    const Screenshot shot = DrawAndCapture();
    ASSERT_NE(shot.data, nullptr);
    EXPECT_TRUE(Near(shot.At(10, 10), {255, 0, 0, 255}));                 // top-left
    EXPECT_TRUE(Near(shot.At(70, 10), {255, 0, 0, 255}));                 // top-right
    EXPECT_TRUE(Near(shot.At(70, 50), {0, 0, 255, 255}));                 // bottom-right
    // Black at alpha 0.5 over red leaves 255 x 0.5 = 127.5, which rounds to 128.
    EXPECT_TRUE(Near(shot.At(10, 50), {128, 0, 0, 255}));                 // bottom-left: half-dimmed red
    EXPECT_TRUE(Near(shot.At(39, 29), {255, 0, 0, 255}));                 // just above-left of the centre
    EXPECT_TRUE(Near(shot.At(40, 30), {0, 0, 255, 255}));                 // just below-right of it
}

TEST_F(RendererTest, NothingActiveLeavesTheClearColour) {
    platform.SetClearColor({0.0f, 0.2f, 0.4f, 1.0f});
    Image(Color::red())->SetEnabled(false);
    const Screenshot shot = DrawAndCapture();
    ASSERT_NE(shot.data, nullptr);
    // 0.2 x 255 is 51 and 0.4 x 255 is 102.
    EXPECT_TRUE(Near(shot.At(40, 30), {0, 51, 102, 255}));
}

TEST_F(RendererTest, LoadingFadeClosesFromTheEdgesAsScaleRises) {
    // The image shares this material, so each scale set in the loop below takes effect in the next
    // frame.
    auto fade = std::make_shared<Material>(ScreenImage::LOADING_FADE_SHADER);
    ScreenImage* image = Image(Color::white(), {0.4f, 0.4f, 0.1f, 0.1f}); // the rect is ignored: full screen
    image->SetMaterial(fade);

    struct Case {
        float scale;
        bool centreCovered;
        bool cornerCovered;
    };
    const Case cases[] = {
        {0.0f, false, false}, // open
        {0.15f, false, true}, // the iris has started closing from the corners
        {0.35f, false, true},
        {0.5f, true, true},   // shut
        {0.9f, true, true},   // beyond shut stays shut
    };
    // Starting below zero lets the first frame pass with no covered pixels at all.
    int previousCovered = -1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        fade->SetFloat("_Scale", c.scale);
        const Screenshot shot = DrawAndCapture();
        ASSERT_NE(shot.data, nullptr);
        const Pixel clear = {0, 0, 0, 255};
        const Pixel covered = {255, 255, 255, 255};
        EXPECT_TRUE(Near(shot.At(40, 30), c.centreCovered ? covered : clear));
        EXPECT_TRUE(Near(shot.At(0, 0), c.cornerCovered ? covered : clear));
        EXPECT_TRUE(Near(shot.At(WIDTH - 1, HEIGHT - 1), c.cornerCovered ? covered : clear));
        int coveredPixels = 0;
        for (int y = 0; y < shot.height; ++y) {
            // A pixel counts as covered when it is more than half white, so edge pixels of the
            // closing shape fall on one side or the other.
            for (int x = 0; x < shot.width; ++x) coveredPixels += shot.At(x, y)[0] > 128 ? 1 : 0;
        }
        EXPECT_GE(coveredPixels, previousCovered); // coverage never shrinks as the scale rises
        previousCovered = coveredPixels;
    }
    // After the last case each pixel of the window must be covered, not just the ones sampled.
    EXPECT_EQ(previousCovered, WIDTH * HEIGHT);
}

TEST(RendererHeadlessTest, InitSucceedsAndRenderDrawsNothing) {
    Renderer renderer;
    Platform platform;
    // Init fails on a platform that has not been started, and the same renderer can be initialised
    // again afterwards.
    EXPECT_FALSE(renderer.Init(platform)); // not initialised yet
    PlatformOptions options;
    options.headless = true;
    ASSERT_TRUE(platform.Init(options));
    ASSERT_TRUE(renderer.Init(platform));
    EXPECT_FALSE(renderer.IsDrawing());
    // Gives the renderer something it would draw if it were drawing.
    GameObject::Create("image")->AddComponent<ScreenImage>();
    platform.BeginFrame();
    renderer.Render();
    platform.EndFrame();
    // There is no fixture here to remove the image, so the test does it itself.
    World::Reset();
}

} // namespace
