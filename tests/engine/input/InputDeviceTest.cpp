/*
 * Tests what lies beneath the actions: value processors, control paths, device state, polled
 * touches and the bridge from SDL events to devices. The first group adds devices and queues state
 * or touches directly; the second builds SDL_Event values by hand and passes them to a bridge that
 * was started without a window. In both, queued input becomes visible at the next Frame, so the
 * tests queue first, run a frame and then read.
 */
#include "InputTestFixture.h"

#include "engine/input/InputControlPath.h"
#include "engine/input/InputProcessor.h"
#include "engine/input/PointerPolling.h"
#include "engine/input/SdlInputBridge.h"

#include <SDL.h>

#include <vector>

using namespace engine;

namespace {

class InputDeviceTest : public InputTestFixture {};

TEST_F(InputDeviceTest, ProcessorsChangeValuesOfTheirShape) {
    struct Case {
        const char* processors;
        InputValue in;
        InputValue out;
    };
    // Names match without regard to case, and a processor for another shape leaves the value
    // alone, as invertVector2 does with the float 3. With zero=0.5, normalize measures from the
    // middle: 0.75 lies halfway between 0.5 and 1 and gives 0.5. Results beyond the range are
    // clamped, so 4 becomes 1. A zero vector stays zero instead of being divided by its length.
    // The chain takes (1, 1) to (2, 3) and then to (-2, -3).
    const Case cases[] = {
        {"invert", InputValue::FromFloat(0.25f), InputValue::FromFloat(-0.25f)},
        {"InvertVector2", InputValue::FromVector2({1, -2}), InputValue::FromVector2({-1, 2})},
        {"invertVector2(invertX=false)", InputValue::FromVector2({1, -2}), InputValue::FromVector2({1, 2})},
        {"invertVector2", InputValue::FromFloat(3), InputValue::FromFloat(3)},
        {"normalize(min=0,max=1,zero=0.5)", InputValue::FromFloat(0.75f), InputValue::FromFloat(0.5f)},
        {"normalize(min=0,max=10)", InputValue::FromFloat(2.5f), InputValue::FromFloat(0.25f)},
        {"normalize(min=0,max=1)", InputValue::FromFloat(4), InputValue::FromFloat(1)},
        {"normalizeVector2", InputValue::FromVector2({3, 4}), InputValue::FromVector2({0.6f, 0.8f})},
        {"normalizeVector2", InputValue::FromVector2({0, 0}), InputValue::FromVector2({0, 0})},
        {"scaleVector2(x=2,y=3);invertVector2", InputValue::FromVector2({1, 1}), InputValue::FromVector2({-2, -3})},
    };
    for (const Case& c : cases) {
        InputProcessorList list;
        std::string error;
        ASSERT_TRUE(InputProcessorList::Parse(c.processors, list, error)) << c.processors << ": " << error;
        InputValue value = c.in;
        list.Apply(value);
        EXPECT_NEAR(value.x, c.out.x, 1e-6f) << c.processors;
        EXPECT_NEAR(value.y, c.out.y, 1e-6f) << c.processors;
    }
    // An unknown processor, an unclosed parenthesis, an unknown parameter and a value that is no
    // number. Each must fail and also leave a message in error.
    for (const char* bad : {"wobble", "invert(", "invertVector2(invertW=true)", "normalize(min=x)"}) {
        InputProcessorList list;
        std::string error;
        EXPECT_FALSE(InputProcessorList::Parse(bad, list, error)) << bad;
        EXPECT_FALSE(error.empty());
    }
}

TEST_F(InputDeviceTest, PathsResolveByLayoutUsageWildcardAndDerivation) {
    InputDevice* keyboard = Add("Keyboard");
    InputDevice* gamepad = Add("Gamepad");
    InputDevice* touch = Add("Touchscreen");
    InputDevice* mouse = Add("Mouse");
    const std::vector<InputDevice*>& all = InputSystem::devices();
    // Starts from an empty list for each path, so the checks see exactly the controls that this
    // path matched, in the order they were found.
    const auto resolve = [&](const char* path) {
        std::vector<InputControl*> found;
        InputControlPath::Resolve(path, all, found);
        return found;
    };
    EXPECT_EQ(resolve("<Keyboard>/upArrow"), std::vector<InputControl*>{keyboard->GetControl("upArrow")});
    EXPECT_EQ(resolve("<gamepad>/DPAD/up"), std::vector<InputControl*>{gamepad->GetControl("dpad/up")});
    // One usage can match several controls of a device: the keyboard gives both enter keys. The
    // results follow the order in which the devices were added.
    EXPECT_EQ(resolve("*/{Submit}"),
              (std::vector<InputControl*>{keyboard->GetControl("enter"), keyboard->GetControl("numpadEnter"),
                                          gamepad->GetControl("buttonSouth")}));
    // The wildcard covers the ten touch slots, and each contributes its press control.
    EXPECT_EQ(resolve("<Touchscreen>/touch*/press").size(), 10u);
    // Touchscreen and Mouse both derive from the Pointer layout, so a path to the base finds the
    // two, with the touchscreen first because it was added first.
    EXPECT_EQ(resolve("<Pointer>/position"),
              (std::vector<InputControl*>{touch->GetControl("position"), mouse->GetControl("position")}));
    // Without angle brackets the first part is matched against the device's name and not its
    // layout.
    EXPECT_EQ(resolve("/Gamepad/leftStick/x"), std::vector<InputControl*>{gamepad->GetControl("leftStick/x")});
    // A path that matches nothing gives an empty list, whether the device or the control is
    // absent.
    EXPECT_TRUE(resolve("<XRController>/trigger").empty());
    EXPECT_TRUE(resolve("<Gamepad>/noSuchControl").empty());
    EXPECT_EQ(Add("Gamepad")->name(), "Gamepad2") << "a second device of a layout gets a number";
}

TEST_F(InputDeviceTest, StickChildrenSplitTheAxesIntoClampedDirections) {
    InputDevice* gamepad = Add("Gamepad");
    Set(gamepad, "leftStick", Vector2{-0.5f, 0.75f});
    Frame();
    const auto read = [&](const char* path) { return gamepad->GetControl(path)->ReadValue().x; };
    // Each direction is one half of an axis, clamped at zero: y = 0.75 gives up 0.75 and down 0,
    // while x = -0.5 gives left 0.5 and right 0.
    EXPECT_FLOAT_EQ(read("leftStick/up"), 0.75f);
    EXPECT_FLOAT_EQ(read("leftStick/down"), 0.0f);
    EXPECT_FLOAT_EQ(read("leftStick/left"), 0.5f);
    EXPECT_FLOAT_EQ(read("leftStick/right"), 0.0f);
    Set(gamepad, "dpad", Vector2{1, -1});
    Frame();
    // The diagonal comes back as written and is not scaled to length 1.
    EXPECT_EQ(gamepad->GetControl("dpad")->ReadValue().As<Vector2>(), (Vector2{1, -1}));
    EXPECT_TRUE(gamepad->GetControl("dpad/right")->IsPressed());
}

TEST_F(InputDeviceTest, StateEventsMustCarryTheDevicesFormatAndSize) {
    InputDevice* gamepad = Add("Gamepad");
    std::vector<std::uint8_t> state(gamepad->stateSize(), 0);
    // The right size under the wrong format code; the next line has the right code but is one byte
    // short. Either mismatch alone must be refused.
    EXPECT_FALSE(InputSystem::QueueStateEvent(*gamepad, FourCC("KEYS"), state.data(), state.size()));
    EXPECT_FALSE(InputSystem::QueueStateEvent(*gamepad, FourCC("GPAD"), state.data(), state.size() - 1));
    state[24] = 1; // buttonSouth
    EXPECT_TRUE(InputSystem::QueueStateEvent(*gamepad, FourCC("GPAD"), state.data(), state.size()));
    EXPECT_FALSE(gamepad->GetControl("buttonSouth")->IsPressed()) << "applied at the next update";
    Frame();
    EXPECT_TRUE(gamepad->GetControl("buttonSouth")->IsPressed());
}

TEST_F(InputDeviceTest, ScrollFallsBackToZeroInTheNextUpdate) {
    InputDevice* mouse = Add("Mouse");
    Set(mouse, "scroll", Vector2{0, 1});
    Frame();
    EXPECT_EQ(mouse->GetControl("scroll")->ReadValue().As<Vector2>(), (Vector2{0, 1}));
    // Scroll is movement within one frame and not a position, so it returns to zero although no
    // event says so.
    Frame();
    EXPECT_EQ(mouse->GetControl("scroll")->ReadValue().As<Vector2>(), Vector2{});
}

TEST_F(InputDeviceTest, TouchThatBeginsAndEndsInOneFrameIsSeenInTwo) {
    // Both events are queued before any frame runs. Code that polls once a frame would miss the
    // tap if they were merged, so the end is held back until the next frame, with its own position
    // (50, 10). The touch is gone in the frame after that.
    PointerPolling::QueueTouch(4, TouchPhase::Began, {10, 10});
    PointerPolling::QueueTouch(4, TouchPhase::Ended, {50, 10});
    Frame();
    ASSERT_EQ(PointerPolling::touchCount(), 1);
    EXPECT_EQ(PointerPolling::GetTouch(0).phase, TouchPhase::Began);
    Frame();
    EXPECT_EQ(PointerPolling::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(PointerPolling::GetTouch(0).position, (Vector2{50, 10}));
    Frame();
    EXPECT_EQ(PointerPolling::touchCount(), 0);
}

TEST_F(InputDeviceTest, TouchesPressTheMouseOnlyWhenSimulatingAndSecondFingersOnlyWithMultiTouch) {
    PointerPolling::SetMultiTouchEnabled(false);
    PointerPolling::QueueTouch(1, TouchPhase::Began, {5, 6});
    PointerPolling::QueueTouch(2, TouchPhase::Began, {7, 8});
    Frame();
    // With multi-touch off, the second finger is dropped and only one touch is counted. Mouse
    // simulation is not on either, so the touch presses no button.
    EXPECT_EQ(PointerPolling::touchCount(), 1);
    EXPECT_FALSE(PointerPolling::GetMouseButtonDown(0));
    PointerPolling::QueueTouch(1, TouchPhase::Ended, {5, 6});
    PointerPolling::QueueTouch(2, TouchPhase::Ended, {7, 8});
    // The first frame reports the end of the touch and the second removes it, so the next part
    // starts with no touches.
    Frame();
    Frame();
    PointerPolling::SetSimulateMouseWithTouches(true);
    PointerPolling::SetMultiTouchEnabled(true);
    PointerPolling::QueueTouch(3, TouchPhase::Began, {30, 40});
    PointerPolling::QueueTouch(9, TouchPhase::Began, {1, 1});
    Frame();
    EXPECT_EQ(PointerPolling::touchCount(), 2);
    EXPECT_TRUE(PointerPolling::GetMouseButtonDown(0));
    EXPECT_EQ(PointerPolling::mousePosition(), (Vector2{30, 40})) << "the first touch drives the mouse";
    // Only finger 3, which drives the mouse, is lifted. The button goes up at that finger's last
    // position although finger 9 is still down.
    PointerPolling::QueueTouch(3, TouchPhase::Ended, {60, 40});
    Frame();
    EXPECT_TRUE(PointerPolling::GetMouseButtonUp(0));
    EXPECT_EQ(PointerPolling::mousePosition(), (Vector2{60, 40}));
}

class SdlInputBridgeTest : public InputTestFixture {
protected:
    void SetUp() override {
        InputTestFixture::SetUp();
        // No window is given, but the size of 800 by 600 matters: finger positions are scaled by
        // it and y coordinates are flipped against its height.
        bridge.Start(nullptr, 800, 600, false);
    }
    void TearDown() override {
        // The bridge stops while the fixture's input state still exists, the reverse of the order
        // in SetUp.
        bridge.Stop();
        InputTestFixture::TearDown();
    }
    // The event is zeroed first, so repeat is 0 and the bridge takes it as a real press or
    // release.
    void Key(SDL_Scancode scancode, bool down) {
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.keysym.scancode = scancode;
        bridge.HandleEvent(event);
    }
    // The id is the one the pad was attached under; it decides which gamepad the axis value goes
    // to.
    void Axis(SDL_JoystickID id, SDL_GameControllerAxis axis, std::int16_t value) {
        SDL_Event event{};
        event.type = SDL_CONTROLLERAXISMOTION;
        event.caxis.which = id;
        event.caxis.axis = static_cast<Uint8>(axis);
        event.caxis.value = value;
        bridge.HandleEvent(event);
    }
    SdlInputBridge bridge;
};

TEST_F(SdlInputBridgeTest, KeysByScancodeAndRepeatsIgnored) {
    Key(SDL_SCANCODE_UP, true);
    Key(SDL_SCANCODE_W, true);
    Frame();
    EXPECT_TRUE(bridge.keyboard()->GetControl("upArrow")->IsPressed());
    EXPECT_TRUE(bridge.keyboard()->GetControl("w")->IsPressed());
    SDL_Event repeat{};
    // A release marked as a repeat: had the bridge acted on it, upArrow would be up below. That
    // the key still counts as pressed shows the event was skipped.
    repeat.type = SDL_KEYUP;
    repeat.key.keysym.scancode = SDL_SCANCODE_UP;
    repeat.key.repeat = 1;
    bridge.HandleEvent(repeat);
    Key(SDL_SCANCODE_W, false);
    Frame();
    EXPECT_TRUE(bridge.keyboard()->GetControl("upArrow")->IsPressed());
    EXPECT_FALSE(bridge.keyboard()->GetControl("w")->IsPressed());
}

// SDL counts wheel notches; the scroll control reports a line of pixels for each, adding up the
// notches of one frame, and a flipped wheel (natural scrolling) reports the way the page moves.
TEST_F(SdlInputBridgeTest, WheelNotchesScrollALineEachAndAddUpWithinAFrame) {
    struct Case {
        const char* name;
        std::vector<float> notchesY;
        Uint32 direction;
        float expectedY;
    };
    // Expected values are multiples of the bridge's own constant, so the cases hold whatever its
    // size.
    const float line = SdlInputBridge::WHEEL_LINE_PIXELS;
    const Case cases[] = {
        {"one notch away", {1.0f}, SDL_MOUSEWHEEL_NORMAL, line},
        {"one notch towards", {-1.0f}, SDL_MOUSEWHEEL_NORMAL, -line},
        {"three notches in one frame", {1.0f, 1.0f, 1.0f}, SDL_MOUSEWHEEL_NORMAL, 3.0f * line},
        {"half a notch of a smooth wheel", {0.5f}, SDL_MOUSEWHEEL_NORMAL, 0.5f * line},
        {"flipped", {1.0f}, SDL_MOUSEWHEEL_FLIPPED, -line},
    };
    for (const Case& c : cases) {
        for (float notches : c.notchesY) {
            SDL_Event wheel{};
            wheel.type = SDL_MOUSEWHEEL;
            wheel.wheel.which = 0;
            // The whole-number field cuts 0.5 down to 0, so the half notch can reach the bridge
            // only through preciseY.
            wheel.wheel.y = static_cast<Sint32>(notches);
            wheel.wheel.preciseY = notches;
            wheel.wheel.direction = c.direction;
            bridge.HandleEvent(wheel);
        }
        // Runs after all notches of the case are queued, so three of them must show up as one
        // value of three lines.
        Frame();
        EXPECT_EQ(bridge.mouse()->GetControl("scroll")->ReadValue().As<Vector2>(), (Vector2{0.0f, c.expectedY})) << c.name;
        Frame();
        EXPECT_EQ(bridge.mouse()->GetControl("scroll")->ReadValue().As<Vector2>(), Vector2{}) << c.name << ": the next frame is still";
    }
}

TEST_F(SdlInputBridgeTest, ControllerSticksPointUpForNegativeSdlYAndRestInsideTheDeadZone) {
    InputDevice* pad = bridge.AttachGamepad(7, "Test Pad");
    ASSERT_NE(pad, nullptr);
    // The id 7 is already in use, so a second attach is refused with null.
    EXPECT_EQ(bridge.AttachGamepad(7, "Again"), nullptr);
    // SDL's y axis grows downwards, so full negative deflection must arrive as (0, 1).
    Axis(7, SDL_CONTROLLER_AXIS_RIGHTY, -32767);
    Frame();
    EXPECT_EQ(pad->GetControl("rightStick")->ReadValue().As<Vector2>(), (Vector2{0, 1}));
    // 2000 / 32767 is about 0.06, inside the dead zone, so the stick must read exactly zero and
    // not a small drift.
    Axis(7, SDL_CONTROLLER_AXIS_RIGHTY, 2000); // 6 % off centre
    Frame();
    EXPECT_EQ(pad->GetControl("rightStick")->ReadValue().As<Vector2>(), Vector2{});
    SDL_Event press{};
    press.type = SDL_CONTROLLERBUTTONDOWN;
    press.cbutton.which = 7;
    // SDL reports the pad's directions as separate buttons; the bridge combines them into one
    // vector, here (-1, 0).
    press.cbutton.button = SDL_CONTROLLER_BUTTON_DPAD_LEFT;
    press.cbutton.state = SDL_PRESSED;
    bridge.HandleEvent(press);
    Frame();
    EXPECT_EQ(pad->GetControl("dpad")->ReadValue().As<Vector2>(), (Vector2{-1, 0}));
    SDL_Event removed{};
    removed.type = SDL_CONTROLLERDEVICEREMOVED;
    removed.cdevice.which = 7;
    // Removal takes the device out of the input system, so pad must not be used from here on.
    bridge.HandleEvent(removed);
    EXPECT_EQ(InputSystem::FindDevice("Gamepad"), nullptr);
}

TEST_F(SdlInputBridgeTest, FingersFillTouchesWithFlippedPositionsAndTouchMiceAreIgnored) {
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 11;
    // SDL gives finger positions as fractions of the window, measured from the top left. The
    // position used here has y growing upwards: x is 0.25 * 800 = 200 and y is (1 - 0.25) * 600 =
    // 450.
    finger.tfinger.x = 0.25f;
    finger.tfinger.y = 0.25f;
    bridge.HandleEvent(finger);
    SDL_Event fakeMouse{};
    fakeMouse.type = SDL_MOUSEBUTTONDOWN;
    // SDL marks mouse events that it makes up from touches with this id. The bridge has to skip
    // them, or one finger would count both as a touch and as a mouse click.
    fakeMouse.button.which = SDL_TOUCH_MOUSEID;
    fakeMouse.button.button = SDL_BUTTON_LEFT;
    bridge.HandleEvent(fakeMouse);
    Frame();
    ASSERT_NE(bridge.touchscreen(), nullptr);
    EXPECT_EQ(bridge.touchscreen()->GetControl("touch0/position")->ReadValue().As<Vector2>(), (Vector2{200, 450}));
    EXPECT_TRUE(bridge.touchscreen()->GetControl("touch0/press")->IsPressed());
    EXPECT_FALSE(bridge.mouse()->GetControl("leftButton")->IsPressed());
    EXPECT_FALSE(PointerPolling::GetMouseButtonDown(0));
    ASSERT_EQ(PointerPolling::touchCount(), 1);
    EXPECT_EQ(PointerPolling::GetTouch(0).position, (Vector2{200, 450}));
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    // An ordinary mouse id, so this click does count. Its y is flipped against the window height
    // as well: 600 - 100 = 500.
    click.button.which = 0;
    click.button.button = SDL_BUTTON_LEFT;
    click.button.x = 100;
    click.button.y = 100;
    bridge.HandleEvent(click);
    Frame();
    EXPECT_TRUE(bridge.mouse()->GetControl("leftButton")->IsPressed());
    EXPECT_EQ(PointerPolling::mousePosition(), (Vector2{100, 500}));
}

} // namespace
