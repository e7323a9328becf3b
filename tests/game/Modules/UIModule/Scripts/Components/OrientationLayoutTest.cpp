/*
 * Checks where a block lands in window pixels when a canvas switches between a landscape and a
 * portrait reference, and how much room a banner takes on canvases of other references. The window
 * size is set first, then the canvas is built and stepped, and then the rectangles are read. The
 * expected scale is the smaller of the width and height ratios to the reference, so the whole
 * reference fits. Resizing an existing canvas also needs steps before the new placement can be
 * read.
 */
#include "game/support/EngineFixture.h"

#include "game/Modules/UIModule/Scripts/Components/OrientationLayout.h"
#include "game/Modules/UIModule/Scripts/Components/SafeArea.h"

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"

#include <algorithm>

namespace {

using engine::TextAnchor;
using engine::UiBuilder;

// A screen canvas of reference 1280 x 720 with one block placed at its upper left in landscape and
// at its bottom middle, narrower, in portrait.
class OrientationLayoutTest : public testsupport::EngineFixture {
protected:
    // Call after setting the window size. It overwrites the canvas, layout and block, so a test
    // that builds several times destroys the former canvas first.
    void Build() {
        UiBuilder root = UiBuilder::MakeCanvas("Screen", {1280.0f, 720.0f});
        canvas = root.Get<engine::Canvas>();
        layout = game::OrientationLayout::On(root.object());
        block = root.Child("Block").At(TextAnchor::UpperLeft, 24.0f, -16.0f).Width(400.0f).Height(100.0f);
        // Names just what differs in portrait. The height is not repeated and stays at 100, and
        // the landscape values return when the window is turned back.
        layout->Portrait(block.rect(), [](UiBuilder& node) { node.At(TextAnchor::LowerCenter, 0.0f, 12.0f).Width(300.0f); });
    }

    void TearDown() override {
        EngineFixture::TearDown();
        // The screen size is global and outlasts the fixture, so it is put back for the tests that
        // follow.
        engine::Screen::SetSize(1280, 720);
    }

    // The block's rectangle in window pixels: x, y of its lower-left corner, width, height.
    engine::Rect WindowRect() const {
        const auto corners = block.rect()->GetWorldCorners();
        // Corner 0 is the lower left and corner 2 the upper right, so their difference gives width
        // and height.
        return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
    }

    engine::Canvas* canvas = nullptr;
    game::OrientationLayout* layout = nullptr;
    // Holds no object until Build assigns it, so WindowRect may be called only after that.
    UiBuilder block{nullptr};
};

TEST_F(OrientationLayoutTest, EachWindowFitsTheWholeReferenceOfItsOrientationAndPlacesTheBlockForIt) {
    struct Case {
        const char* label;
        int width, height;
        bool portrait;
        float scale;
        engine::Rect pixels;
    };
    // For 2560 x 1080 the ratios are 2 and 1.5, so the scale is 1.5: x is 24 × 1.5 = 36, and y is
    // 1080 - 16 × 1.5 - 150 = 906. For 540 x 1280 the ratios to 720 x 1280 are 0.75 and 1: the
    // width is 225, and x is (540 - 225) / 2 = 157.5.
    const Case cases[] = {
        {"the reference itself", 1280, 720, false, 1.0f, {24.0f, 604.0f, 400.0f, 100.0f}},
        {"twice as wide, 1.5 times as high: the height limits", 2560, 1080, false, 1.5f, {36.0f, 906.0f, 600.0f, 150.0f}},
        {"nearly square: the width limits, the rest is room", 800, 700, false, 0.625f, {15.0f, 627.5f, 250.0f, 62.5f}},
        {"upright: the portrait reference and placement", 720, 1280, true, 1.0f, {210.0f, 12.0f, 300.0f, 100.0f}},
        {"upright and narrow", 540, 1280, true, 0.75f, {157.5f, 9.0f, 225.0f, 75.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        engine::Screen::SetSize(c.width, c.height);
        Build();
        Step();
        EXPECT_EQ(layout->isPortrait(), c.portrait);
        EXPECT_FLOAT_EQ(canvas->scaleFactor(), c.scale);
        const engine::Rect rect = WindowRect();
        EXPECT_NEAR(rect.x, c.pixels.x, 0.01f);
        EXPECT_NEAR(rect.y, c.pixels.y, 0.01f);
        EXPECT_NEAR(rect.width, c.pixels.width, 0.01f);
        EXPECT_NEAR(rect.height, c.pixels.height, 0.01f);
        engine::GameObject::Destroy(canvas->gameObject());
        Step();
    }
}

TEST_F(OrientationLayoutTest, TurningTheWindowPlacesTheBlockAgainAndTurningItBackRestoresIt) {
    engine::Screen::SetSize(1280, 720);
    Build();
    Step();
    // Kept from the same canvas, so the check after turning back compares with real earlier values
    // and not with computed ones.
    const engine::Rect landscape = WindowRect();
    engine::Screen::SetSize(720, 1280);
    Step(2);
    EXPECT_TRUE(layout->isPortrait());
    EXPECT_NEAR(WindowRect().y, 12.0f, 0.01f) << "at the bottom";
    EXPECT_NEAR(WindowRect().width, 300.0f, 0.01f);
    engine::Screen::SetSize(1280, 720);
    Step(2);
    EXPECT_FALSE(layout->isPortrait());
    EXPECT_NEAR(WindowRect().x, landscape.x, 0.01f);
    EXPECT_NEAR(WindowRect().y, landscape.y, 0.01f);
    EXPECT_NEAR(WindowRect().width, landscape.width, 0.01f);
    EXPECT_FLOAT_EQ(block.Get<engine::LayoutElement>()->preferredWidth(), 400.0f) << "the layout's preferred width comes back too";
}

// A canvas fitted to a reference larger than the screens' keeps the banner's room as many pixels
// high as the screens do: the room takes more of its own units.
TEST_F(OrientationLayoutTest, ACanvasFittedToALargerReferenceKeepsTheBannersRoomInPixels) {
    struct Case {
        const char* label;
        int width, height;
        engine::Vector2 landscape, portrait;
        // How many of this canvas's units span one unit of the screens' canvas: the screens' scale
        // divided by this canvas's scale.
        float unitsPerScreenUnit;
    };
    // For 540 x 1280 the last case scales by 540 / 1440 = 0.375 where the screens scale by 540 /
    // 720 = 0.75, so one screen unit takes 2 of its units.
    const Case cases[] = {
        {"the screens' references", 1280, 720, {1280.0f, 720.0f}, {720.0f, 1280.0f}, 1.0f},
        {"as wide as the screens' landscape one", 800, 700, {1280.0f, 720.0f}, {1280.0f, 2275.5f}, 1.0f},
        {"upright: the portrait reference is 16/9 the screens'", 720, 1280, {1280.0f, 720.0f}, {1280.0f, 2275.5f}, 1280.0f / 720.0f},
        {"twice the screens' references, upright and narrow", 540, 1280, {2560.0f, 1440.0f}, {1440.0f, 2560.0f}, 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        engine::Screen::SetSize(c.width, c.height);
        UiBuilder root = game::OrientationLayout::FittedCanvas("Offer", 0, c.landscape, c.portrait);
        UiBuilder safe = root.Child("SafeArea").Stretch();
        auto* area = safe.Add<game::SafeArea>();
        Step();
        EXPECT_NEAR(game::OrientationLayout::On(root.object())->UnitsPerScreenUnit(), c.unitsPerScreenUnit, 1e-3f);
        // The room is in canvas units, and the scale factor turns it into pixels. In the last case
        // twice the units at half the scale come out at the same height.
        const float roomPixels = area->BannerRoom() * root.Get<engine::Canvas>()->scaleFactor();
        const float screensPixels = game::SafeArea::AdsBannerWindowHeight * std::min(c.width / 1280.0f, c.height / 720.0f);
        const float screensPortraitPixels = game::SafeArea::AdsBannerWindowHeight * std::min(c.width / 720.0f, c.height / 1280.0f);
        // The expected height uses the screens' own scale for the current orientation, whatever
        // reference this canvas has; a window counts as portrait when it is higher than wide.
        EXPECT_NEAR(roomPixels, c.height > c.width ? screensPortraitPixels : screensPixels, 0.01f);
        engine::GameObject::Destroy(root.object());
        Step();
    }
}

} // namespace
