/*
 * Drives a scroll rect through its pointer handlers, setters and scrollbars, and compares where
 * the content ends up with numbers worked out by hand. The fixture supplies a 400-unit view and
 * the content; a test places the content, makes a scroll view over it and runs a frame before
 * sending input. Anchored y grows from 0 at the top end as the list scrolls down, and x falls from
 * 0 at the left end as it scrolls right. Tables that make a view per case share that content, so a
 * case first puts it back in place and at its end drops its view.
 */
#include "ScrollListFixture.h"

#include "support/AllocationCounter.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Scrollbar.h"

#include <cmath>

namespace {

using engine::Vector2;
using game::CustomScrollRect;

class CustomScrollRectTest : public scrolltest::ScrollListFixture {
protected:
    // A 1200 x 1200 content placed in the middle of its travel on both axes.
    void Centre() {
        // Content of 1200 in a view of 400 can travel 800 on each axis, so -400 and 400 are the
        // halfway points, with 400 units free either way before an end is reached.
        content->SetSizeDelta({1200.0f, 1200.0f});
        content->SetAnchoredPosition({-400.0f, 400.0f});
    }
};

TEST_F(CustomScrollRectTest, ADragMovesTheContentByThePointerTimesTheSensitivity) {
    struct Case {
        float sensitivity;
        float pointerMove;
        float contentMove;
    };
    const Case cases[] = {{1.0f, 50.0f, 50.0f}, {2.0f, 50.0f, 100.0f}, {0.5f, 50.0f, 25.0f}, {2.0f, -30.0f, -60.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sensitivity);
        // The case before left the content displaced, and the expected values count from the
        // centre: -30 at sensitivity 2 takes y from 400 to 340.
        Centre();
        auto* scroll = MakeScroll();
        scroll->SetScrollSensitivity(c.sensitivity);
        Step();
        DragTo(*scroll, {300.0f, 300.0f}, {300.0f, 300.0f + c.pointerMove});
        EXPECT_NEAR(content->anchoredPosition().y, 400.0f + c.contentMove, 1e-3f);
        EXPECT_NEAR(content->anchoredPosition().x, -400.0f, 1e-3f);
        EndDrag(*scroll, {300.0f, 300.0f + c.pointerMove});
        // Left alive, this view would go on handling the same content as the next case's view.
        Drop(scroll);
    }
}

TEST_F(CustomScrollRectTest, DraggingPastTheEndRubberBandsAndSpringsBackWithTheElasticity) {
    // The content's top sits at the view's top: pulling it down 100 goes 100 past its end.
    struct Case {
        float elasticity;
        float leftAfterSmoothTime; // share of the stretch left after `elasticity` seconds (critically damped)
    };
    // A critically damped spring has (1 + 2) * e^-2 = 0.406 of its stretch left after one smooth
    // time, whatever that time is, so both rows expect the same share at different moments.
    const Case cases[] = {{0.1f, 0.406f}, {0.2f, 0.406f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.elasticity);
        content->SetAnchoredPosition({});
        auto* scroll = MakeScroll();
        scroll->SetElasticity(c.elasticity);
        Step();
        DragTo(*scroll, {300.0f, 400.0f}, {300.0f, 300.0f});
        // The further the pull, the less each unit adds, and the stretch stays below the view's
        // size. For 100 units: 100 * 0.55 / 400 + 1 = 1.1375, and (1 - 1 / 1.1375) * 400 = 48.35.
        const float stretched = (1.0f - 1.0f / (100.0f * 0.55f / VIEW + 1.0f)) * VIEW;
        EXPECT_NEAR(stretched, 48.4f, 0.05f);
        EXPECT_NEAR(content->anchoredPosition().y, -stretched, 1e-3f);
        EndDrag(*scroll, {300.0f, 300.0f});
        // The drag may have left a velocity behind, and the 0.406 share holds only for a spring
        // that starts at rest.
        scroll->StopMovement();
        Run(c.elasticity, 0.01f);
        // About 48.35 * 0.406 = 19.6 units are left; the margin of 2 covers the error of stepping
        // in frames of 0.01 s.
        EXPECT_NEAR(content->anchoredPosition().y, -stretched * c.leftAfterSmoothTime, 2.0f);
        // The tail crawls: speeds under 1 unit/s are dropped each frame.
        Run(1.0f, 0.01f);
        EXPECT_NEAR(content->anchoredPosition().y, 0.0f, 0.1f);
        EXPECT_EQ(scroll->velocity(), Vector2{});
        Drop(scroll);
    }
}

TEST_F(CustomScrollRectTest, ClampedAndUnrestrictedDragsPastTheEnd) {
    struct Case {
        CustomScrollRect::MovementType type;
        float expectedY;
    };
    // The same pull of 100 past the top without a rubber band: Clamped holds the content at its
    // end, Unrestricted lets it follow the pointer in full.
    const Case cases[] = {{CustomScrollRect::MovementType::Clamped, 0.0f}, {CustomScrollRect::MovementType::Unrestricted, -100.0f}};
    for (const Case& c : cases) {
        content->SetAnchoredPosition({});
        auto* scroll = MakeScroll();
        scroll->SetMovementType(c.type);
        Step();
        DragTo(*scroll, {300.0f, 400.0f}, {300.0f, 300.0f});
        EXPECT_NEAR(content->anchoredPosition().y, c.expectedY, 1e-3f);
        EndDrag(*scroll, {300.0f, 300.0f});
        Drop(scroll);
    }
}

TEST_F(CustomScrollRectTest, InertiaDecaysByTheDecelerationRatePerSecondAndStopsBelowOneUnit) {
    struct Case {
        float rate;
        float startSpeed;
        float seconds;
        float speed;     // expected after `seconds`
        float travelled; // expected distance
    };
    // Speed after t seconds is start * rate^t: 500 at 0.135 gives 67.5 after one second and 9.11
    // after two. The distance is the lost speed divided by -ln(rate), so (500 - 67.5) / 2.0025 =
    // 216. In the last row the glide ends once 5 has fallen to 1, after (5 - 1) / 2.0025 = 2
    // units.
    const Case cases[] = {
        {0.135f, 500.0f, 1.0f, 67.5f, 216.0f},
        {0.135f, 500.0f, 2.0f, 9.11f, 245.2f},
        {0.5f, 200.0f, 1.0f, 100.0f, 144.3f},
        {0.135f, 5.0f, 1.0f, 0.0f, 2.0f}, // falls under 1 unit/s after about 0.8 s
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rate << " " << c.startSpeed << " " << c.seconds);
        // With 3000 units of content the far end lies at 2600 and the longest glide stops near
        // 345, so no spring at an end mixes into the decay.
        content->SetSizeDelta({VIEW, 3000.0f});
        content->SetAnchoredPosition({0.0f, 100.0f});
        auto* scroll = MakeScroll();
        scroll->SetDecelerationRate(c.rate);
        Step();
        scroll->SetVelocity({0.0f, c.startSpeed});
        Run(c.seconds, 0.01f);
        // The constant part of the tolerance is there for the row that expects a speed of 0, where
        // the relative part vanishes.
        EXPECT_NEAR(scroll->velocity().y, c.speed, c.speed * 0.01f + 0.01f);
        EXPECT_NEAR(content->anchoredPosition().y - 100.0f, c.travelled, c.travelled * 0.02f + 0.1f);
        Drop(scroll);
    }
}

TEST_F(CustomScrollRectTest, AFlungDragGlidesOnWithInertiaAndStopsAtOnceWithout) {
    for (const bool inertia : {true, false}) {
        SCOPED_TRACE(inertia);
        content->SetSizeDelta({VIEW, 3000.0f});
        content->SetAnchoredPosition({0.0f, 100.0f});
        auto* scroll = MakeScroll();
        scroll->SetInertia(inertia);
        Step();
        engine::PointerEventData data = Pointer(300.0f, 200.0f);
        scroll->OnInitializePotentialDrag(data);
        scroll->OnBeginDrag(data);
        // Twenty moves of 10 units take the content from 100 to 300. A frame runs after each move,
        // because a speed needs time to pass between positions.
        for (int i = 1; i <= 20; ++i) {
            data.position = {300.0f, 200.0f + 10.0f * static_cast<float>(i)};
            scroll->OnDrag(data);
            engine::FrameLoop::Step(0.02f); // 500 units per second
        }
        scroll->OnEndDrag(data);
        const float released = content->anchoredPosition().y;
        EXPECT_NEAR(released, 300.0f, 1e-3f);
        Run(0.2f);
        if (inertia) {
            // Without decay, 500 units per second would cover 100 units in 0.2 s; 50 leaves room
            // for the slowing and still rules out a stop at release.
            EXPECT_GT(content->anchoredPosition().y, released + 50.0f);
        } else {
            EXPECT_FLOAT_EQ(content->anchoredPosition().y, released);
            EXPECT_EQ(scroll->velocity(), Vector2{});
        }
        Drop(scroll);
    }
}

TEST_F(CustomScrollRectTest, TheWheelTakesTheLargerDeltaOnASingleAxisList) {
    struct Case {
        bool horizontal;
        bool vertical;
        Vector2 wheel;
        float sensitivity;
        Vector2 move;
    };
    // The wheel's y is negated and its x is taken as it is. With one axis on, the larger delta
    // drives it: {30, 10} moves a vertical list by +30, while {5, 10} at sensitivity 2 gives -10 *
    // 2 = -20. With both axes on, each delta stays on its own axis.
    const Case cases[] = {
        {false, true, {0.0f, 10.0f}, 1.0f, {0.0f, -10.0f}},
        {false, true, {30.0f, 10.0f}, 1.0f, {0.0f, 30.0f}},
        {false, true, {5.0f, 10.0f}, 2.0f, {0.0f, -20.0f}},
        {true, false, {0.0f, 10.0f}, 1.0f, {-10.0f, 0.0f}},
        {true, false, {30.0f, 10.0f}, 1.0f, {30.0f, 0.0f}},
        {true, true, {30.0f, 10.0f}, 1.0f, {30.0f, -10.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.wheel.x << "," << c.wheel.y << " h" << c.horizontal << " v" << c.vertical);
        Centre();
        auto* scroll = MakeScroll();
        scroll->SetHorizontal(c.horizontal);
        scroll->SetVertical(c.vertical);
        scroll->SetScrollSensitivity(c.sensitivity);
        Step();
        engine::PointerEventData data = Pointer(300.0f, 300.0f);
        data.scrollDelta = c.wheel;
        scroll->OnScroll(data);
        EXPECT_NEAR(content->anchoredPosition().x, -400.0f + c.move.x, 1e-3f);
        EXPECT_NEAR(content->anchoredPosition().y, 400.0f + c.move.y, 1e-3f);
        Drop(scroll);
    }
}

TEST_F(CustomScrollRectTest, AClampedWheelStopsAtTheEnd) {
    auto* scroll = MakeScroll();
    scroll->SetMovementType(CustomScrollRect::MovementType::Clamped);
    Step();
    engine::PointerEventData data = Pointer(300.0f, 300.0f);
    data.scrollDelta = {0.0f, 10.0f}; // upwards: the content would go down past its top
    scroll->OnScroll(data);
    EXPECT_NEAR(content->anchoredPosition().y, 0.0f, 1e-3f);
    // The first step was cut off at 0 instead of reaching -10. This one must move the full 10,
    // which shows that the part cut off is not stored up.
    data.scrollDelta = {0.0f, -10.0f};
    scroll->OnScroll(data);
    EXPECT_NEAR(content->anchoredPosition().y, 10.0f, 1e-3f);
}

TEST_F(CustomScrollRectTest, SwitchingHorizontalOffMidDragFreezesXWhileYFollows) {
    Centre();
    auto* scroll = MakeScroll();
    Step();
    engine::PointerEventData data = Pointer(300.0f, 300.0f);
    scroll->OnBeginDrag(data);
    data.position = {320.0f, 310.0f};
    scroll->OnDrag(data);
    EXPECT_NEAR(content->anchoredPosition().x, -380.0f, 1e-3f);
    scroll->SetHorizontal(false);
    // Positions count from the start of the drag, so y goes to 400 + 40 = 440. X would reach -340
    // if it still followed; it has to keep the -380 it had at the switch and not jump back to -400
    // either.
    data.position = {360.0f, 340.0f};
    scroll->OnDrag(data);
    EXPECT_NEAR(content->anchoredPosition().x, -380.0f, 1e-3f);
    EXPECT_NEAR(content->anchoredPosition().y, 440.0f, 1e-3f);
}

TEST_F(CustomScrollRectTest, OnlyThePrimaryButtonDragsAndAViewWithoutContentIgnoresInput) {
    Centre();
    auto* scroll = MakeScroll();
    Step();
    engine::PointerEventData right = Pointer(300.0f, 300.0f, engine::PointerButton::Right);
    scroll->OnBeginDrag(right);
    right.position = {300.0f, 350.0f};
    scroll->OnDrag(right);
    EXPECT_NEAR(content->anchoredPosition().y, 400.0f, 1e-3f);

    // The fixture still holds the detached content, which is how the test sees that the drag, the
    // wheel and the frame left it at 400.
    scroll->SetContent(nullptr);
    DragTo(*scroll, {300.0f, 300.0f}, {300.0f, 350.0f});
    engine::PointerEventData wheel = Pointer(300.0f, 300.0f);
    wheel.scrollDelta = {0.0f, 10.0f};
    scroll->OnScroll(wheel);
    Step();
    EXPECT_NEAR(content->anchoredPosition().y, 400.0f, 1e-3f);
    EXPECT_FALSE(scroll->IsActive());
}

TEST_F(CustomScrollRectTest, DisablingDuringADragLosesTheDragAndTheVelocity) {
    Centre();
    auto* scroll = MakeScroll();
    Step();
    DragTo(*scroll, {300.0f, 300.0f}, {300.0f, 350.0f});
    scroll->SetVelocity({0.0f, 300.0f});
    scroll->SetEnabled(false);
    EXPECT_EQ(scroll->velocity(), Vector2{});
    // Enabling does not take up the old drag: if it did, the pointer at 400 would be 100 from its
    // start and pull the content to 500 instead of leaving it at 450.
    scroll->SetEnabled(true);
    engine::PointerEventData data = Pointer(300.0f, 400.0f);
    scroll->OnDrag(data); // no drag in progress any more
    EXPECT_NEAR(content->anchoredPosition().y, 450.0f, 1e-3f);
}

TEST_F(CustomScrollRectTest, NormalisedPositionOfWideAndNarrowContent) {
    struct Case {
        float width;
        float x;
        float expected;
    };
    // Wide content reads -x / (1200 - 400), unclamped, so -1000 gives 1.25. Content no wider than
    // the view has no travel to divide by, and the reading is 1 when it lies left of its start,
    // else 0. The width of 400 tests the border, where the travel is exactly 0.
    const Case cases[] = {
        {1200.0f, 0.0f, 0.0f},  {1200.0f, -400.0f, 0.5f}, {1200.0f, -800.0f, 1.0f}, {1200.0f, -1000.0f, 1.25f},
        {300.0f, 0.0f, 0.0f},   {300.0f, 10.0f, 0.0f},    {300.0f, -10.0f, 1.0f},   {400.0f, -10.0f, 1.0f},
    };
    auto* scroll = MakeScroll();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " at " << c.x);
        content->SetSizeDelta({c.width, 1200.0f});
        content->SetAnchoredPosition({c.x, 0.0f});
        // No frame runs between placing and reading, so the getter has to measure the content as
        // it is now.
        EXPECT_NEAR(scroll->horizontalNormalizedPosition(), c.expected, 1e-4f);
    }
}

TEST_F(CustomScrollRectTest, SettingTheNormalisedPositionPlacesTheContentUnclampedAndIgnoresTinyChanges) {
    content->SetSizeDelta({1200.0f, 1200.0f});
    auto* scroll = MakeScroll();
    Step();
    struct Case {
        float value;
        float x;
    };
    // A value lands at -value * 800, also outside 0 to 1: 1.5 gives -1200. The row for 0 has to
    // stay last, since the checks after the table start from x = 0.
    const Case cases[] = {{0.25f, -200.0f}, {1.0f, -800.0f}, {1.5f, -1200.0f}, {-0.5f, 400.0f}, {0.0f, 0.0f}};
    for (const Case& c : cases) {
        scroll->SetHorizontalNormalizedPosition(c.value);
        EXPECT_NEAR(content->anchoredPosition().x, c.x, 1e-3f) << c.value;
    }
    scroll->SetVelocity({50.0f, 50.0f});
    scroll->SetHorizontalNormalizedPosition(0.00001f); // 0.008 units: not applied
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, 0.0f);
    EXPECT_EQ(scroll->velocity(), (Vector2{50.0f, 50.0f}));
    scroll->SetVerticalNormalizedPosition(0.0f); // the bottom end: y = 800
    EXPECT_NEAR(content->anchoredPosition().y, 800.0f, 1e-3f);
    // A position that is applied stops the velocity on its own axis only; the tiny change above
    // left both running.
    EXPECT_EQ(scroll->velocity(), (Vector2{50.0f, 0.0f}));
}

TEST_F(CustomScrollRectTest, ValueChangedIsRaisedWhenTheContentMovesAndNotWhileItRests) {
    auto* scroll = MakeScroll();
    std::vector<Vector2> reports;
    scroll->onValueChanged().Subscribe([&reports](Vector2 v) { reports.push_back(v); });
    Step(3);
    // Reports of the starting position are thrown away, so that only the resting frames are
    // counted.
    reports.clear();
    Step(5);
    EXPECT_TRUE(reports.empty());
    content->SetAnchoredPosition({0.0f, 400.0f});
    Step(3);
    // Three frames but one report, raised for the change and not for each frame after it. The
    // value is 1 - 400 / 800 = 0.5.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NEAR(reports[0].y, 0.5f, 1e-4f);
}

TEST_F(CustomScrollRectTest, ScrollbarsFollowTheContentAndDriveIt) {
    content->SetSizeDelta({800.0f, 1600.0f});
    auto* hBar = Make<engine::Scrollbar>("HBar", view);
    auto* vBar = Make<engine::Scrollbar>("VBar", view);
    vBar->SetDirection(engine::Scrollbar::Direction::BottomToTop);
    auto* scroll = MakeScroll();
    scroll->SetHorizontalScrollbar(hBar);
    scroll->SetVerticalScrollbar(vBar);
    Step(2);
    // A handle shows the visible share, 400 / 800 across and 400 / 1600 down. The travel is 400
    // and 1200, so {-200, 600} below is halfway on both axes.
    EXPECT_NEAR(hBar->size(), 0.5f, 1e-4f);
    EXPECT_NEAR(vBar->size(), 0.25f, 1e-4f);
    EXPECT_NEAR(hBar->value(), 0.0f, 1e-4f);
    EXPECT_NEAR(vBar->value(), 1.0f, 1e-4f);

    content->SetAnchoredPosition({-200.0f, 600.0f});
    Step();
    EXPECT_NEAR(hBar->value(), 0.5f, 1e-4f);
    EXPECT_NEAR(vBar->value(), 0.5f, 1e-4f);

    // A bar moves the content at once, with no frame in between: 1 is the right end, 0 the bottom
    // end.
    hBar->SetValue(1.0f);
    vBar->SetValue(0.0f);
    EXPECT_NEAR(content->anchoredPosition().x, -400.0f, 1e-3f);
    EXPECT_NEAR(content->anchoredPosition().y, 1200.0f, 1e-3f);

    // A disabled view stops listening.
    scroll->SetEnabled(false);
    hBar->SetValue(0.0f);
    EXPECT_NEAR(content->anchoredPosition().x, -400.0f, 1e-3f);
}

TEST_F(CustomScrollRectTest, AnElasticOvershootShrinksTheScrollbarHandle) {
    auto* vBar = Make<engine::Scrollbar>("VBar", view);
    auto* scroll = MakeScroll();
    scroll->SetVerticalScrollbar(vBar);
    Step();
    DragTo(*scroll, {300.0f, 400.0f}, {300.0f, 300.0f});
    // The pointer is not released, so the stretch lasts through the frame that updates the bar.
    // The overshoot comes off the visible part: (400 - 48.35) / 1200 = 0.293 instead of 0.333 at
    // rest.
    Step();
    const float stretched = -content->anchoredPosition().y;
    EXPECT_GT(stretched, 40.0f);
    EXPECT_NEAR(vBar->size(), (VIEW - stretched) / 1200.0f, 1e-3f);
}

TEST_F(CustomScrollRectTest, ScrollbarVisibilityFollowsTheAxisOrTheNeedToScroll) {
    struct Case {
        CustomScrollRect::ScrollbarVisibility visibility;
        bool axisEnabled;
        float contentHeight;
        bool shown;
    };
    using V = CustomScrollRect::ScrollbarVisibility;
    // Permanent follows the axis switch and ignores the height; AutoHide follows the height and
    // ignores the switch. The rows at 400.005 and 400.05 bracket the tolerance that keeps a
    // rounding error from bringing up the bar.
    const Case cases[] = {
        {V::Permanent, true, 200.0f, true},   {V::Permanent, false, 1200.0f, false}, {V::AutoHide, true, 200.0f, false},
        {V::AutoHide, true, 1200.0f, true},   {V::AutoHide, true, 400.005f, false},  {V::AutoHide, true, 400.05f, true},
        {V::AutoHide, false, 1200.0f, true},  {V::AutoHideAndExpandViewport, true, 300.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.visibility) << " axis " << c.axisEnabled << " h " << c.contentHeight);
        content->SetSizeDelta({VIEW, c.contentHeight});
        auto* bar = Make<engine::Scrollbar>("VBar", view);
        auto* scroll = MakeScroll();
        scroll->SetVertical(c.axisEnabled);
        scroll->SetVerticalScrollbar(bar);
        scroll->SetVerticalScrollbarVisibility(c.visibility);
        Step(2);
        EXPECT_EQ(bar->gameObject()->activeSelf(), c.shown);
        Drop(scroll);
        Drop(bar->gameObject());
    }
}

TEST_F(CustomScrollRectTest, AnExpandingScrollbarGivesItsRoomToTheViewportWhenHidden) {
    // Viewport and scrollbar are direct children of the scroll view; the bar is 20 wide with 5 of spacing.
    auto* viewport = MakeRect("Viewport", view);
    // Stretched over the view, the viewport has a size delta of 0, so the delta reads directly as
    // the room given away: 20 for the bar and 5 of spacing make -25.
    viewport->Stretch();
    content->SetParent(viewport, false);
    content->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    content->SetAnchoredPosition({});
    auto* bar = Make<engine::Scrollbar>("VBar", view);
    bar->rectTransform()->SetAnchors({1.0f, 0.0f}, {1.0f, 1.0f});
    bar->rectTransform()->SetPivot({1.0f, 1.0f});
    bar->rectTransform()->SetSizeDelta({20.0f, 0.0f});
    auto* scroll = MakeScroll();
    scroll->SetViewport(viewport);
    scroll->SetVerticalScrollbar(bar);
    scroll->SetVerticalScrollbarVisibility(CustomScrollRect::ScrollbarVisibility::AutoHideAndExpandViewport);
    scroll->SetVerticalScrollbarSpacing(5.0f);
    Step(2);
    EXPECT_FLOAT_EQ(viewport->sizeDelta().x, -25.0f);
    EXPECT_FLOAT_EQ(viewport->rect().width, VIEW - 25.0f);
    EXPECT_TRUE(bar->gameObject()->activeSelf());

    content->SetSizeDelta({300.0f, 300.0f});
    // Asks for a layout pass after the resize. With 300 units of content in 400 the bar hides and
    // the viewport takes its 25 units back.
    engine::LayoutRebuilder::MarkLayoutForRebuild(view);
    Step(2);
    EXPECT_FLOAT_EQ(viewport->sizeDelta().x, 0.0f);
    EXPECT_FALSE(bar->gameObject()->activeSelf());
}

TEST_F(CustomScrollRectTest, RestingAndSpringingFramesAllocateNothing) {
    auto* bar = Make<engine::Scrollbar>("VBar", view);
    auto* scroll = MakeScroll();
    scroll->SetVerticalScrollbar(bar);
    scroll->onValueChanged().Subscribe([](Vector2) {});
    // Warm-up frames, so that one-time allocations fall before the counters start.
    Step(3);
    {
        testsupport::AllocationCounter resting;
        Step(10);
        EXPECT_EQ(resting.Count(), 0u);
    }
    // 80 units past the top end, so the frames measured next are springing ones. The last check
    // proves that the content moved, since a spring that never started would allocate nothing
    // either.
    content->SetAnchoredPosition({0.0f, -80.0f});
    {
        testsupport::AllocationCounter springing;
        Step(10);
        EXPECT_EQ(springing.Count(), 0u);
    }
    EXPECT_GT(content->anchoredPosition().y, -80.0f);
}

} // namespace
