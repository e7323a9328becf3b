/*
 * Draws on-screen sticks into an offscreen image and checks single pixels. A fixed stick is pushed
 * by calling its pointer handlers directly, the canvases are updated, and the captured colours
 * tell whether ring and knob are where they should be. A floating stick beside it is never touched
 * and must leave its area black.
 */
#include "engine/render/RenderTestSupport.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/OnScreenStick.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiBuilder.h"

#include <string>

using namespace engine;

namespace {

class OnScreenStickRenderTest : public rendertest::OffscreenFixture {
protected:
    // The canvas is made with the same 400 x 300 size, so canvas units and pixels match and the
    // positions below can be used for both.
    int Width() const override { return 400; }
    int Height() const override { return 300; }

    void TearDown() override {
        // The rebuilder is reached through static calls and is not owned by the fixture, so it is
        // emptied before the base class tears down.
        LayoutRebuilder::Clear();
        OffscreenFixture::TearDown();
    }


    // A 200 x 200 stick area with its lower-left corner at (x, 50), a red ring of diameter 160
    // and a green knob of diameter 60.
    template <typename TStick>
    static TStick* MakeStick(UiBuilder& screen, float x) {
        UiBuilder area = screen.Child("Stick").Anchors({0, 0}, {0, 0}).Pivot({0, 0}).Size(200, 200).Position(x, 50);
        auto* stick = area.Add<TStick>();
        stick->BuildParts(rendertest::LoadUiSprite("StickRing.png"), rendertest::LoadUiSprite("StickKnob.png"), 160, 60);
        // The template keyword is required because the type of stick depends on TStick; without it
        // the < would be parsed as a comparison.
        stick->ring()->gameObject()->template GetComponent<Image>()->SetColor({1, 0, 0, 1});
        stick->knob()->gameObject()->template GetComponent<Image>()->SetColor({0, 1, 0, 1});
        return stick;
    }

};

TEST_F(OnScreenStickRenderTest, APushedFixedStickDrawsItsKnobOnTheRingAndAFloatingOneNothingAtRest) {
    UiBuilder screen = UiBuilder::MakeCanvas("Sticks", {400, 300});
    auto* fixed = MakeStick<FixedOnScreenStick>(screen, 10);
    MakeStick<FloatingOnScreenStick>(screen, 200);
    Canvas::UpdateCanvases();

    // Pushed fully right: the knob's centre moves one ring radius (80) right of the ring's (110, 150).
    PointerEventData pointer;
    pointer.position = {110, 150};
    fixed->OnPointerDown(pointer);
    // The pointer is 190 right of the centre, well past the radius of 80, so the direction is
    // clamped to 1 and the knob stops at 110 + 80 = 190.
    pointer.position = {300, 150};
    fixed->OnDrag(pointer);
    ASSERT_NEAR(fixed->Direction().x, 1.0f, 1e-4f);
    // The drag moved the knob after the first update, so the canvases are updated again before
    // drawing.
    Canvas::UpdateCanvases();

    const rendertest::Screenshot shot = DrawAndCapture();
    ASSERT_EQ(shot.width, 400);
    EXPECT_TRUE(rendertest::NearRgb(shot.AtScreen(190, 150), 0, 255, 0, 40)) << "the knob, pushed right";
    // A height of 74 lies just inside the radius of 80, so the sample hits the rim and not its
    // outer edge.
    EXPECT_TRUE(rendertest::NearRgb(shot.AtScreen(110, 150 + 74), 230, 0, 0, 40)) << "the ring's rim above its centre";
    const auto middle = shot.AtScreen(110, 150);
    EXPECT_GT(middle[0], 30) << "the ring's faint middle, where the knob no longer is";
    EXPECT_LT(middle[0], 120);
    // A knob left in the middle would show as green here, so a low green value proves it has
    // moved.
    EXPECT_LT(middle[1], 20);
    EXPECT_TRUE(rendertest::NearRgb(shot.AtScreen(300, 150), 0, 0, 0, 4)) << "the floating ring is hidden at rest";
    EXPECT_TRUE(rendertest::NearRgb(shot.AtScreen(300, 150 + 74), 0, 0, 0, 4));
}

} // namespace
