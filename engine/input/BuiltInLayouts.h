#pragma once

#include "engine/input/InputControlLayout.h"

#include <string>
#include <vector>

namespace engine {

// The layouts of the devices SDL feeds. Positions are screen pixels with the origin at the
// bottom left; stick and d-pad y is positive upward.
//   Keyboard:    one button per key ("a", "upArrow", "enter" {Submit}, "escape" {Cancel, Back}, ...)
//   Mouse:       position, scroll (per frame), leftButton, rightButton, middleButton, press
//   Touchscreen: touch0..touch9 (position, touchId, phase, press), position and press of touch0
//   Gamepad:     leftStick {Primary2DMotion}, rightStick {Secondary2DMotion}, dpad, buttonSouth
//                {PrimaryAction, Submit}, buttonEast {Back, Cancel}, buttonWest, buttonNorth,
//                shoulders, triggers, start {Menu}, select, stick presses
//   Joystick:    stick, trigger {PrimaryTrigger, PrimaryAction, Submit}, button2..button16, hat
// Mouse and Touchscreen derive from "Pointer".
class BuiltInLayouts {
public:
    static constexpr int TOUCH_COUNT = 10;
    static constexpr int JOYSTICK_BUTTONS = 16;
    static constexpr std::uint32_t TOUCH_SIZE = 20;

    static InputControlLayout Keyboard();
    static InputControlLayout Mouse();
    static InputControlLayout Touchscreen();
    static InputControlLayout Gamepad();
    static InputControlLayout Joystick();
    // The keyboard's key names, in state-bit order.
    static const std::vector<std::string>& KeyNames();
    // Registers the five layouts with the input system.
    static void RegisterAll();
};

} // namespace engine
