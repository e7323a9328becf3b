#pragma once

#include "game/CustomInputSystem/VirtualDevices/MobileVirtualDeviceState.h"
#include "game/CustomInputSystem/VirtualDevices/ScreenVirtualDevice.h"

#include "engine/input/InputControlLayout.h"
#include "engine/signals/Signal.h"

namespace game {

// The on-screen stick (fed through JoyStickHandler) and swipes of the first touch, as a device
// bindings address as <MobileVirtualDevice>/stick and <MobileVirtualDevice>/swipe.
class MobileVirtualDevice : public ScreenVirtualDevice<MobileVirtualDeviceState> {
public:
    static constexpr const char* LAYOUT_NAME = "MobileVirtualDevice";
    static constexpr const char* INTERFACE_NAME = "MobileVirtual";
    static constexpr const char* PRODUCT = "Sample Product";
    static constexpr std::uint8_t NEUTRAL = 127;

    static engine::InputControlLayout CreateLayout();

    // The built controls (null on a device made only to register the class).
    engine::InputControl* stick() const { return _stick; }
    engine::InputControl* swipe() const { return _swipe; }

    // Writes a stick direction (-1..1 per axis) into the shared record; the swipe is cleared.
    static void OnJoystickValueChanged(const engine::Vector2& value);
    // Sets both stick bytes to the rest position.
    static void ResetToNeutral();

protected:
    void RegisterDevice() override;
    void AddDevice() override;
    void OnFinishedSetup() override;
    void Update() override;
    void OnInitializeStarted() override;
    void OnInitializeFinished() override;

private:
    void HandleTouchInput();

    static inline engine::SubscriptionToken _joystickSubscription = 0;
    engine::InputControl* _stick = nullptr;
    engine::InputControl* _swipe = nullptr;
};

} // namespace game
