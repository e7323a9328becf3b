#pragma once

#include "game/support/EngineFixture.h"
#include "game/support/GameStateSupport.h"

#include "game/Components/GameLoop/TimerGameLoopConfig.h"
#include "game/Scripts/Infrastructure/StateMachineNames.h"
#include "game/Scripts/Services/StateMachine/StateMachineService.h"
#include "game/Scripts/Services/StateMachine/States/ExitableState.h"
#include "game/Modules/UIModule/Scripts/Screens/BaseScreen.h"
#include "game/Scripts/UI/Lobby/LobbyScreen.h"
#include "game/WexoToolKit/Runtime/Core/RateUsManager.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKit.h"
#include "game/WexoToolKit/UIElements/RateUs/RateUsScaleAnimation.h"
#include "game/WexoToolKit/UIElements/RateUs/RateUsView.h"

#include "engine/core/World.h"
#include "engine/di/SceneContext.h"
#include "engine/input/InputControl.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputSystem.h"
#include "engine/input/InputValue.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

#include "game/support/RateUsManagerTestAccess.h"
#include "game/support/RateUsViewTestAccess.h"
#include "game/support/StartUpOfferSupport.h"

#include <string>

namespace screenstest {

// The whole game headless, driven through its screens with the mouse and the keyboard.
class ScreensFixture : public testsupport::EngineFixture {
protected:
    static std::string CurrentStateName() { return testsupport::CurrentStateName(); }

    // The first component of type T on a root object of any loaded scene.
    template <typename T>
    static T* FindRoot() {
        for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
            for (engine::GameObject* root : engine::World::Instance().RootObjectsOf(engine::SceneManager::GetSceneAt(i))) {
                if (auto* found = root->GetComponent<T>(); found && !root->IsDestroying()) return found;
            }
        }
        return nullptr;
    }

    static bool Shown(const game::BaseScreen* screen) {
        return screen && screen->state() && screen->canvasGroup()->interactable() && screen->canvasGroup()->alpha() == 1.0f;
    }

    // Boots from the boot scene to the lobby as a new player does and closes the start-up offer;
    // the lobby's screen, or null (a failure is added) when it never shows.
    game::LobbyScreen* BootToTheLobby() {
        if (!engine::SceneManager::LoadScene("Bootstrap")) {
            ADD_FAILURE() << "no boot scene";
            return nullptr;
        }
        game::LobbyScreen* lobby = nullptr;
        if (!StepUntil([] { return CurrentStateName() == "MainMenuState"; }) || !StepUntil([&] {
                lobby = FindRoot<game::LobbyScreen>();
                return Shown(lobby);
            }, 400)) {
            ADD_FAILURE() << "the lobby never showed";
            return nullptr;
        }
        CloseStartUpOffer();
        return lobby;
    }

    // The first button under `root` (inactive ones included) whose object has that name.
    static engine::Button* FindButton(const engine::GameObject* root, const std::string& name) {
        for (engine::Button* button : root->GetComponentsInChildren<engine::Button>(true)) {
            if (button->gameObject()->name() == name) return button;
        }
        return nullptr;
    }

    // A left click of the mouse at the middle of the control, as the player makes it.
    void ClickOn(const engine::Component* control) {
        if (!mouse) mouse = engine::InputSystem::AddDevice("Mouse");
        const auto corners = static_cast<engine::RectTransform*>(control->transform())->GetWorldCorners();
        const engine::Vector2 middle{(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
        engine::InputSystem::QueueDeltaStateEvent(*mouse->GetControl("position"), engine::InputValue::FromVector2(middle));
        Step();
        engine::InputSystem::QueueDeltaStateEvent(*mouse->GetControl("leftButton"), engine::InputValue::FromFloat(1));
        Step();
        engine::InputSystem::QueueDeltaStateEvent(*mouse->GetControl("leftButton"), engine::InputValue::FromFloat(0));
        Step();
    }

    // Boots to the main menu with half-second level start and end delays and `revives` revives.
    static void BootWithShortLevelDelays(int revives) {
        ASSERT_TRUE(engine::SceneManager::LoadScene("Bootstrap"));
        ASSERT_TRUE(StepUntil([] { return CurrentStateName() == "MainMenuState"; }));
        auto* config = engine::AssetRegistry::Load<game::TimerGameLoopConfig>("Gameplay/GameLoop/TimerGameLoop");
        config->levelStartDelay = 0.5f;
        config->levelEndDelay = 0.5f;
        config->maxRevives = revives;
    }

    // Boots from "Bootstrap" until the main-menu state shows its screen S, then closes the
    // start-up offer; null when the screen never shows.
    template <typename S>
    S* BootToMainMenu() {
        if (!engine::SceneManager::LoadScene("Bootstrap")) return nullptr;
        S* screen = nullptr;
        if (!StepUntil([&] { return CurrentStateName() == "MainMenuState" && Shown(screen = FindRoot<S>()); }, 600)) return nullptr;
        CloseStartUpOffer();
        return screen;
    }

    // The rate-us prompt that the toolkit opens after the first level of every run, closed with its
    // close button as the player does; false when no prompt opened.
    bool CloseRateUsPrompt() {
        game::RateUsManager* rateUs = game::WexoToolKit::Instance().RateUsManager();
        game::RateUsView* view = nullptr;
        if (!StepUntil([&] { return rateUs && (view = game::RateUsManagerTestAccess::LastView(*rateUs)) != nullptr; }, 100)) return false;
        const engine::Ref<game::RateUsView> open(view);
        Step(40); // the panel scales in
        ClickOn(game::RateUsViewTestAccess::CloseButtonAnimation(*view).Get());
        return StepUntil([&] { return !open.IsAlive(); }, 200);
    }

    // The subscription offer that a launch without the subscription opens at start-up, closed as its
    // close button does; false when none opened.
    bool CloseStartUpOffer() {
        if (!StepUntil([] { return testsupport::OfferOnScreen() != nullptr; }, 100)) return false;
        return testsupport::CloseOfferOnScreen([this](auto done) { return StepUntil(done, 100); });
    }

    engine::InputDevice* mouse = nullptr;
};

} // namespace screenstest
