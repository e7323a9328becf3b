/*
 * Checks where RectTransform puts a rectangle for given anchors, pivot, position and size, and how
 * a CanvasScaler's factor changes that. The fixture builds one 400 x 300 parent around its middle;
 * tests hang children under it, set their properties and compare the outcome with rectangles
 * worked out by hand in the parent's space. The last two tests leave the parent aside: one maps
 * screen points into a scaled canvas, the other asks a scaler for its factor directly.
 */
#include "UiFixture.h"

#include "engine/ui/CanvasScaler.h"

#include <cmath>

using engine::Rect;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

namespace {

class RectTransformTest : public uitest::UiFixture {
protected:
    // The base SetUp runs first because it clears the engine's shared state, and the parent must
    // be made after that.
    void SetUp() override {
        UiFixture::SetUp();
        parent = MakeRect("Parent");
        parent->SetSizeDelta({400.0f, 300.0f}); // pivot in the middle: rect (-200, -150, 400, 300)
    }

    // The child's rectangle in its parent's space (no rotation or scale in these tests).
    static Rect InParent(const RectTransform* child) {
        // rect() is measured from the child's own pivot and localPosition() places that pivot in
        // the parent, so their sum is the lower-left corner. The centred case gives (10, 20) +
        // (-50, -25) = (-40, -5).
        const Rect r = child->rect();
        return {child->localPosition().x + r.x, child->localPosition().y + r.y, r.width, r.height};
    }

    RectTransform* parent = nullptr;
};

void ExpectRect(const Rect& actual, const Rect& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.width, expected.width, 1e-3f) << what;
    EXPECT_NEAR(actual.height, expected.height, 1e-3f) << what;
}

TEST_F(RectTransformTest, AnchorsPivotPositionAndSizePlaceTheRectInItsParent) {
    struct Case {
        const char* what;
        // Size is a size delta, added to the span between the anchors. With anchors (0, 0) and (1,
        // 1), a delta of -20 on the 400 wide parent leaves 380; with equal anchors the delta is
        // the size itself.
        Vector2 anchorMin, anchorMax, pivot, position, size;
        Rect expected; // in the parent's space
    };
    // In the upper-left case the anchor is (-200, 150), the position moves the pivot to (-195,
    // 145), and the pivot at the rect's top puts its lower edge at 145 - 50 = 95.
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50}, {-40, -5, 100, 50}},
        {"upper-left corner, pivot at its own upper-left", {0, 1}, {0, 1}, {0, 1}, {5, -5}, {50, 50}, {-195, 95, 50, 50}},
        {"stretched with a 10 unit margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {-190, -140, 380, 280}},
        {"a bottom strip stretched across", {0, 0}, {1, 0}, {0.5f, 0}, {0, 8}, {0, 40}, {-200, -142, 400, 40}},
        {"right edge, pivot right", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-10, 0}, {60, 30}, {130, -15, 60, 30}},
    };
    for (const Case& c : cases) {
        RectTransform* child = MakeRect(c.what, parent);
        child->SetAnchors(c.anchorMin, c.anchorMax);
        child->SetPivot(c.pivot);
        child->SetSizeDelta(c.size);
        // The position goes in last, once anchors, pivot and size are settled, and must read back
        // unchanged below.
        child->SetAnchoredPosition(c.position);
        ExpectRect(InParent(child), c.expected, c.what);
        EXPECT_NEAR(child->anchoredPosition().x, c.position.x, 1e-4f) << c.what;
        EXPECT_NEAR(child->anchoredPosition().y, c.position.y, 1e-4f) << c.what;
    }
}

TEST_F(RectTransformTest, ANewRectStartsAtAnchoredPositionZero) {
    parent->SetPivot({0, 0}); // now (0, 0, 400, 300)
    RectTransform* child = MakeRect("Child", parent);
    // Moving the anchors of a new rect must leave its anchored position at zero. The anchor lands
    // on (400, 300), and the middle pivot puts the corner at (390, 290).
    child->SetAnchors({1, 1}, {1, 1});
    child->SetSizeDelta({20, 20});
    EXPECT_EQ(child->anchoredPosition(), Vector2(0, 0));
    ExpectRect(InParent(child), {390, 290, 20, 20}, "centred on its anchor");
}

TEST_F(RectTransformTest, ChildrenFollowTheirAnchorsWhenTheParentResizes) {
    RectTransform* stretched = MakeRect("Stretched", parent);
    stretched->Stretch({10, 10}, {-10, -10});
    RectTransform* corner = MakeRect("Corner", parent);
    corner->SetAnchors({0, 1}, {0, 1});
    corner->SetPivot({0, 1});
    corner->SetSizeDelta({50, 50});
    corner->SetAnchoredPosition({5, -5});
    RectTransform* grandchild = MakeRect("Grandchild", stretched);
    grandchild->Stretch({1, 2}, {-3, -4});

    // Only the parent is touched, so everything below must follow from the anchors. The stretched
    // child becomes 600 - 20 = 580 wide, and the grandchild inside it 580 - 1 - 3 = 576.
    parent->SetSizeDelta({600, 400}); // now (-300, -200, 600, 400)

    ExpectRect(InParent(stretched), {-290, -190, 580, 380}, "stretched keeps its margins");
    EXPECT_NEAR(stretched->offsetMin().x, 10, 1e-4f);
    EXPECT_NEAR(stretched->offsetMax().y, -10, 1e-4f);
    ExpectRect(InParent(corner), {-295, 145, 50, 50}, "the corner rect stays 5 units from the upper-left");
    ExpectRect(grandchild->rect(), {-288, -187, 576, 374}, "a grandchild follows its parent's new size");
}

TEST_F(RectTransformTest, OffsetsAndEdgeInsetsAgreeWithPositionAndSize) {
    RectTransform* child = MakeRect("Child", parent);
    child->SetAnchors({0, 0}, {1, 1});
    child->SetOffsetMin({20, 30});
    child->SetOffsetMax({-40, -50});
    ExpectRect(InParent(child), {-180, -120, 340, 220}, "offsets");

    RectTransform* strip = MakeRect("Strip", parent);
    strip->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 15, 40);
    // Each call settles one axis, so the second must keep what the first set. Top gives 150 - 15 -
    // 40 = 95 for y, Left gives -200 + 25 = -175 for x.
    strip->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 25, 70);
    ExpectRect(InParent(strip), {-175, 95, 70, 40}, "inset from the top and the left");
}

TEST_F(RectTransformTest, ScreenPointsMapIntoAScaledCanvas) {
    auto* canvas = MakeCanvas();
    auto* scaler = canvas->gameObject()->AddComponent<engine::CanvasScaler>();
    scaler->SetScaleFactor(2.0f);
    RectTransform* button = Place(MakeRect("Button", canvas->rectTransform()), 50, 50, 100, 40);
    // No frame is stepped here, so the canvas update is asked for by hand.
    engine::Canvas::ForceUpdateCanvases();

    EXPECT_EQ(canvas->rectTransform()->rect().size(), Vector2(400, 300));
    const auto corners = button->GetWorldCorners();
    EXPECT_NEAR(corners[0].x, 100, 1e-3f);
    EXPECT_NEAR(corners[0].y, 100, 1e-3f);
    EXPECT_NEAR(corners[2].x, 300, 1e-3f);
    EXPECT_NEAR(corners[2].y, 180, 1e-3f);
    Vector2 local;
    // The point is (100, 40) pixels from the button's lower-left corner, where Place put the
    // pivot; divided by the scale of 2 that is (50, 20).
    ASSERT_TRUE(RectTransform::ScreenPointToLocalPointInRectangle(*button, {200, 140}, nullptr, local));
    EXPECT_NEAR(local.x, 50, 1e-3f);
    EXPECT_NEAR(local.y, 20, 1e-3f);
    EXPECT_TRUE(RectTransform::RectangleContainsScreenPoint(*button, {101, 179}, nullptr));
    EXPECT_FALSE(RectTransform::RectangleContainsScreenPoint(*button, {301, 150}, nullptr));
    EXPECT_FALSE(RectTransform::RectangleContainsScreenPoint(*button, {150, 99}, nullptr));
}

TEST_F(RectTransformTest, ScalerMatchesWidthHeightOrABlendInLogSpace) {
    engine::CanvasScaler scaler;
    scaler.SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({1080, 1920});
    struct Case {
        float match;
        Vector2 screen;
        float expected;
    };
    // A 540 x 1920 screen is 0.5 of the reference width and 1 of its height. Halfway in log space
    // is the square root of 0.5 * 1, about 0.707, where a plain average would give 0.75.
    const Case cases[] = {
        {0.0f, {540, 1920}, 0.5f}, // width
        {1.0f, {540, 1920}, 1.0f}, // height
        {0.5f, {540, 1920}, std::sqrt(0.5f)},
        {0.5f, {2160, 3840}, 2.0f},
    };
    for (const Case& c : cases) {
        scaler.SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(scaler.ScaleFactorFor(c.screen), c.expected, 1e-4f) << c.match;
    }
    // The match is still 0.5 here but has no say in these modes: Expand takes the smaller ratio,
    // Shrink the larger.
    scaler.SetScreenMatchMode(engine::CanvasScaler::ScreenMatchMode::Expand);
    EXPECT_NEAR(scaler.ScaleFactorFor({540, 1920}), 0.5f, 1e-4f);
    scaler.SetScreenMatchMode(engine::CanvasScaler::ScreenMatchMode::Shrink);
    EXPECT_NEAR(scaler.ScaleFactorFor({540, 1920}), 1.0f, 1e-4f);
}

} // namespace
