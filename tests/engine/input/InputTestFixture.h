/*
 * Gives input tests a clean static input system and clock, and records what an action does. A test
 * loads actions, queues control values with Set, then calls Frame, which advances time and runs
 * the input update that follows the queueing. PhaseRecorder subscribes to one action's three
 * events and appends what they report, so a test can compare the sequence after some frames.
 */
#pragma once

#include "engine/core/Time.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputControl.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// A fresh input system per test, frames stepped by hand, and helpers that queue control changes
// the way the SDL bridge does.
class InputTestFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::InputSystem::Reset();
        engine::Time::Reset();
    }
    void TearDown() override {
        // The assets go first, so they are destroyed before the input system is reset.
        _assets.clear();
        engine::InputSystem::Reset();
        engine::Time::Reset();
    }

    static void Frame() {
        // Time moves before the update, so input handled in this frame sees the new frame's clock.
        engine::Time::BeginFrame(0.016f);
        engine::InputSystem::Update();
    }
    static engine::InputDevice* Add(const char* layout) { return engine::InputSystem::AddDevice(layout); }
    static void Set(engine::InputDevice* device, const char* path, float value) {
        engine::InputControl* control = device->GetControl(path);
        // ASSERT_NE returns from this helper only: with a wrong path the test is marked failed but
        // its body runs on, with nothing queued.
        ASSERT_NE(control, nullptr) << path;
        engine::InputSystem::QueueDeltaStateEvent(*control, engine::InputValue::FromFloat(value));
    }
    static void Set(engine::InputDevice* device, const char* path, engine::Vector2 value) {
        engine::InputControl* control = device->GetControl(path);
        ASSERT_NE(control, nullptr) << path;
        engine::InputSystem::QueueDeltaStateEvent(*control, engine::InputValue::FromVector2(value));
    }
    // A set parsed from JSON, owned by the fixture; fails the test when it does not parse.
    engine::InputActionAsset* Load(const std::string& json) {
        auto asset = engine::InputActionAsset::FromJson(json, "test");
        // A non-fatal check: after a failed parse the null is stored and returned, so the caller
        // must not dereference it blindly.
        EXPECT_NE(asset, nullptr);
        _assets.push_back(std::move(asset));
        return _assets.back().get();
    }

private:
    std::vector<std::unique_ptr<engine::InputActionAsset>> _assets;
};

// Records the phases an action goes through, in order.
struct PhaseRecorder {
    // Runs parallel to values: values[i] came with phases[i].
    std::vector<std::string> phases;
    std::vector<engine::InputValue> values;

    PhaseRecorder() = default;
    // The subscribed lambdas capture this, so a copy would share tokens while the callbacks still
    // wrote to the source object.
    PhaseRecorder(const PhaseRecorder&) = delete;
    PhaseRecorder& operator=(const PhaseRecorder&) = delete;
    // Stops listening (the action may outlive the recorder).
    ~PhaseRecorder() {
        if (!_action) return;
        _action->Started.Unsubscribe(_tokens[0]);
        _action->Performed.Unsubscribe(_tokens[1]);
        _action->Canceled.Unsubscribe(_tokens[2]);
    }
    // Call it once per recorder: a second call would overwrite the tokens, and the destructor
    // could no longer remove the first subscriptions. The action must still exist when the
    // recorder is destroyed.
    void Attach(engine::InputAction& action) {
        _action = &action;
        _tokens[0] = action.Started.Subscribe([this](const engine::InputAction::CallbackContext& c) { Add("started", c); });
        _tokens[1] = action.Performed.Subscribe([this](const engine::InputAction::CallbackContext& c) { Add("performed", c); });
        _tokens[2] = action.Canceled.Subscribe([this](const engine::InputAction::CallbackContext& c) { Add("canceled", c); });
    }
    void Add(const char* phase, const engine::InputAction::CallbackContext& context) {
        phases.emplace_back(phase);
        values.push_back(context.value);
    }
    // Hands over the phases since the last call and starts afresh. The values are dropped too, so
    // read them before calling this.
    std::vector<std::string> Take() {
        std::vector<std::string> taken;
        taken.swap(phases);
        values.clear();
        return taken;
    }

private:
    engine::InputAction* _action = nullptr;
    engine::SubscriptionToken _tokens[3] = {0, 0, 0};
};
