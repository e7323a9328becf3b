/*
 * Gives the input tests a small engine without scenes or rendering: input system, clock, frame
 * loop and the devices the game reads. Tests queue device states or pointer events, and nothing
 * reaches the controls until Frame runs the loop, whose input phase updates the input system.
 * SetUp and TearDown both reset the shared engine state, so no device, system or object passes
 * from one test to the next.
 */
#pragma once

#include "game/CustomInputSystem/VirtualDevices/MobileVirtualDevice.h"
#include "game/CustomInputSystem/VirtualDevices/MouseVirtualDevice.h"
#include "game/CustomInputSystem/VirtualDevices/VirtualDevicesInitializer.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/InputControl.h"
#include "engine/input/InputSystem.h"
#include "engine/input/PointerPolling.h"

#include <gtest/gtest.h>

// The devices the game meets: keyboard, mouse, a gamepad, a joystick and, registered as before
// the first scene, the two virtual devices. Frames run through the frame loop with the input
// update in its input phase.
class InputGameFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::InputSystem::Reset();
        engine::Time::Reset();
        // Without this system a call to Frame would leave the queued events unread.
        engine::FrameLoop::AddSystem(engine::FramePhase::Input, [] { engine::InputSystem::Update(); });
        keyboard = engine::InputSystem::AddDevice("Keyboard");
        mouse = engine::InputSystem::AddDevice("Mouse");
        gamepad = engine::InputSystem::AddDevice("Gamepad");
        joystick = engine::InputSystem::AddDevice("Joystick");
        // Has to follow the reset, which would drop the devices again, and precede the lookups
        // below.
        game::VirtualDevicesInitializer::Initialize();
        mobile = engine::InputSystem::GetDevice<game::MobileVirtualDevice>();
        mouseVirtual = engine::InputSystem::GetDevice<game::MouseVirtualDevice>();
        ASSERT_NE(mobile, nullptr);
        ASSERT_NE(mouseVirtual, nullptr);
    }
    void TearDown() override {
        // Objects go first, while the input system they may use is still there.
        engine::World::Reset();
        engine::FrameLoop::ClearSystems();
        engine::InputSystem::Reset();
        engine::Time::Reset();
    }

    static void Frame() { engine::FrameLoop::Step(0.016f); }
    // Only queues the value; it can be read after the next Frame and then stays until another
    // event changes it. The path must name an existing control, as the result of GetControl is
    // dereferenced unchecked.
    static void Set(engine::InputDevice* device, const char* path, float value) {
        engine::InputSystem::QueueDeltaStateEvent(*device->GetControl(path), engine::InputValue::FromFloat(value));
    }
    static void Set(engine::InputDevice* device, const char* path, engine::Vector2 value) {
        engine::InputSystem::QueueDeltaStateEvent(*device->GetControl(path), engine::InputValue::FromVector2(value));
    }
    // A press of the primary mouse button at `from`, released at `to` two frames later.
    static void MouseSwipe(engine::Vector2 from, engine::Vector2 to) {
        // The position is queued ahead of the button, so the press starts at `from` and the
        // release ends at `to`. Each half gets its own frame, so the press is processed before the
        // release.
        engine::PointerPolling::QueueMousePosition(from);
        engine::PointerPolling::QueueMouseButton(0, true);
        Frame();
        engine::PointerPolling::QueueMousePosition(to);
        engine::PointerPolling::QueueMouseButton(0, false);
        Frame();
    }
    static engine::Vector2 Read(engine::InputDevice* device, const char* path) {
        return device->GetControl(path)->ReadValue().As<engine::Vector2>();
    }

    // The input system owns the devices; these pointers are valid only until its next Reset.
    engine::InputDevice* keyboard = nullptr;
    engine::InputDevice* mouse = nullptr;
    engine::InputDevice* gamepad = nullptr;
    engine::InputDevice* joystick = nullptr;
    game::MobileVirtualDevice* mobile = nullptr;
    game::MouseVirtualDevice* mouseVirtual = nullptr;
};
