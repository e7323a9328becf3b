/*
 * Describes the state memory of five input devices as named controls at fixed byte offsets and
 * bits, then hands the descriptions to InputSystem. Each builder gives a state size and places its
 * controls inside it, sometimes laying two names over the same storage. Whatever writes a device's
 * state must use the same offsets, so moving a control here means changing its writer too. The
 * keyboard is the exception to hand-placed offsets: its bits follow from the order of KeyNames.
 */
#include "engine/input/BuiltInLayouts.h"

#include "engine/input/InputSystem.h"

#include <fmt/format.h>

namespace engine {

// Built once, on the first call. A key's index is its state bit, so inserting or reordering names
// shifts the bits of the keys after it: 26 letters take 0 to 25, digits 26 to 35, and "space" is
// 36.
const std::vector<std::string>& BuiltInLayouts::KeyNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> keys;
        for (char c = 'a'; c <= 'z'; ++c) keys.emplace_back(1, c);
        for (char c = '0'; c <= '9'; ++c) keys.emplace_back(1, c);
        for (const char* key : {"space", "enter", "tab", "backquote", "quote", "semicolon", "comma", "period", "slash",
                                "backslash", "leftBracket", "rightBracket", "minus", "equals", "upArrow", "downArrow",
                                "leftArrow", "rightArrow", "escape", "backspace", "leftShift", "rightShift", "leftCtrl",
                                "rightCtrl", "leftAlt", "rightAlt", "delete", "home", "end", "pageUp", "pageDown",
                                "insert", "numpadEnter", "numpadPlus", "numpadMinus", "numpadMultiply", "numpadDivide",
                                "numpadPeriod"}) {
            keys.emplace_back(key);
        }
        for (int i = 0; i <= 9; ++i) keys.push_back(fmt::format("numpad{}", i));
        for (int i = 1; i <= 12; ++i) keys.push_back(fmt::format("f{}", i));
        return keys;
    }();
    return names;
}

InputControlLayout BuiltInLayouts::Keyboard() {
    const std::vector<std::string>& keys = KeyNames();
    // One bit per key, rounded up to whole bytes: the 96 names need (96 + 7) / 8 = 12 bytes, and a
    // 97th would make it 13.
    InputControlLayout layout("Keyboard", FourCC("KEYS"), static_cast<std::uint32_t>((keys.size() + 7) / 8));
    for (std::size_t i = 0; i < keys.size(); ++i) {
        std::vector<std::string> usages;
        if (keys[i] == "enter" || keys[i] == "numpadEnter") usages = {"Submit"};
        if (keys[i] == "escape") usages = {"Cancel", "Back"};
        // "enter" has index 37, so it lands in byte 4, bit 5.
        layout.AddButton(keys[i], static_cast<std::uint32_t>(i / 8), static_cast<std::uint32_t>(i % 8), std::move(usages));
    }
    return layout;
}

InputControlLayout BuiltInLayouts::Mouse() {
    InputControlLayout layout("Mouse", FourCC("MOUS"), 20, {"Pointer"});
    layout.AddVector2("position", 0, {"Point"});
    InputControlItem& scroll = layout.AddVector2("scroll", 8, {"ScrollHorizontal", "ScrollVertical"});
    // Scroll is movement within a frame rather than a lasting position, so it must not carry over
    // into the next one.
    scroll.resetsEachFrame = true;
    layout.AddButton("leftButton", 16, 0, {"PrimaryAction"});
    layout.AddButton("rightButton", 16, 1, {"SecondaryAction"});
    layout.AddButton("middleButton", 16, 2);
    // Shares byte 16, bit 0 with leftButton, so both names read the same state.
    layout.AddButton("press", 16, 0);
    return layout;
}

InputControlLayout BuiltInLayouts::Touchscreen() {
    InputControlLayout layout("Touchscreen", FourCC("TSCR"), TOUCH_SIZE * TOUCH_COUNT, {"Pointer"});
    for (int i = 0; i < TOUCH_COUNT; ++i) {
        const std::string name = fmt::format("touch{}", i);
        // Touches lie back to back, 20 bytes each: touch3 starts at 60, with its position at 60,
        // touchId at 68, phase at 72 and press at 76.
        const std::uint32_t base = static_cast<std::uint32_t>(i) * TOUCH_SIZE;
        InputControlItem touch;
        touch.name = name;
        touch.kind = InputControlKind::Container;
        touch.format = StateFormat::NONE;
        touch.offset = base;
        layout.AddControl(touch);
        layout.AddVector2(name + "/position", base);
        InputControlItem touchId;
        touchId.name = name + "/touchId";
        touchId.kind = InputControlKind::Integer;
        touchId.format = StateFormat::INT;
        touchId.offset = base + 8;
        layout.AddControl(touchId);
        // Copied from touchId to keep the integer kind and format; only the name and offset
        // differ.
        InputControlItem phase = touchId;
        phase.name = name + "/phase";
        phase.offset = base + 12;
        layout.AddControl(phase);
        layout.AddButton(name + "/press", base + 16, 0);
    }
    // These two overlay touch0's position and press, so pointer bindings follow the first touch
    // slot without extra state.
    layout.AddVector2("position", 0, {"Point"});
    layout.AddButton("press", 16, 0, {"PrimaryAction"});
    return layout;
}

InputControlLayout BuiltInLayouts::Gamepad() {
    InputControlLayout layout("Gamepad", FourCC("GPAD"), 28);
    layout.AddStick("leftStick", 0, {"Primary2DMotion"});
    layout.AddStick("rightStick", 8, {"Secondary2DMotion"});
    // The triggers are laid out as axes, then have their kind changed so that they count as
    // buttons while staying analog.
    layout.AddAxis("leftTrigger", 16).kind = InputControlKind::Button;
    layout.AddAxis("rightTrigger", 20).kind = InputControlKind::Button;
    layout.AddButton("buttonSouth", 24, 0, {"PrimaryAction", "Submit"});
    layout.AddButton("buttonEast", 24, 1, {"Back", "Cancel"});
    layout.AddButton("buttonWest", 24, 2, {"SecondaryAction"});
    layout.AddButton("buttonNorth", 24, 3);
    layout.AddButton("leftShoulder", 24, 4);
    layout.AddButton("rightShoulder", 24, 5);
    layout.AddButton("start", 24, 6, {"Menu"});
    layout.AddButton("select", 24, 7);
    layout.AddButton("leftStickPress", 25, 0);
    layout.AddButton("rightStickPress", 25, 1);
    // Starts at bit 2 because the stick presses hold bits 0 and 1 of this byte.
    layout.AddDpad("dpad", 25, 2);
    return layout;
}

InputControlLayout BuiltInLayouts::Joystick() {
    InputControlLayout layout("Joystick", FourCC("JOYS"), 12);
    layout.AddStick("stick", 0, {"Primary2DMotion"});
    layout.AddButton("trigger", 8, 0, {"PrimaryTrigger", "PrimaryAction", "Submit"});
    for (int i = 2; i <= JOYSTICK_BUTTONS; ++i) {
        // The trigger is button 1 at bit 0, so numbering is shifted by one: button2 is byte 8, bit
        // 1; button9 is byte 9, bit 0; button16 is byte 9, bit 7. The hat then starts at byte 10.
        const int bit = i - 1;
        layout.AddButton(fmt::format("button{}", i), 8 + static_cast<std::uint32_t>(bit / 8),
                         static_cast<std::uint32_t>(bit % 8));
    }
    layout.AddDpad("hat", 10, 0);
    return layout;
}

void BuiltInLayouts::RegisterAll() {
    InputSystem::RegisterLayout(Keyboard());
    InputSystem::RegisterLayout(Mouse());
    InputSystem::RegisterLayout(Touchscreen());
    InputSystem::RegisterLayout(Gamepad());
    InputSystem::RegisterLayout(Joystick());
}

} // namespace engine
