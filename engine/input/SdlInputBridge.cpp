/*
 * Routes each SDL event from HandleEvent to code that picks the matching control and queues a new
 * state on it; mouse and finger events also go to PointerPolling, so both ways of reading input
 * see them. Start has to run first, since events are dropped until then, and Stop undoes it.
 * Gamepads and joysticks share one list keyed by SDL instance id: attaching adds an entry, the
 * axis, button and hat handlers look it up, and detaching removes it together with its device and
 * SDL handle. Mouse and finger positions are flipped against the size last given to SetScreenSize.
 */
#include "engine/input/SdlInputBridge.h"

#include "engine/core/Time.h"
#include "engine/input/BuiltInLayouts.h"
#include "engine/input/InputControl.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputSystem.h"
#include "engine/input/PointerPolling.h"
#include "engine/log/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

struct KeyName {
    SDL_Scancode scancode;
    const char* name;
};

// Keys that Start cannot reach by counting: letters, digits, keypad digits and F1 to F12 sit in
// consecutive scancodes and are filled in by loops there. Scancodes name a physical key position,
// so the mapping does not follow the user's keyboard layout.
constexpr KeyName NAMED_KEYS[] = {
    {SDL_SCANCODE_SPACE, "space"},          {SDL_SCANCODE_RETURN, "enter"},
    {SDL_SCANCODE_TAB, "tab"},              {SDL_SCANCODE_GRAVE, "backquote"},
    {SDL_SCANCODE_APOSTROPHE, "quote"},     {SDL_SCANCODE_SEMICOLON, "semicolon"},
    {SDL_SCANCODE_COMMA, "comma"},          {SDL_SCANCODE_PERIOD, "period"},
    {SDL_SCANCODE_SLASH, "slash"},          {SDL_SCANCODE_BACKSLASH, "backslash"},
    {SDL_SCANCODE_LEFTBRACKET, "leftBracket"}, {SDL_SCANCODE_RIGHTBRACKET, "rightBracket"},
    {SDL_SCANCODE_MINUS, "minus"},          {SDL_SCANCODE_EQUALS, "equals"},
    {SDL_SCANCODE_UP, "upArrow"},           {SDL_SCANCODE_DOWN, "downArrow"},
    {SDL_SCANCODE_LEFT, "leftArrow"},       {SDL_SCANCODE_RIGHT, "rightArrow"},
    {SDL_SCANCODE_ESCAPE, "escape"},        {SDL_SCANCODE_BACKSPACE, "backspace"},
    {SDL_SCANCODE_LSHIFT, "leftShift"},     {SDL_SCANCODE_RSHIFT, "rightShift"},
    {SDL_SCANCODE_LCTRL, "leftCtrl"},       {SDL_SCANCODE_RCTRL, "rightCtrl"},
    {SDL_SCANCODE_LALT, "leftAlt"},         {SDL_SCANCODE_RALT, "rightAlt"},
    {SDL_SCANCODE_DELETE, "delete"},        {SDL_SCANCODE_HOME, "home"},
    {SDL_SCANCODE_END, "end"},              {SDL_SCANCODE_PAGEUP, "pageUp"},
    {SDL_SCANCODE_PAGEDOWN, "pageDown"},    {SDL_SCANCODE_INSERT, "insert"},
    {SDL_SCANCODE_KP_ENTER, "numpadEnter"}, {SDL_SCANCODE_KP_PLUS, "numpadPlus"},
    {SDL_SCANCODE_KP_MINUS, "numpadMinus"}, {SDL_SCANCODE_KP_MULTIPLY, "numpadMultiply"},
    {SDL_SCANCODE_KP_DIVIDE, "numpadDivide"}, {SDL_SCANCODE_KP_PERIOD, "numpadPeriod"},
};

struct ButtonName {
    int button;
    const char* name;
};

// Pairs SDL's button numbers with control paths on the gamepad; the part after a slash names a
// child control, as in "dpad/up". A button without a row, such as SDL's guide button, matches
// nothing in HandleControllerButton and is ignored.
constexpr ButtonName GAMEPAD_BUTTONS[] = {
    {SDL_CONTROLLER_BUTTON_A, "buttonSouth"},
    {SDL_CONTROLLER_BUTTON_B, "buttonEast"},
    {SDL_CONTROLLER_BUTTON_X, "buttonWest"},
    {SDL_CONTROLLER_BUTTON_Y, "buttonNorth"},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "leftShoulder"},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "rightShoulder"},
    {SDL_CONTROLLER_BUTTON_START, "start"},
    {SDL_CONTROLLER_BUTTON_BACK, "select"},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, "leftStickPress"},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, "rightStickPress"},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, "dpad/up"},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "dpad/down"},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "dpad/left"},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "dpad/right"},
};

constexpr float AXIS_MAX = 32767.0f;

// Brings a raw 16-bit axis to -1..1. The negative side reaches one step further than the positive
// one: -32768 / 32767 is slightly below -1, and the clamp brings it back to exactly -1.
float AxisValue(std::int16_t raw) { return std::clamp(static_cast<float>(raw) / AXIS_MAX, -1.0f, 1.0f); }

// The null check lets callers pass the result of a lookup straight in: a key without a control is
// dropped here, so the handlers need no check of their own.
void Queue(InputControl* control, const InputValue& value) {
    if (control) InputSystem::QueueDeltaStateEvent(*control, value);
}

void QueueButton(InputDevice* device, const char* path, bool down) {
    if (device) Queue(device->GetControl(path), InputValue::FromFloat(down ? 1.0f : 0.0f));
}

// Shifts the enum by one, so that Began is sent as 1 and Ended as 4, and 0 is not the code of any
// phase. The order of TouchPhase is therefore part of what the phase control reports.
int PhaseCode(TouchPhase phase) { return static_cast<int>(phase) + 1; }

} // namespace

SdlInputBridge::~SdlInputBridge() { Stop(); }

void SdlInputBridge::Start(SDL_Window* window, int width, int height, bool openControllers) {
    // Starting twice is allowed: the devices of the earlier run are removed before new ones are
    // added, and on a bridge that is not running this does nothing.
    Stop();
    _started = true;
    _openControllers = openControllers;
    // The window's own size replaces the two parameters, which are used as given when there is no
    // window.
    if (window) SDL_GetWindowSize(window, &width, &height);
    SetScreenSize(width, height);
    _keyboard = InputSystem::AddDevice("Keyboard", {"SDL", "Keyboard"});
    _mouse = InputSystem::AddDevice("Mouse", {"SDL", "Mouse"});
    _keys.fill(nullptr);
    if (_keyboard) {
        for (int i = 0; i < 26; ++i) {
            // SDL numbers the letters consecutively from A, so i = 2 puts the control "c" at the
            // scancode of C.
            _keys[SDL_SCANCODE_A + i] = _keyboard->GetControl(std::string(1, static_cast<char>('a' + i)));
        }
        // SDL places 0 after 9, both in the main row and on the keypad, so the loops cover 1 to 9
        // and the zero gets a line of its own.
        for (int i = 0; i < 9; ++i) _keys[SDL_SCANCODE_1 + i] = _keyboard->GetControl(fmt::format("{}", i + 1));
        _keys[SDL_SCANCODE_0] = _keyboard->GetControl("0");
        for (int i = 0; i < 9; ++i) _keys[SDL_SCANCODE_KP_1 + i] = _keyboard->GetControl(fmt::format("numpad{}", i + 1));
        _keys[SDL_SCANCODE_KP_0] = _keyboard->GetControl("numpad0");
        for (int i = 0; i < 12; ++i) _keys[SDL_SCANCODE_F1 + i] = _keyboard->GetControl(fmt::format("f{}", i + 1));
        for (const KeyName& key : NAMED_KEYS) _keys[key.scancode] = _keyboard->GetControl(key.name);
    }
}

// Safe to repeat: the flag makes a second call, or the destructor's call after an explicit Stop,
// return at once. The loop ends because each DetachController call erases the entry whose id it
// was given.
void SdlInputBridge::Stop() {
    if (!_started) return;
    _started = false;
    while (!_controllers.empty()) DetachController(_controllers.back().instanceId);
    for (InputDevice* device : {_touchscreen, _mouse, _keyboard}) InputSystem::RemoveDevice(device);
    _touchscreen = nullptr;
    _mouse = nullptr;
    _keyboard = nullptr;
    // These pointers were looked up on the keyboard device just removed, so they must not outlive
    // it.
    _keys.fill(nullptr);
    // Frees the slots of fingers still down, whose release will not be handled once the bridge has
    // stopped.
    _slotUsed.fill(false);
}

void SdlInputBridge::SetScreenSize(int width, int height) {
    _width = width;
    _height = height;
}

// SDL counts y from the top. With a height of 720, y = 700 becomes 20 and y = 0 becomes 720.
Vector2 SdlInputBridge::ToScreen(int x, int y) const {
    return {static_cast<float>(x), static_cast<float>(_height - y)};
}

// Works on the length of the stick vector and not on each axis, so the direction is kept. With
// limits 0.125 and 0.925, (0.525, 0) has length 0.525, which scales to (0.525 - 0.125) / 0.8 =
// 0.5, giving (0.5, 0). Lengths from 0.925 up come out as 1, so a stick that cannot quite reach
// its edge still gives full deflection.
Vector2 SdlInputBridge::ApplyRadialDeadzone(const Vector2& stick) {
    const float magnitude = stick.Magnitude();
    // Also keeps a centred stick, whose length is zero, away from the division below.
    if (magnitude < RADIAL_DEADZONE_MIN) return {};
    const float scaled = std::clamp((magnitude - RADIAL_DEADZONE_MIN) / (RADIAL_DEADZONE_MAX - RADIAL_DEADZONE_MIN), 0.0f, 1.0f);
    return stick * (scaled / magnitude);
}

void SdlInputBridge::HandleEvent(const SDL_Event& event) {
    if (!_started) return;
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        HandleKey(event.key);
        break;
    case SDL_MOUSEMOTION:
        // SDL can make mouse events out of touches. Those are skipped, as HandleFinger already
        // reports the same touch and it would otherwise count twice.
        if (event.motion.which == SDL_TOUCH_MOUSEID || !_mouse) break;
        Queue(_mouse->GetControl("position"), InputValue::FromVector2(ToScreen(event.motion.x, event.motion.y)));
        PointerPolling::QueueMousePosition(ToScreen(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (event.button.which == SDL_TOUCH_MOUSEID || !_mouse) break;
        const bool down = event.type == SDL_MOUSEBUTTONDOWN;
        const Vector2 position = ToScreen(event.button.x, event.button.y);
        // The position goes in ahead of the button, so that a press is not paired with the place
        // of an earlier motion event.
        Queue(_mouse->GetControl("position"), InputValue::FromVector2(position));
        PointerPolling::QueueMousePosition(position);
        int index = -1;
        if (event.button.button == SDL_BUTTON_LEFT) index = 0;
        if (event.button.button == SDL_BUTTON_RIGHT) index = 1;
        if (event.button.button == SDL_BUTTON_MIDDLE) index = 2;
        // Further buttons, such as side buttons, have moved the pointer above but press nothing.
        if (index < 0) break;
        const char* names[] = {"leftButton", "rightButton", "middleButton"};
        // The index serves both targets: it picks the control's name here and is the button number
        // in PointerPolling (0 primary, 1 secondary, 2 middle), so the order of the names matters.
        QueueButton(_mouse, names[index], down);
        PointerPolling::QueueMouseButton(index, down);
        break;
    }
    case SDL_MOUSEWHEEL:
        HandleWheel(event.wheel);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        HandleFinger(event.tfinger, event.type);
        break;
    case SDL_WINDOWEVENT:
        // For this window event SDL puts the new width in data1 and the height in data2. Without
        // the update, positions would be flipped against the old height.
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) SetScreenSize(event.window.data1, event.window.data2);
        break;
    // In the two "added" events `which` is a device index, good only for opening the device; in
    // the "removed", axis, button and hat events it is the instance id the list is keyed by.
    case SDL_CONTROLLERDEVICEADDED:
        OpenController(event.cdevice.which);
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        // SDL reports the removal of a game controller as a joystick removal too. Each of the two
        // cases acts only on its own kind of entry, so a gamepad is detached here and a plain
        // joystick below.
        if (Controller* controller = Find(event.cdevice.which); controller && controller->isGamepad) {
            DetachController(event.cdevice.which);
        }
        break;
    case SDL_CONTROLLERAXISMOTION:
        HandleControllerAxis(event.caxis);
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        HandleControllerButton(event.cbutton);
        break;
    case SDL_JOYDEVICEADDED:
        OpenJoystick(event.jdevice.which);
        break;
    case SDL_JOYDEVICEREMOVED:
        if (Controller* controller = Find(event.jdevice.which); controller && !controller->isGamepad) {
            DetachController(event.jdevice.which);
        }
        break;
    case SDL_JOYAXISMOTION:
        HandleJoystickAxis(event.jaxis);
        break;
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP:
        HandleJoystickButton(event.jbutton);
        break;
    case SDL_JOYHATMOTION:
        HandleJoystickHat(event.jhat);
        break;
    default:
        break;
    }
}

void SdlInputBridge::HandleKey(const SDL_KeyboardEvent& key) {
    // Auto-repeat brings further key-down events while a key is held; its state is already 1, so
    // they carry nothing new.
    if (key.repeat) return;
    const int scancode = key.keysym.scancode;
    if (scancode < 0 || scancode >= SDL_NUM_SCANCODES) return;
    Queue(_keys[static_cast<std::size_t>(scancode)], InputValue::FromFloat(key.type == SDL_KEYDOWN ? 1.0f : 0.0f));
}

// The device is added at the first finger event, so that a machine without touch input does not
// show a touchscreen. Later calls keep the existing device.
void SdlInputBridge::EnsureTouchscreen() {
    if (!_touchscreen) _touchscreen = InputSystem::AddDevice("Touchscreen", {"SDL", "Touchscreen"});
}

void SdlInputBridge::HandleWheel(const SDL_MouseWheelEvent& wheel) {
    if (wheel.which == SDL_TOUCH_MOUSEID || !_mouse) return;
    // SDL counts notches (fractions on smooth wheels and touchpads); the scroll control reports
    // pixels, so that a scroll view moves a line for each notch.
    const float scale = (wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f) * WHEEL_LINE_PIXELS;
    const Vector2 moved{scale * wheel.preciseX, scale * wheel.preciseY};
    // Each event queues the sum for the frame so far, not just its own step: two notches in one
    // frame queue 40 and then 80. The first wheel event of another frame starts again from zero.
    if (_wheelFrame != Time::frameCount()) _wheel = {};
    _wheelFrame = Time::frameCount();
    _wheel += moved;
    Queue(_mouse->GetControl("scroll"), InputValue::FromVector2(_wheel));
}

void SdlInputBridge::HandleFinger(const SDL_TouchFingerEvent& finger, std::uint32_t type) {
    EnsureTouchscreen();
    if (!_touchscreen) return;
    // SDL gives finger positions as fractions of the window, with y from the top. With a height of
    // 800, y = 0.25 becomes 0.75 * 800 = 600.
    const Vector2 position{finger.x * static_cast<float>(_width), (1.0f - finger.y) * static_cast<float>(_height)};
    int slot = -1;
    for (int i = 0; i < BuiltInLayouts::TOUCH_COUNT; ++i) {
        // A finger keeps the slot it was given while it is down, so its updates stay on the same
        // touch control even when other fingers lift.
        if (_slotUsed[i] && _fingerSlots[i] == finger.fingerId) slot = i;
    }
    TouchPhase phase = TouchPhase::Moved;
    if (type == SDL_FINGERDOWN) {
        phase = TouchPhase::Began;
        if (slot < 0) {
            // A new finger takes the lowest free slot: with touch0 and touch2 in use it becomes
            // touch1. A finger that already has a slot keeps it.
            for (int i = 0; i < BuiltInLayouts::TOUCH_COUNT && slot < 0; ++i) {
                if (!_slotUsed[i]) slot = i;
            }
        }
        if (slot < 0) return; // more fingers than touches
        _slotUsed[slot] = true;
        _fingerSlots[slot] = finger.fingerId;
    } else if (type == SDL_FINGERUP) {
        phase = TouchPhase::Ended;
    }
    PointerPolling::QueueTouch(static_cast<int>(finger.fingerId), phase, position);
    if (slot < 0) return;
    const std::string touch = fmt::format("touch{}", slot);
    Queue(_touchscreen->GetControl(touch + "/position"), InputValue::FromVector2(position));
    Queue(_touchscreen->GetControl(touch + "/touchId"), InputValue::FromFloat(static_cast<float>(finger.fingerId)));
    Queue(_touchscreen->GetControl(touch + "/phase"), InputValue::FromFloat(static_cast<float>(PhaseCode(phase))));
    Queue(_touchscreen->GetControl(touch + "/press"), InputValue::FromFloat(phase == TouchPhase::Ended ? 0.0f : 1.0f));
    // The slot is given up only after the final state has been queued under its name; the next
    // finger to go down may then take it.
    if (phase == TouchPhase::Ended) _slotUsed[slot] = false;
}

// The pointer leads into the vector, so it holds only until an entry is attached or detached.
SdlInputBridge::Controller* SdlInputBridge::Find(SDL_JoystickID instanceId) {
    for (Controller& controller : _controllers) {
        if (controller.instanceId == instanceId) return &controller;
    }
    return nullptr;
}

InputDevice* SdlInputBridge::FindController(SDL_JoystickID instanceId) const {
    for (const Controller& controller : _controllers) {
        if (controller.instanceId == instanceId) return controller.device;
    }
    return nullptr;
}

// Creates the list entry without an SDL handle, which OpenController fills in afterwards. Entries
// attached directly keep it null, and DetachController then has nothing to close. Null is returned
// for an id already in the list and also when the device could not be added.
InputDevice* SdlInputBridge::AttachGamepad(SDL_JoystickID instanceId, const std::string& product) {
    if (Find(instanceId)) return nullptr;
    InputDevice* device = InputSystem::AddDevice("Gamepad", {"SDL", product});
    if (!device) return nullptr;
    Controller controller;
    controller.instanceId = instanceId;
    controller.device = device;
    _controllers.push_back(controller);
    Log::Info("[SdlInputBridge] Game controller '{}' connected as {}", product, device->name());
    return device;
}

InputDevice* SdlInputBridge::AttachJoystick(SDL_JoystickID instanceId, const std::string& product) {
    if (Find(instanceId)) return nullptr;
    InputDevice* device = InputSystem::AddDevice("Joystick", {"SDL", product});
    if (!device) return nullptr;
    Controller controller;
    controller.instanceId = instanceId;
    controller.device = device;
    // Sends this entry to the joystick handlers; the controller handlers turn it away.
    controller.isGamepad = false;
    _controllers.push_back(controller);
    Log::Info("[SdlInputBridge] Joystick '{}' connected as {}", product, device->name());
    return device;
}

bool SdlInputBridge::DetachController(SDL_JoystickID instanceId) {
    auto it = std::find_if(_controllers.begin(), _controllers.end(),
                           [instanceId](const Controller& controller) { return controller.instanceId == instanceId; });
    if (it == _controllers.end()) return false;
    // Copied because erasing destroys the entry, while its handles and device are still needed
    // below.
    Controller controller = *it;
    _controllers.erase(it);
    if (controller.gameController) SDL_GameControllerClose(controller.gameController);
    if (controller.joystick) SDL_JoystickClose(controller.joystick);
    // The name is read before the device is removed, as the pointer should not be used after that.
    Log::Info("[SdlInputBridge] {} disconnected", controller.device->name());
    InputSystem::RemoveDevice(controller.device);
    return true;
}

void SdlInputBridge::OpenController(int deviceIndex) {
    if (!_openControllers) return;
    SDL_GameController* gameController = SDL_GameControllerOpen(deviceIndex);
    if (!gameController) {
        Log::Warning("[SdlInputBridge] Game controller {} could not be opened: {}", deviceIndex, SDL_GetError());
        return;
    }
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(gameController));
    const char* name = SDL_GameControllerName(gameController);
    if (!AttachGamepad(id, name ? name : "Game controller")) {
        // SDL counts how often a controller is opened, so this close balances the open above and
        // leaves an earlier one in force.
        SDL_GameControllerClose(gameController); // already open under this id
        return;
    }
    // Looked up after attaching, since the entry exists only from then on. From here the entry
    // owns the handle, and DetachController closes it.
    Find(id)->gameController = gameController;
}

void SdlInputBridge::OpenJoystick(int deviceIndex) {
    if (!_openControllers || SDL_IsGameController(deviceIndex)) return; // controllers come as gamepads
    SDL_Joystick* joystick = SDL_JoystickOpen(deviceIndex);
    if (!joystick) {
        Log::Warning("[SdlInputBridge] Joystick {} could not be opened: {}", deviceIndex, SDL_GetError());
        return;
    }
    const SDL_JoystickID id = SDL_JoystickInstanceID(joystick);
    const char* name = SDL_JoystickName(joystick);
    if (!AttachJoystick(id, name ? name : "Joystick")) {
        SDL_JoystickClose(joystick);
        return;
    }
    Find(id)->joystick = joystick;
}

// Takes both axes at once because the dead zone depends on their combined length. A stick pushed
// fully up gives y = -32768, which becomes -1 and then 1 after the sign change.
void SdlInputBridge::WriteStick(InputControl* stick, std::int16_t x, std::int16_t y) {
    // SDL's y grows downward; ours upward.
    const Vector2 raw{AxisValue(x), -AxisValue(y)};
    Queue(stick, InputValue::FromVector2(ApplyRadialDeadzone(raw)));
}

void SdlInputBridge::HandleControllerAxis(const SDL_ControllerAxisEvent& axis) {
    Controller* controller = Find(axis.which);
    if (!controller || !controller->isGamepad) return;
    InputDevice* device = controller->device;
    switch (axis.axis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
    case SDL_CONTROLLER_AXIS_LEFTY:
        // An SDL event carries a single axis. The value is stored and the stick is written from
        // both stored halves, so moving x does not reset y.
        controller->axes[axis.axis == SDL_CONTROLLER_AXIS_LEFTX ? 0 : 1] = axis.value;
        WriteStick(device->GetControl("leftStick"), controller->axes[0], controller->axes[1]);
        break;
    case SDL_CONTROLLER_AXIS_RIGHTX:
    case SDL_CONTROLLER_AXIS_RIGHTY:
        controller->axes[axis.axis == SDL_CONTROLLER_AXIS_RIGHTX ? 2 : 3] = axis.value;
        WriteStick(device->GetControl("rightStick"), controller->axes[2], controller->axes[3]);
        break;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
        Queue(device->GetControl(axis.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT ? "leftTrigger" : "rightTrigger"),
              InputValue::FromFloat(std::clamp(AxisValue(axis.value), 0.0f, 1.0f)));
        break;
    default:
        break;
    }
}

void SdlInputBridge::HandleControllerButton(const SDL_ControllerButtonEvent& button) {
    Controller* controller = Find(button.which);
    if (!controller || !controller->isGamepad) return;
    for (const ButtonName& mapped : GAMEPAD_BUTTONS) {
        if (mapped.button == button.button) QueueButton(controller->device, mapped.name, button.state == SDL_PRESSED);
    }
}

void SdlInputBridge::HandleJoystickAxis(const SDL_JoyAxisEvent& axis) {
    Controller* controller = Find(axis.which);
    // SDL also sends raw joystick events for devices opened as game controllers; the isGamepad
    // test drops them here and in the next two handlers, so one movement is not applied twice.
    // Axes from the third on have no control in this mapping.
    if (!controller || controller->isGamepad || axis.axis > 1) return;
    controller->axes[axis.axis] = axis.value;
    WriteStick(controller->device->GetControl("stick"), controller->axes[0], controller->axes[1]);
}

void SdlInputBridge::HandleJoystickButton(const SDL_JoyButtonEvent& button) {
    Controller* controller = Find(button.which);
    if (!controller || controller->isGamepad || button.button >= BuiltInLayouts::JOYSTICK_BUTTONS) return;
    // SDL counts buttons from 0 and the control names from 1, with the first called "trigger":
    // button 0 is "trigger", button 1 is "button2".
    const std::string name = button.button == 0 ? "trigger" : fmt::format("button{}", button.button + 1);
    QueueButton(controller->device, name.c_str(), button.state == SDL_PRESSED);
}

// The hat arrives as a set of direction bits, and a diagonal sets two of them: right and up
// together give (1, 1). With no bit set the result is (0, 0), which releases the hat. Only the
// first hat is used.
void SdlInputBridge::HandleJoystickHat(const SDL_JoyHatEvent& hat) {
    Controller* controller = Find(hat.which);
    if (!controller || controller->isGamepad || hat.hat != 0) return;
    const float x = (hat.value & SDL_HAT_RIGHT) ? 1.0f : (hat.value & SDL_HAT_LEFT) ? -1.0f : 0.0f;
    const float y = (hat.value & SDL_HAT_UP) ? 1.0f : (hat.value & SDL_HAT_DOWN) ? -1.0f : 0.0f;
    Queue(controller->device->GetControl("hat"), InputValue::FromVector2({x, y}));
}

} // namespace engine
