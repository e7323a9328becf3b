#pragma once

#include "engine/input/FourCC.h"
#include "engine/input/InputControlLayout.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputValue.h"
#include "engine/signals/Signal.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class InputActionMap;
class Platform;
class SdlInputBridge;

enum class InputDeviceChange { Added, Removed };

// The input system: device layouts, the added devices, the queue of state events and the
// update that applies them and drives the enabled action maps. One per process; the engine
// attaches it to the platform's SDL events and runs Update once per frame in the input phase,
// right after the platform's events are pumped.
//
// An update: the touch and mouse polling moves to the new frame; per-frame controls (scroll)
// go back to 0; every device with a before-update hook runs it; enabled actions that check
// their initial state do so; then the queued state events are applied one by one, and after
// each one the actions bound to that device re-read their controls.
class InputSystem {
public:
    // A button counts as pressed from this actuation on, and released below 0.75 of it.
    static constexpr float DEFAULT_PRESS_POINT = 0.5f;
    static constexpr float RELEASE_POINT_FACTOR = 0.75f;

    using DeviceFactory = std::function<std::unique_ptr<InputDevice>()>;

    // Registers (or replaces) a layout. Devices made from it come from `factory` (a plain
    // InputDevice when empty). A description whose interface name equals `interfaceName`
    // (case-insensitive; empty matches nothing) is made from this layout.
    static void RegisterLayout(InputControlLayout layout, DeviceFactory factory = {}, std::string interfaceName = {});
    // Registers T's layout (T::CreateLayout()) with devices of class T.
    template <typename T>
    static void RegisterLayout(std::string interfaceName) {
        RegisterLayout(T::CreateLayout(), [] { return std::make_unique<T>(); }, std::move(interfaceName));
    }
    static bool HasLayout(std::string_view name);
    // The layout registered under `name`, or null.
    static const InputControlLayout* FindLayout(std::string_view name);

    // Adds a device made from the layout whose interface name matches; null (logged) when none does.
    static InputDevice* AddDevice(const InputDeviceDescription& description);
    // Adds a device of the named layout; null (logged) for an unknown layout.
    static InputDevice* AddDevice(std::string_view layout, InputDeviceDescription description = {});
    // Removes and destroys the device (its OnRemoved runs first); nothing for null or a device
    // that is not added. Pointers to it and its controls dangle afterwards.
    static void RemoveDevice(InputDevice* device);
    // The added devices, in the order they were added.
    static const std::vector<InputDevice*>& devices();
    // The first added device of this layout (or one deriving from it), or null.
    static InputDevice* FindDevice(std::string_view layout);
    // The first added device of class T, or null.
    template <typename T>
    static T* GetDevice() {
        for (InputDevice* device : devices()) {
            if (T* typed = dynamic_cast<T*>(device)) return typed;
        }
        return nullptr;
    }
    // Raised after a device was added, and before a removed one is destroyed.
    static Signal<InputDevice&, InputDeviceChange>& deviceChanged();

    // Queues a whole state record for the device, applied at the next update (or later in this
    // one, when queued from a before-update hook). `time` below 0 stamps the current unscaled
    // time. False (logged) when the format or size differs from the device's state.
    static bool QueueStateEvent(InputDevice& device, FourCC format, const void* data, std::size_t size,
                                double time = -1.0);
    template <typename TState>
    static bool QueueStateEvent(InputDevice& device, const TState& state, double time = -1.0) {
        return QueueStateEvent(device, TState::FORMAT, &state, sizeof(TState), time);
    }
    // Queues a change of one control's raw storage (see InputControl::WriteValueInto). Changes
    // queued in one frame build on each other.
    static bool QueueDeltaStateEvent(InputControl& control, const InputValue& value, double time = -1.0);

    // Runs one input update (see above).
    static void Update();
    // The number of updates run so far; "this frame" for actions means "in this update".
    static std::int64_t updateCount();
    // The time stamp of the event being applied, or the current unscaled time between events.
    static double currentTime();

    // Feeds the platform's SDL events to the keyboard, mouse, touch, game-controller and joystick
    // devices (added as they appear); with a window it also starts SDL's controller subsystems.
    // Attaching again first detaches.
    static void AttachTo(Platform& platform);
    // Stops listening to the platform and removes the devices it fed.
    static void Detach();
    // The bridge feeding SDL events while attached, or null.
    static SdlInputBridge* sdlBridge();

    // Back to a fresh system: detached, no devices, no queued events, only the built-in layouts;
    // enabled maps are disabled. Tests and the engine's shutdown call it.
    static void Reset();

    // Called by action maps as they are enabled and disabled (or destroyed).
    static void AddEnabledMap(InputActionMap* map);
    static void RemoveEnabledMap(InputActionMap* map);
};

} // namespace engine
