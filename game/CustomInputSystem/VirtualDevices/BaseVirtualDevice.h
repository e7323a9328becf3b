#pragma once

#include "game/CustomInputSystem/VirtualDevices/IDeviceInitializeCallbackReceiver.h"

#include "engine/input/InputDevice.h"
#include "engine/input/InputSystem.h"

namespace game {

// An input device whose state lives in one record shared by every device of the class: before
// every input update it polls (Update) and queues the whole record as a state event, as real
// hardware would. Instances made by hand only register the class (Initialize); the device that
// delivers input is the one the input system makes from the registered layout.
template <typename TState>
class BaseVirtualDevice : public engine::InputDevice,
                          public engine::IInputUpdateCallbackReceiver,
                          public IDeviceInitializeCallbackReceiver {
public:
    // The device of this class made current last (the one added), or null once it is removed.
    static inline BaseVirtualDevice* current = nullptr;

    // Polls, then queues the shared record stamped with the current time.
    void OnUpdate() override {
        Update();
        engine::InputSystem::QueueStateEvent(*this, _state);
    }
    // OnInitializeStarted, RegisterDevice, AddDevice, OnInitializeFinished, in this order.
    void Initialize() override {
        OnInitializeStarted();
        RegisterDevice();
        AddDevice();
        OnInitializeFinished();
    }

    // The shared state record of this device class.
    static const TState& state() { return _state; }

protected:
    // Registers the class's layout with the input system.
    virtual void RegisterDevice() = 0;
    // Adds the device unless one of this class is already added.
    virtual void AddDevice() = 0;
    // The controls are built (take the child controls here).
    virtual void OnFinishedSetup() = 0;
    // Polls the platform and writes the shared record.
    virtual void Update() = 0;
    virtual void OnInitializeFinished() {}
    virtual void OnInitializeStarted() {}

    void FinishSetup() override {
        engine::InputDevice::FinishSetup();
        OnFinishedSetup();
    }
    void MakeCurrent() override {
        engine::InputDevice::MakeCurrent();
        current = this;
    }
    void OnRemoved() override {
        engine::InputDevice::OnRemoved();
        if (current == this) current = nullptr;
    }

    static inline TState _state{};
};

} // namespace game
