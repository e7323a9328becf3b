#pragma once

#include "game/support/EngineFixture.h"

#include "game/Scripts/Infrastructure/RoutineRunner.h"
#include "game/Scripts/Services/StateMachine/StateMachine.h"
#include "game/Scripts/Services/StateMachine/StateMachineService.h"
#include "game/Scripts/Services/StateMachine/StateTransitionHolder.h"
#include "game/Scripts/Services/StateMachine/States/AssetState.h"
#include "game/Scripts/UI/GameScreensConfig.h"
#include "game/Scripts/UI/GameScreensSetup.h"
#include "game/Modules/UIModule/Scripts/Screens/BaseScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/di/DiContainer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventData.h"

#include <functional>
#include <memory>

namespace screenstest {

// One screen at a time, built from the game's screen configuration, on a state machine over the
// game's states, injected from a container the test fills.
class ScreenUnitFixture : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        config = engine::AssetRegistry::Load<game::GameScreensConfig>(game::GameScreensSetup::CONFIG_PATH);
        ASSERT_NE(config, nullptr);
        runner = engine::GameObject::Create("RoutineRunner")->AddComponent<game::RoutineRunner>();
        service = std::make_unique<game::StateMachineService>(runner);
        for (game::AssetState* state : {config->mainMenuState, config->levelState, config->reviveState, config->battlePassState, config->resultState}) {
            holder.Transitions.push_back({state});
        }
        service->CreateStateMachine("GameLoopStateMachine", &holder);
        machine = service->GetStateMachine("GameLoopStateMachine");
    }

    // Builds the screen inside a construction scope, injects it from `container`, then wakes it.
    template <typename T>
    T* Build(const std::function<T*(const game::GameScreensConfig&)>& build) {
        T* screen = nullptr;
        {
            engine::World::ConstructionScope scope;
            screen = build(*config);
            container.InjectGameObject(screen->gameObject());
        }
        Step();
        return screen;
    }

    // Enters the state and steps until the screen has faded in.
    void ShowThrough(game::AssetState* state, const game::BaseScreen* screen) {
        state->Enter();
        ASSERT_TRUE(StepUntil([screen] { return screen->canvasGroup()->interactable() && screen->canvasGroup()->alpha() == 1.0f; }, 100));
    }

    // A submit on the button (as Enter or the remote's OK makes it), then a frame.
    static void ClickThrough(engine::Button* button) {
        ASSERT_NE(button, nullptr);
        engine::BaseEventData data;
        button->OnSubmit(data);
        Step();
    }

    static void StepSeconds(float seconds) { Step(static_cast<int>(seconds / FRAME + 0.5f)); }

    std::string CurrentState() const { return machine->currentState() ? machine->currentState()->path() : std::string(); }

    game::GameScreensConfig* config = nullptr;
    game::RoutineRunner* runner = nullptr;
    std::unique_ptr<game::StateMachineService> service;
    game::StateTransitionHolder holder;
    game::StateMachine* machine = nullptr;
    engine::DiContainer container;
};

} // namespace screenstest
