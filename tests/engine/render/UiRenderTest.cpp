/*
 * Draws user interface screens offscreen and checks pixels of the captured frame. Each test builds
 * a canvas with UiBuilder, runs Canvas::UpdateCanvases() and then captures, so the layout is
 * settled before drawing. Expected positions are worked out by hand from the anchors, offsets and
 * sizes given to the builder, with y counted up from the bottom of the screen. Colours are
 * compared with a tolerance, and text is checked by counting bright pixels.
 */
#include "RenderTestSupport.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenImage.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

#include <string>

using namespace engine;

namespace {

class UiRenderTest : public rendertest::OffscreenFixture {
protected:
    // Every pixel position below is worked out for 400 x 300, so changing the size means reworking
    // them all.
    int Width() const override { return 400; }
    int Height() const override { return 300; }

    void TearDown() override {
        // The rebuilder is cleared through a static call, so anything it still held would carry
        // over into the next test. It goes before the base class takes down the rest.
        LayoutRebuilder::Clear();
        OffscreenFixture::TearDown();
    }


};

TEST_F(UiRenderTest, ASampleScreenDrawsItsPanelTextIconButtonRowAndClippedList) {
    platform.SetClearColor({0.05f, 0.05f, 0.1f, 1.0f});
    auto panelSprite = rendertest::LoadUiSprite("Panel.png", 20);
    auto buttonSprite = rendertest::LoadUiSprite("Button.png", 24);
    auto coin = rendertest::LoadUiSprite("Coin.png");
    ASSERT_TRUE(panelSprite && buttonSprite && coin);

    // 400 x 300 screen, canvas units = pixels (reference 400 x 300).
    UiBuilder screen = UiBuilder::MakeCanvas("Screen", {400, 300});
    // The inset of 10 makes the window span x 10 to 390 and y 10 to 290, which is where the 10 in
    // the sums below comes from.
    UiBuilder window = screen.Panel("Window", panelSprite, {0.20f, 0.40f, 0.80f, 1.0f}).Stretch({10, 10, 10, 10});
    window.Label("Title", "<b>Coilfray</b> shop").FontSize(28).Align(TextAnchor::UpperCenter).At(TextAnchor::UpperCenter, 0, -8).Size(300, 40)
        .Tint(Color::white());
    window.Icon("Coin", coin).At(TextAnchor::UpperLeft, 20, -16).Size(40, 40);
    window.TextButton("Play", "Play", buttonSprite, {0.20f, 0.80f, 0.30f, 1.0f}).At(TextAnchor::LowerRight, -20, 20).Size(120, 50)
        .Find("Label").FontSize(24).Tint(Color::white());
    // Three boxes of 50 with two gaps of 10 need 170, which fits in the row's width of 180.
    UiBuilder row = window.Child("Row").At(TextAnchor::MiddleLeft, 20, 20).Size(180, 40).HorizontalLayout(10);
    for (const Color& c : {Color(1, 0, 0, 1), Color(1, 1, 0, 1), Color(1, 0, 1, 1)}) row.Panel("Box", nullptr, c).Width(50).Height(40);
    // Content() moves the builder inside the scroll view, so the rows below become scrolled
    // content. Six rows of 40 with five gaps of 6 make 270, three times the view's height of 90,
    // so clipping is needed.
    UiBuilder list = window.ScrollView("List", 6, nullptr, {0.1f, 0.1f, 0.1f, 1.0f}).At(TextAnchor::LowerLeft, 20, 20).Size(150, 90).Content();
    for (int i = 0; i < 6; ++i) list.Panel("Row" + std::to_string(i), nullptr, {1.0f, 0.5f, 0.0f, 1.0f}).Height(40);
    Canvas::UpdateCanvases();

    const rendertest::Screenshot shot = DrawAndCapture();
    ASSERT_EQ(shot.width, 400);
    const RenderStats& stats = renderer.lastFrameStats();
    // One canvas was made, so one list is expected.
    EXPECT_EQ(stats.uiLists, 1);
    EXPECT_GE(stats.uiBatches, 3);

    // The window: its blue body, lighter rim and the dark background outside it.
    EXPECT_TRUE(rendertest::NearRgb(shot.AtScreen(200, 150), 51, 102, 204, 24)) << "panel body";
    // The point lies in the 10 pixel margin, so it shows the clear colour: 0.05 x 255 is about 13
    // and 0.1 x 255 about 26.
    EXPECT_TRUE(rendertest::NearRgb(shot.AtScreen(4, 4), 13, 13, 26, 24)) << "outside the window";
    // The coin's gold middle.
    const auto coinPixel = shot.AtScreen(10 + 20 + 20, 300 - 10 - 16 - 20);
    // The sampled point is the coin's centre, x 50 and y 254. Loose bounds per channel are enough
    // to tell gold from the blue panel.
    EXPECT_GT(coinPixel[0], 200);
    EXPECT_GT(coinPixel[1], 140);
    EXPECT_LT(coinPixel[2], 90);
    // The title: white glyph pixels somewhere in its line.
    int white = 0;
    // The title's box runs from y 282 (300 - 10 - 8) down to 242. Pixels are counted across it
    // because where a letter's strokes fall depends on the font.
    for (int x = 60; x < 340; ++x) {
        for (int y = 250; y < 282; ++y) {
            const auto p = shot.AtScreen(static_cast<float>(x), static_cast<float>(y));
            if (p[0] > 220 && p[1] > 220 && p[2] > 220) ++white;
        }
    }
    EXPECT_GT(white, 60) << "the title's letters";
    // The button's green, with its white label in the middle row.
    EXPECT_TRUE(rendertest::NearRgb(shot.AtScreen(400 - 10 - 20 - 110, 10 + 20 + 40), 51, 204, 76, 24)) << "button body";
    int label = 0;
    // The button spans x 250 to 370 and y 30 to 80, so this scans along its middle, y 55.
    for (int x = 260; x < 350; ++x) {
        const auto p = shot.AtScreen(static_cast<float>(x), 10 + 20 + 25);
        if (p[0] > 200 && p[1] > 200 && p[2] > 200) ++label;
    }
    EXPECT_GT(label, 3) << "the button's label";
    // The row: red, yellow, magenta boxes 60 apart.
    const float rowY = 150 + 20;
    // The first centre is 10 of window inset, 20 of offset and half of the 50 wide box: x 55. The
    // others follow at 115 and 175.
    EXPECT_TRUE(rendertest::NearRgb(shot.AtScreen(10 + 20 + 25, rowY), 255, 0, 0, 24));
    EXPECT_TRUE(rendertest::NearRgb(shot.AtScreen(10 + 20 + 85, rowY), 255, 255, 0, 24));
    EXPECT_TRUE(rendertest::NearRgb(shot.AtScreen(10 + 20 + 145, rowY), 255, 0, 255, 24));
    // The list: rows inside the viewport, nothing of them below it (the content runs on, clipped).
    const float viewBottom = 10 + 20;
    // The view spans y 30 to 120 and the first row fills 80 to 120, so y 100 is its middle.
    EXPECT_TRUE(rendertest::NearRgb(shot.AtScreen(10 + 20 + 75, viewBottom + 90 - 20), 255, 128, 0, 24)) << "the first row";
    // The gap of 6 under the first row covers y 74 to 80, and the sample is at 77.
    EXPECT_TRUE(rendertest::NearRgb(shot.AtScreen(10 + 20 + 75, viewBottom + 90 - 43), 26, 26, 26, 24)) << "the gap between rows shows the view";
    // Without clipping the third row would cover y -12 to 28, so a sample at 25 would come out
    // orange.
    EXPECT_TRUE(rendertest::NearRgb(shot.AtScreen(10 + 20 + 75, viewBottom - 5), 51, 102, 204, 24)) << "below the view: the panel, not a clipped row";
}

TEST_F(UiRenderTest, TheLoadingScreenDrawsOverEveryCanvas) {
    UiBuilder screen = UiBuilder::MakeCanvas("Top", {400, 300}, 900);
    screen.Panel("Fill", nullptr, {1, 0, 0, 1}).Stretch();
    GameObject* loading = GameObject::Create("Loading");
    auto* fade = loading->AddComponent<ScreenImage>();
    fade->SetSortOrder(1000);
    fade->SetColor({0, 0, 1, 1});
    // The rect is in fractions of the screen: a width of 0.5 covers x 0 to 200. One shot can then
    // show the image over the canvas at x 100 and the bare canvas at x 300.
    fade->SetRect({0.0f, 0.0f, 0.5f, 1.0f});
    Canvas::UpdateCanvases();
    const rendertest::Screenshot shot = DrawAndCapture();
    EXPECT_TRUE(rendertest::NearRgb(shot.AtScreen(100, 150), 0, 0, 255, 24)) << "the loading image covers the canvas";
    EXPECT_TRUE(rendertest::NearRgb(shot.AtScreen(300, 150), 255, 0, 0, 24)) << "the canvas elsewhere";
}

} // namespace
