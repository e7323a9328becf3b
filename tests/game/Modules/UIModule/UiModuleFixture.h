/*
 * Builds the shared ground for interface tests on top of the engine fixture: a state machine whose
 * states the tests can reach by pointer, and a canvas to hang objects on. SetUp starts the engine
 * first, then hooks the log, then creates the runner, the service, the states and the canvas, each
 * step using what came before. Error lines flow through the hook into a list that tests search or
 * expect to be empty.
 */
#pragma once

#include "game/support/EngineFixture.h"

#include "game/Scripts/Infrastructure/RoutineRunner.h"
#include "game/Scripts/Services/StateMachine/StateMachine.h"
#include "game/Scripts/Services/StateMachine/StateMachineService.h"
#include "game/Scripts/Services/StateMachine/StateTransitionHolder.h"
#include "game/Scripts/Services/StateMachine/States/AssetState.h"
#include "game/Scripts/Services/StateMachine/States/PlayloadedState.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <memory>
#include <string>
#include <vector>

namespace uimodule {

// A headless engine with a state machine over states A, B and a payload state, a root canvas, and
// a record of the error lines logged.
class UiModuleFixture : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Screen::SetSize(800, 600);
        // Hooked before anything below is created, so errors raised while the state machine is
        // being built are recorded too.
        _logHook = engine::Log::AddHook([this](engine::LogLevel level, std::string_view message) {
            if (level == engine::LogLevel::Error) errors.emplace_back(message);
        });
        runner = engine::GameObject::Create("RoutineRunner")->AddComponent<game::RoutineRunner>();
        service = std::make_unique<game::StateMachineService>(runner);
        a = MakeState<game::AssetState>("A");
        b = MakeState<game::AssetState>("B");
        payload = MakeState<game::IntPayloadState>("Payload");
        // The three states must exist by now, as the holder takes their pointers; each gets an
        // entry of its own.
        holder.Transitions = {{a}, {b}, {payload}};
        service->CreateStateMachine("GameLoopStateMachine", &holder);
        machine = service->GetStateMachine("GameLoopStateMachine");
        root = engine::GameObject::CreateWith<engine::RectTransform>("Root")->AddComponent<engine::Canvas>();
    }

    void TearDown() override {
        // The hook captures this fixture, so it goes before the engine shuts down and before the
        // error list is destroyed.
        engine::Log::RemoveHook(_logHook);
        EngineFixture::TearDown();
        engine::Screen::SetSize(1280, 720);
    }

    // T must derive from ExitableState and be default constructible. The fixture keeps ownership
    // in _states, and the returned pointer stays valid as that vector grows, because only the
    // owning pointers move. The name only labels the call.
    template <typename T>
    T* MakeState(const std::string& name) {
        auto state = std::make_unique<T>();
        T* raw = state.get();
        _states.push_back(std::move(state));
        (void)name;
        return raw;
    }

    // An interface object under the root canvas (or `parent`).
    engine::GameObject* MakeUiObject(const std::string& name, engine::Transform* parent = nullptr) {
        // Without a parent this reads root, so it works only after SetUp has made the canvas.
        return engine::GameObject::CreateWith<engine::RectTransform>(name, parent ? parent : root->transform());
    }

    // Steps until `seconds` of frames have passed.
    static void StepSeconds(float seconds) { Step(static_cast<int>(seconds / FRAME + 0.5f)); }

    bool Logged(const std::string& text) const {
        for (const std::string& line : errors) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }

    game::RoutineRunner* runner = nullptr;
    std::unique_ptr<game::StateMachineService> service;
    game::StateTransitionHolder holder;
    game::AssetState* a = nullptr;
    game::AssetState* b = nullptr;
    game::IntPayloadState* payload = nullptr;
    game::StateMachine* machine = nullptr;
    engine::Canvas* root = nullptr;
    std::vector<std::string> errors;
    std::vector<std::string> journal;

private:
    std::vector<std::unique_ptr<game::ExitableState>> _states;
    std::uint64_t _logHook = 0;
};

} // namespace uimodule
