#pragma once

#include "engine/math/Vector3.h"

#include <SDL.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class InputControl;
class InputDevice;

// Turns SDL events into state events of the input system's devices: a keyboard and a mouse
// (added at Start), a touchscreen (added at the first finger), one Gamepad per game controller
// SDL has a mapping for and one Joystick per other joystick (added and removed with them). The
// touch and mouse polling is fed too. Screen positions are flipped to a bottom-left origin.
// Sticks get a radial dead zone (RADIAL_DEADZONE_MIN..MAX), since real sticks rest a few percent
// off centre.
class SdlInputBridge {
public:
    static constexpr float RADIAL_DEADZONE_MIN = 0.125f;
    static constexpr float RADIAL_DEADZONE_MAX = 0.925f;
    // What one notch of the mouse wheel scrolls, in pixels: a line of the interface's text.
    static constexpr float WHEEL_LINE_PIXELS = 40.0f;

    SdlInputBridge() = default;
    ~SdlInputBridge();
    SdlInputBridge(const SdlInputBridge&) = delete;
    SdlInputBridge& operator=(const SdlInputBridge&) = delete;

    // Adds the keyboard and the mouse. `window` (may be null) gives the window size for
    // flipping mouse positions; otherwise `width` x `height` is used. With `openControllers`,
    // controller and joystick events open the SDL devices.
    void Start(SDL_Window* window, int width, int height, bool openControllers);
    // Closes the SDL devices and removes every device this bridge added.
    void Stop();
    // Sets the screen size positions are flipped against (window coordinates).
    void SetScreenSize(int width, int height);

    // Handles one SDL event; events of other kinds are ignored.
    void HandleEvent(const SDL_Event& event);

    // Adds a Gamepad fed by the controller with this SDL instance id (what a controller-added
    // event does once SDL has opened it); tests call it directly. Null when the id is taken.
    InputDevice* AttachGamepad(SDL_JoystickID instanceId, const std::string& product);
    // Adds a Joystick fed by the joystick with this SDL instance id; null when the id is taken.
    InputDevice* AttachJoystick(SDL_JoystickID instanceId, const std::string& product);
    // Removes the device fed by this instance id (and closes its SDL handle); false when none is.
    bool DetachController(SDL_JoystickID instanceId);

    InputDevice* keyboard() const { return _keyboard; }
    InputDevice* mouse() const { return _mouse; }
    InputDevice* touchscreen() const { return _touchscreen; }
    // The device fed by this instance id, or null.
    InputDevice* FindController(SDL_JoystickID instanceId) const;

    // Applies the radial dead zone to a stick position in -1..1.
    static Vector2 ApplyRadialDeadzone(const Vector2& stick);

private:
    struct Controller {
        SDL_JoystickID instanceId = -1;
        InputDevice* device = nullptr;
        SDL_GameController* gameController = nullptr;
        SDL_Joystick* joystick = nullptr;
        bool isGamepad = true;
        std::int16_t axes[4] = {0, 0, 0, 0}; // left x, left y, right x, right y (joystick: x, y)
    };

    void HandleKey(const SDL_KeyboardEvent& key);
    void HandleFinger(const SDL_TouchFingerEvent& finger, std::uint32_t type);
    void HandleControllerAxis(const SDL_ControllerAxisEvent& axis);
    void HandleControllerButton(const SDL_ControllerButtonEvent& button);
    void HandleJoystickAxis(const SDL_JoyAxisEvent& axis);
    void HandleJoystickButton(const SDL_JoyButtonEvent& button);
    void HandleJoystickHat(const SDL_JoyHatEvent& hat);
    void OpenController(int deviceIndex);
    void OpenJoystick(int deviceIndex);
    void WriteStick(InputControl* stick, std::int16_t x, std::int16_t y);
    Controller* Find(SDL_JoystickID instanceId);
    Vector2 ToScreen(int x, int y) const;
    void EnsureTouchscreen();
    void HandleWheel(const SDL_MouseWheelEvent& wheel);

    bool _started = false;
    bool _openControllers = false;
    int _width = 0;
    int _height = 0;
    InputDevice* _keyboard = nullptr;
    InputDevice* _mouse = nullptr;
    InputDevice* _touchscreen = nullptr;
    std::array<InputControl*, SDL_NUM_SCANCODES> _keys{};
    std::vector<Controller> _controllers;
    std::array<SDL_FingerID, 10> _fingerSlots{};
    std::array<bool, 10> _slotUsed{};
    // The wheel's movement within one frame: several notches there add up.
    Vector2 _wheel;
    std::int64_t _wheelFrame = -1;
};

} // namespace engine
