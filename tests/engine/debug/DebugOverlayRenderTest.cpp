/*
 * Presents the same frame with the debug panel closed and then open, reads each one back through a
 * saved image file and samples single pixels. The scene behind is identical both times, so a
 * sampled pixel that stops being black shows the panel itself.
 */
#include "../render/RenderTestSupport.h"

#include "engine/debug/DebugOverlay.h"

namespace {

// The debug panel drawn over an offscreen frame.
class DebugOverlayRenderTest : public rendertest::OffscreenFixture {
protected:
    int Width() const override { return 480; }
    int Height() const override { return 320; }

    // The overlay's state is static, so options and an open panel would otherwise carry over into
    // the next test.
    void TearDown() override {
        engine::DebugOverlay::Reset();
        OffscreenFixture::TearDown();
    }

    rendertest::Screenshot DrawWithOverlay() {
        platform.BeginFrame();
        renderer.Render();
        engine::DebugOverlay::Draw(platform);
        platform.EndFrame();
        // The frame read back is the one just presented; a second draw settles the panel's first-use layout.
        platform.BeginFrame();
        renderer.Render();
        engine::DebugOverlay::Draw(platform);
        platform.EndFrame();
        rendertest::Screenshot shot;
        // A failed save or a failed load both leave data null, so callers assert on it before
        // reading pixels.
        if (!platform.SaveScreenshot(path.string())) return shot;
        int channels = 0;
        shot.data.reset(stbi_load(path.string().c_str(), &shot.width, &shot.height, &channels, 4));
        return shot;
    }

    // Tolerates slight noise: (7, 7, 7) still counts as black, (8, 0, 0) does not.
    static bool IsBlack(const rendertest::Pixel& pixel) { return pixel[0] < 8 && pixel[1] < 8 && pixel[2] < 8; }
};

TEST_F(DebugOverlayRenderTest, TheOpenPanelIsDrawnOverTheFrameAndAClosedOneIsNot) {
    engine::DebugOverlay::AddOptions({engine::DebugOption{.category = "level", .name = "Go", .action = [] {}}});
    engine::DebugOverlay::Start();
    rendertest::Screenshot closed = DrawWithOverlay();
    ASSERT_NE(closed.data, nullptr);
    EXPECT_TRUE(IsBlack(closed.At(60, 28)));

    engine::DebugOverlay::Open();
    rendertest::Screenshot open = DrawWithOverlay();
    ASSERT_NE(open.data, nullptr);
    EXPECT_FALSE(IsBlack(open.At(60, 28))) << "the panel's title bar";
    EXPECT_TRUE(IsBlack(open.At(470, 310))) << "the rest of the frame stays as drawn";
}

} // namespace
