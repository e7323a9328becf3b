/*
 * Pins down how the two virtual devices turn pointer input and stick directions into control
 * values. A press or touch opens a swipe, and its release compares the end with the start and
 * writes a one-axis result of 127 or -127, or zero. Stick directions take another way:
 * JoyStickHandler passes them to the mobile device, which stores them as bytes at once, while the
 * controls show them after the next frame. The last test checks that repeated start-up leaves one
 * device of each kind.
 */
#include "game/CustomInputSystem/InputGameFixture.h"

#include "game/CustomInputSystem/VirtualDevices/JoyStickHandler.h"

#include "engine/input/InputSystem.h"

#include <vector>

using engine::Vector2;
using game::JoyStickHandler;
using game::MobileVirtualDevice;

namespace {

// Adds nothing to the fixture; the name groups these tests.
class VirtualDevicesTest : public InputGameFixture {};

TEST_F(VirtualDevicesTest, SwipeNeedsTwentyFivePixelsAndFollowsTheLongerAxisWithTiesVertical) {
    struct Case {
        Vector2 offset;
        Vector2 swipe;
    };
    // The distance counts, not the single axis: (20, 20) has neither side at 25 but is about 28.3
    // long, so it is a swipe. With equal sides the vertical axis wins and its sign gives the
    // direction, as in (-20, -20) to (0, -127). Exactly 25 is enough.
    const Case cases[] = {
        {{24, 0}, {0, 0}},      {{25, 0}, {127, 0}},    {{-30, 5}, {-127, 0}},  {{3, 40}, {0, 127}},
        {{0, -25}, {0, -127}},  {{20, 20}, {0, 127}},   {{-20, -20}, {0, -127}}, {{-20, 20}, {0, 127}},
    };
    for (const Case& c : cases) {
        MouseSwipe({25, 25}, {25, 125}); // leaves (0, 127) for the next release to clear
        const Vector2 from{300, 200};
        MouseSwipe(from, from + c.offset);
        // A swipe that is too short is expected to write zero, not to leave the value of the one
        // before it.
        EXPECT_EQ(Read(mouseVirtual, "swipe"), c.swipe) << c.offset.x << ", " << c.offset.y;
        EXPECT_FALSE(mouseVirtual->IsSwiping());
    }
}

TEST_F(VirtualDevicesTest, SwipeStaysUntilTheNextRelease) {
    MouseSwipe({0, 0}, {0, 100});
    // Frames without pointer input do not reset the value, so a reader that wants one reaction per
    // swipe has to react to the change.
    Frame();
    Frame();
    EXPECT_EQ(Read(mouseVirtual, "swipe"), (Vector2{0, 127}));
    engine::PointerPolling::QueueMouseButton(0, true);
    Frame();
    EXPECT_EQ(Read(mouseVirtual, "swipe"), (Vector2{0, 127})) << "a press alone keeps it";
}

TEST_F(VirtualDevicesTest, StickDirectionsBecomeBytesRoundedHalfToEven) {
    struct Case {
        Vector2 direction;
        int x;
        int y;
    };
    // The mapping is (v + 1) * 0.5 * 255: 0.5 gives 191.25 and so 191, -0.5 gives 63.75 and so 64.
    // The short direction would give 134 by this formula, so the 127 shows that it is treated as
    // rest.
    const Case cases[] = {
        {{0.05f, 0.05f}, 127, 127}, // squared length 0.005: the rest position
        {{0, 1}, 128, 255},         // (0 + 1) * 0.5 * 255 = 127.5 rounds to 128
        {{-1, -1}, 0, 0},
        {{1, 0}, 255, 128},
        {{0.5f, -0.5f}, 191, 64},
        {{2, -3}, 255, 0}, // beyond the range: capped
    };
    // No frame runs in this loop: the state has to change within RaiseAction itself.
    for (const Case& c : cases) {
        JoyStickHandler::RaiseAction(c.direction);
        EXPECT_EQ(MobileVirtualDevice::state().x, c.x) << c.direction.x;
        EXPECT_EQ(MobileVirtualDevice::state().y, c.y) << c.direction.y;
    }
}

TEST_F(VirtualDevicesTest, StickBytesReadAsTwoBOver255MinusOne) {
    // The untouched stick holds 127 on both axes, and 2 * 127 / 255 - 1 = -1/255.
    Frame();
    const Vector2 neutral = Read(mobile, "stick");
    EXPECT_NEAR(neutral.x, -1.0f / 255.0f, 1e-6f);
    EXPECT_NEAR(neutral.y, -1.0f / 255.0f, 1e-6f);
    JoyStickHandler::RaiseAction({-1, 1});
    Frame();
    // Only the ends of the range come back exactly: byte 0 reads -1 and byte 255 reads 1. The
    // device's own control is not inverted.
    EXPECT_EQ(Read(mobile, "stick"), (Vector2{-1, 1}));
    // Each direction control reads its half of the axis as a positive amount, and the opposite
    // half stays at 0 instead of going negative.
    EXPECT_FLOAT_EQ(mobile->GetControl("stick/left")->ReadValue().x, 1.0f);
    EXPECT_FLOAT_EQ(mobile->GetControl("stick/up")->ReadValue().x, 1.0f);
    EXPECT_FLOAT_EQ(mobile->GetControl("stick/right")->ReadValue().x, 0.0f);
    EXPECT_FLOAT_EQ(mobile->GetControl("stick/down")->ReadValue().x, 0.0f);
}

TEST_F(VirtualDevicesTest, TouchSwipesOnTheMobileDeviceUntilTheStickMoves) {
    // Gives the mouse device a value of its own, opposite to the coming touch swipe, so that any
    // interference would show.
    MouseSwipe({0, 0}, {100, 0}); // the mouse device's last swipe: (127, 0)
    engine::PointerPolling::QueueTouch(1, engine::TouchPhase::Began, {100, 100});
    Frame();
    engine::PointerPolling::QueueTouch(1, engine::TouchPhase::Ended, {40, 100});
    Frame();
    EXPECT_EQ(Read(mobile, "swipe"), (Vector2{-127, 0}));
    EXPECT_EQ(Read(mouseVirtual, "swipe"), (Vector2{127, 0})) << "the touch drove the simulated mouse, which is ignored";
    // Even a rest direction clears the swipe, because every raised direction writes the device's
    // whole state anew.
    JoyStickHandler::RaiseAction({0, 0});
    Frame();
    EXPECT_EQ(Read(mobile, "swipe"), Vector2{});
}

TEST_F(VirtualDevicesTest, MouseDeviceIgnoresTheMouseWhileATouchIsOnTheScreen) {
    // Leaves (-127, 0) as a marker: a release that was taken into account would turn it into (0,
    // 127).
    MouseSwipe({0, 0}, {-100, 0});
    // The touch is never ended, so it is still on the screen during the mouse swipe below.
    engine::PointerPolling::QueueTouch(1, engine::TouchPhase::Began, {500, 500});
    engine::PointerPolling::QueueMousePosition({0, 0});
    engine::PointerPolling::QueueMouseButton(1, true); // any mouse activity
    Frame();
    MouseSwipe({0, 0}, {0, 300});
    EXPECT_EQ(Read(mouseVirtual, "swipe"), (Vector2{-127, 0})) << "neither cleared nor replaced";
}

TEST_F(VirtualDevicesTest, CanceledTouchLeavesTheSwipeOpenAndTheNextTouchRestartsIt) {
    engine::PointerPolling::QueueTouch(1, engine::TouchPhase::Began, {100, 100});
    Frame();
    // 300 pixels from the start would be a clear swipe if a cancel were handled like a release.
    engine::PointerPolling::QueueTouch(1, engine::TouchPhase::Canceled, {400, 100});
    Frame();
    EXPECT_TRUE(mobile->IsSwiping());
    EXPECT_EQ(Read(mobile, "swipe"), Vector2{});
    // The new touch has another id and must set a new start. Measured from the old start at (100,
    // 100), its end at (400, 380) would count as a swipe.
    engine::PointerPolling::QueueTouch(2, engine::TouchPhase::Began, {400, 400});
    Frame();
    engine::PointerPolling::QueueTouch(2, engine::TouchPhase::Ended, {400, 380});
    Frame();
    EXPECT_EQ(Read(mobile, "swipe"), Vector2{}) << "20 pixels from the new start: no swipe";
    EXPECT_FALSE(mobile->IsSwiping());
}

TEST_F(VirtualDevicesTest, RunningTheStartUpAgainAddsNoSecondDeviceOrSubscription) {
    // The fixture has already run this once, so this is the second start-up.
    game::VirtualDevicesInitializer::Initialize();
    int mobiles = 0;
    int mice = 0;
    for (engine::InputDevice* device : engine::InputSystem::devices()) {
        // The comparison adds 1 for a match and 0 otherwise.
        mobiles += device->layout() == "MobileVirtualDevice";
        mice += device->layout() == "MouseVirtualDevice";
    }
    EXPECT_EQ(mobiles, 1);
    EXPECT_EQ(mice, 1);
    // A second subscription would handle each stick direction twice.
    EXPECT_EQ(JoyStickHandler::OnMove.HandlerCount(), 1u);
    EXPECT_EQ(MobileVirtualDevice::current, mobile);
    EXPECT_EQ(mobile->description().product, "Sample Product");
    EXPECT_EQ(mouseVirtual->description().product, "Mouse Virtual Device");
    // Removing the device must clear the static pointer too, or it would go on pointing at a
    // device that is no longer registered.
    engine::InputSystem::RemoveDevice(mobile);
    EXPECT_EQ(MobileVirtualDevice::current, nullptr);
}

} // namespace
