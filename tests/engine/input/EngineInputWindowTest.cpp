/*
 * Runs the engine with a window and checks that raw SDL input ends up as the value of an action.
 * SetUp starts the engine, then loads and enables a small action set; each test raises SDL input,
 * calls Engine::Step so that a frame consumes it, and reads Move. The set is created after
 * Engine::Initialize and released before Engine::Shutdown, so it never outlives the engine it
 * works in.
 */
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SdlInputBridge.h"
#include "engine/runtime/Engine.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

using namespace engine;

namespace {

// The engine with an (offscreen) window: SDL events pushed into SDL's queue reach actions
// through the platform, the bridge and the input update of the frame.
class EngineInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        EngineSettings settings;
        settings.headless = false;
        settings.assetsRoot = COILFRAY_ASSETS_DIR;
        settings.dataFolder = ::testing::TempDir() + "/engine-input";
        ASSERT_TRUE(Engine::Initialize(settings));
        set = InputActionAsset::FromJson(R"json({"maps": [{"name": "GamePlay",
            "actions": [{"name": "Move", "type": "Value", "expectedControlType": "Vector2", "initialStateCheck": true}],
            "bindings": [{"path": "<Gamepad>/leftStick", "action": "Move"},
                         {"name": "2D Vector", "path": "2DVector", "action": "Move", "isComposite": true},
                         {"name": "up", "path": "<Keyboard>/w", "action": "Move", "isPartOfComposite": true}]}]})json");
        ASSERT_NE(set, nullptr);
        set->Enable();
        move = set->FindAction("GamePlay/Move");
    }
    void TearDown() override {
        // Released while the engine is still up; move came from this set and must not be used
        // afterwards.
        set.reset();
        Engine::Shutdown();
    }
    Vector2 Move() const { return move->ReadValue<Vector2>(); }

    std::unique_ptr<InputActionAsset> set;
    InputAction* move = nullptr;
};

TEST_F(EngineInputTest, KeyboardEventsDriveActionsInTheFrameTheyArrive) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.scancode = SDL_SCANCODE_W;
    ASSERT_EQ(SDL_PushEvent(&key), 1);
    Engine::Step(0.016f);
    // W is bound only as the composite's "up" part, so holding it alone gives (0, 1).
    EXPECT_EQ(Move(), (Vector2{0, 1}));
}

TEST_F(EngineInputTest, ConnectedGameControllerBecomesAGamepadThatDrivesActions) {
    // Six axes, fifteen buttons and no hats.
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 15, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    Engine::Step(0.016f); // the controller-added event
    InputDevice* gamepad = InputSystem::FindDevice("Gamepad");
    ASSERT_NE(gamepad, nullptr);
    // SDL finds a joystick by instance id only once it has been opened, so this lookup relies on
    // the step above having handled the added controller.
    SDL_Joystick* joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    ASSERT_NE(joystick, nullptr);
    ASSERT_EQ(SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, 32767), 0);
    // A virtual axis change becomes an event at SDL's next joystick update; two frames leave room
    // for it to be raised and consumed.
    Engine::Step(0.016f);
    Engine::Step(0.016f);
    EXPECT_NEAR(Move().x, 1.0f, 1e-4f);
    SDL_JoystickDetachVirtual(index);
    Engine::Step(0.016f);
    EXPECT_EQ(InputSystem::FindDevice("Gamepad"), nullptr);
    // With the stick's device gone and no key held, Move falls back to zero.
    EXPECT_EQ(Move(), Vector2{});
}

} // namespace
