/*
 * Runs the game up to a level and steers with a simulated mouse, following the input from pointer
 * events through the on-screen stick to the value of the "Move" action. It also checks how long
 * the touch hint lives. StartLevel has to come first in a test, because it finds the screen and
 * the hint and adds the mouse that Pointer uses.
 */
#include "game/Scripts/UI/ScreensFixture.h"

#include "game/AmazonFireTvHelper/Input/InputObserver.h"

#include "game/AmazonFireTvHelper/Input/PlayerInputActions.h"
#include "game/Modules/LevelModule/LevelController.h"
#include "game/Scripts/UI/InGame/JoystickScreen.h"
#include "game/Scripts/UI/InGame/TutorialObject.h"

#include "engine/core/Time.h"
#include "engine/di/SceneContext.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/InputSystem.h"

#include <cmath>

#include "game/CustomInputSystem/VirtualDevices/VirtualDevicesInitializer.h"
using namespace game;

namespace {

// The level's on-screen stick, driven with the mouse as a finger.
class JoystickScreenTest : public screenstest::ScreensFixture {
protected:
    void StartLevel() {
        // What the game does before its first scene: the stick reaches "Move" through the virtual devices.
        VirtualDevicesInitializer::Initialize();
        ASSERT_TRUE(engine::SceneManager::LoadScene("Bootstrap"));
        ASSERT_TRUE(StepUntil([] { return CurrentStateName() == "MainMenuState"; }, 600));
        CloseStartUpOffer();
        // Loads the level through its controller, with no click in the lobby, once the start-up
        // offer is closed.
        engine::ProjectContext::Container().Resolve<LevelController>()->LoadCurrentLevel(true, nullptr);
        ASSERT_TRUE(StepUntil([this] {
            // Looked up again on every poll, since the screen may not exist until the level has
            // loaded.
            screen = FindRoot<JoystickScreen>();
            return CurrentStateName() == "LevelState" && Shown(screen);
        }, 600));
        hint = screen->gameObject()->GetComponentInChildren<TutorialObject>(true);
        ASSERT_NE(hint, nullptr);
        mouse = engine::InputSystem::AddDevice("Mouse");
    }

    void Pointer(engine::Vector2 position, float button) {
        // Position and button are queued before the single step, so both arrive in the same frame.
        engine::InputSystem::QueueDeltaStateEvent(*mouse->GetControl("position"), engine::InputValue::FromVector2(position));
        engine::InputSystem::QueueDeltaStateEvent(*mouse->GetControl("leftButton"), engine::InputValue::FromFloat(button));
        Step();
    }

    // Gives a zero vector if the actions, their map or "Move" itself is missing.
    static engine::Vector2 Move() {
        PlayerInputActions* actions = InputObserver::playerInputActions();
        engine::InputAction* move = actions && actions->gameplay ? actions->gameplay->FindAction("Move") : nullptr;
        return move ? move->ReadValue<engine::Vector2>() : engine::Vector2{};
    }

    JoystickScreen* screen = nullptr;
    TutorialObject* hint = nullptr;
};

TEST_F(JoystickScreenTest, DraggingAnywhereSteersAndTheHintLeavesASecondAfterTheFirstTouch) {
    StartLevel();
    // The handle can still be asked after the hint is destroyed, which the plain pointer could not
    // answer.
    const engine::Ref<TutorialObject> shownHint(hint);
    Step(30);
    EXPECT_TRUE(shownHint.IsAlive()) << "the hint waits for the first touch";

    // The press sets the starting point and the second call drags 200 to the right at the same
    // height, so x must be large and y close to zero.
    Pointer({400.0f, 300.0f}, 1.0f);
    Pointer({600.0f, 300.0f}, 1.0f);
    Step(2);
    const engine::Vector2 steering = Move();
    EXPECT_GT(std::abs(steering.x), 0.5f) << "a drag to the side steers sideways";
    EXPECT_LT(std::abs(steering.y), 0.1f);

    // Read a few frames after the press, a delay that the 0.1 s tolerance has to cover.
    const double touchedAt = engine::Time::unscaledTime();
    ASSERT_TRUE(StepUntil([&] { return !shownHint.IsAlive(); }, 200));
    EXPECT_NEAR(engine::Time::unscaledTime() - touchedAt, 1.0f, 0.1f) << "about a second of real time after the touch";

    // The button is released where the drag ended, so only the release can bring the steering back
    // to zero.
    Pointer({600.0f, 300.0f}, 0.0f);
    Step(2);
    EXPECT_LT(Move().Magnitude(), 0.01f) << "letting go stops steering";
}

} // namespace
