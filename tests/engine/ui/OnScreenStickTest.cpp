/*
 * Drives the fixed, floating and dynamic sticks with simulated presses, moves and releases, and
 * checks the direction they report and where ring and knob end up. The fixture places the stick
 * area at a known spot on the screen, so pointer positions can be turned into directions by hand:
 * the offset from the ring's centre divided by its radius of 100. Moves within a test build on
 * each other, because the stick stays held from Press to Release. Further cases cover a dead zone,
 * a press outside, switching off while held, and parts that already exist.
 */
#include "EventFixture.h"

#include "engine/ui/OnScreenStick.h"

namespace {

using engine::Vector2;

// A 300 x 300 stick area with its lower-left corner at (100, 100) and a ring of radius 100 in its
// middle: the ring's centre rests at screen (250, 250).
class OnScreenStickTest : public uitest::EventFixture {
protected:
    template <typename TStick>
    TStick* MakeStick() {
        engine::RectTransform* area = MakeRect("Stick", canvas->rectTransform());
        Place(area, 100, 100, 300, 300);
        auto* stick = area->gameObject()->AddComponent<TStick>();
        // The sizes are diameters, so 200 gives the ring its radius of 100. No sprites are needed,
        // as nothing is drawn.
        stick->BuildParts(nullptr, nullptr, 200, 80);
        Step();
        return stick;
    }

    static Vector2 Centre(const engine::RectTransform* rect) {
        const auto corners = rect->GetWorldCorners();
        // Corners 0 and 2 lie diagonally opposite, so their midpoint is the centre whatever the
        // pivot is.
        return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    }

    static void ExpectNear(const Vector2& actual, const Vector2& expected, const std::string& what) {
        EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
        EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    }
};

struct Case {
    const char* what;
    Vector2 pointer;
    Vector2 direction;
    Vector2 ringCentre;
};

TEST_F(OnScreenStickTest, FixedStickSteersAroundItsRingAndClampsToOne) {
    auto* stick = MakeStick<engine::FixedOnScreenStick>();
    EXPECT_TRUE(stick->ring()->gameObject()->activeSelf()) << "a fixed ring shows at rest";
    Press(250, 250);
    EXPECT_TRUE(stick->IsHeld());
    ExpectNear(stick->Direction(), {0, 0}, "pressed on the centre");
    // Offsets are taken from (250, 250). The diagonal (60, 80) has length 100 and lands exactly on
    // the radius, giving (0.6, 0.8). The last offset (-100, -100) is 141.4 long, so it is scaled
    // down to unit length, 0.70711 on each axis, instead of being clamped per axis.
    const Case steps[] = {
        {"half a radius right", {300, 250}, {0.5f, 0}, {250, 250}},
        {"past the edge: clamped", {450, 250}, {1, 0}, {250, 250}},
        {"diagonal inside", {310, 330}, {0.6f, 0.8f}, {250, 250}},
        {"far down-left: unit length", {150, 150}, {-0.70711f, -0.70711f}, {250, 250}},
    };
    for (const Case& s : steps) {
        MoveTo(s.pointer.x, s.pointer.y);
        ExpectNear(stick->Direction(), s.direction, s.what);
        ExpectNear(Centre(stick->ring()), s.ringCentre, s.what);
    }
    // The knob's centre is moved by the direction times the ring's radius, so at full push it lies
    // on the edge and half of the knob sticks out.
    ExpectNear(Centre(stick->knob()), {250 - 70.711f, 250 - 70.711f}, "the knob sits on the ring's edge");
    Release(150, 150);
    EXPECT_FALSE(stick->IsHeld());
    ExpectNear(stick->Direction(), {0, 0}, "released");
    ExpectNear(Centre(stick->knob()), {250, 250}, "the knob is back in the middle");
}

TEST_F(OnScreenStickTest, FloatingRingAppearsUnderThePressAndStaysThere) {
    auto* stick = MakeStick<engine::FloatingOnScreenStick>();
    EXPECT_FALSE(stick->ring()->gameObject()->activeSelf()) << "hidden at rest";
    Press(150, 180);
    EXPECT_TRUE(stick->ring()->gameObject()->activeSelf());
    ExpectNear(Centre(stick->ring()), {150, 180}, "centred under the press");
    ExpectNear(stick->Direction(), {0, 0}, "pressed");
    // Directions are measured from the press point, not from the middle of the area: 230 - 180 =
    // 50 gives 0.5.
    const Case steps[] = {
        {"half up", {150, 230}, {0, 0.5f}, {150, 180}},
        {"far up: clamped, the ring stays", {150, 400}, {0, 1}, {150, 180}},
        {"back to the press point", {150, 180}, {0, 0}, {150, 180}},
    };
    for (const Case& s : steps) {
        MoveTo(s.pointer.x, s.pointer.y);
        ExpectNear(stick->Direction(), s.direction, s.what);
        ExpectNear(Centre(stick->ring()), s.ringCentre, s.what);
    }
    // The last step ended at rest, so the stick is pushed once more to give the release a
    // direction to reset.
    MoveTo(200, 180);
    Release(200, 180);
    ExpectNear(stick->Direction(), {0, 0}, "released");
    EXPECT_FALSE(stick->ring()->gameObject()->activeSelf()) << "hidden again";
    // The ring is moved back even though it is hidden, so its position can still be checked.
    ExpectNear(Centre(stick->ring()), {250, 250}, "back at its resting place");
}

TEST_F(OnScreenStickTest, DynamicRingFollowsTheFingerBeyondItsRadius) {
    auto* stick = MakeStick<engine::DynamicOnScreenStick>();
    Press(150, 180);
    ExpectNear(Centre(stick->ring()), {150, 180}, "centred under the press");
    // The order matters, since each step starts from where the ring was left. A pointer at y = 300
    // is 120 above 180, 20 beyond the radius, so the ring moves up to 200. Later x = 390 is 240
    // right of 150, and the ring follows by 140 to 290.
    const Case steps[] = {
        {"inside the radius: the ring stays", {150, 260}, {0, 0.8f}, {150, 180}},
        {"120 past the centre: pulled 20 up", {150, 300}, {0, 1}, {150, 200}},
        {"back where the ring now is", {150, 200}, {0, 0}, {150, 200}},
        {"right past the radius", {390, 200}, {1, 0}, {290, 200}},
    };
    for (const Case& s : steps) {
        MoveTo(s.pointer.x, s.pointer.y);
        ExpectNear(stick->Direction(), s.direction, s.what);
        ExpectNear(Centre(stick->ring()), s.ringCentre, s.what);
    }
    Release(390, 200);
    ExpectNear(stick->Direction(), {0, 0}, "released");
    ExpectNear(Centre(stick->ring()), {250, 250}, "back at its resting place");
}

TEST_F(OnScreenStickTest, PressOutsideTheAreaDoesNotSteer) {
    auto* stick = MakeStick<engine::FloatingOnScreenStick>();
    // The area ends at 400 in both directions, so the press misses it, and the move that follows
    // must not start a drag either.
    Press(600, 500);
    MoveTo(650, 500);
    EXPECT_FALSE(stick->IsHeld());
    ExpectNear(stick->Direction(), {0, 0}, "outside");
    EXPECT_FALSE(stick->ring()->gameObject()->activeSelf());
    Release(650, 500);
}

TEST_F(OnScreenStickTest, DeadZoneReadsAsRestButTheKnobStillMoves) {
    auto* stick = MakeStick<engine::FixedOnScreenStick>();
    stick->SetDeadZone(0.2f);
    Press(250, 250);
    MoveTo(265, 250);
    ExpectNear(stick->Direction(), {0, 0}, "0.15 is inside the dead zone");
    ExpectNear(Centre(stick->knob()), {265, 250}, "the knob follows");
    MoveTo(275, 250);
    // An offset of 25 is reported as 25 / 100 = 0.25. Stretching the range beyond the dead zone
    // would instead give (0.25 - 0.2) / 0.8 = 0.0625.
    ExpectNear(stick->Direction(), {0.25f, 0}, "0.25 is past it, unscaled");
    Release(275, 250);
}

TEST_F(OnScreenStickTest, SwitchingAHeldStickOffReleasesIt) {
    auto* stick = MakeStick<engine::FixedOnScreenStick>();
    Press(250, 250);
    MoveTo(350, 250);
    ExpectNear(stick->Direction(), {1, 0}, "pushed");
    // The pointer is still down at this point, so the stick has to let go by itself without a
    // release event.
    stick->SetEnabled(false);
    EXPECT_FALSE(stick->IsHeld());
    ExpectNear(stick->Direction(), {0, 0}, "switched off");
    ExpectNear(Centre(stick->knob()), {250, 250}, "knob back");
    // The simulated pointer still has to be lifted, now with the stick already switched off.
    Release(350, 250);
}

TEST_F(OnScreenStickTest, TakesNamedPartsMadeBeforeItWakes) {
    // As a template builds it: children first, the stick component last.
    engine::RectTransform* area = MakeRect("Stick", canvas->rectTransform());
    Place(area, 100, 100, 300, 300);
    area->gameObject()->AddComponent<engine::Image>();
    engine::RectTransform* ring = MakeRect("Ring", area);
    ring->SetSizeDelta({200, 200});
    // The knob is a child of the ring, not of the area, so it moves along with the ring.
    engine::RectTransform* knob = MakeRect("Knob", ring);
    auto* stick = area->gameObject()->AddComponent<engine::FixedOnScreenStick>();
    // Both parts are checked before any step, so they have to be found while the component is
    // being added.
    EXPECT_EQ(stick->ring(), ring);
    EXPECT_EQ(stick->knob(), knob);
    Step();
    Press(250, 250);
    MoveTo(250, 200);
    // The ring's radius comes from the size set above: 200 - 250 = -50, and -50 / 100 = -0.5.
    ExpectNear(stick->Direction(), {0, -0.5f}, "steers with the found parts");
    Release(250, 200);
}

} // namespace
