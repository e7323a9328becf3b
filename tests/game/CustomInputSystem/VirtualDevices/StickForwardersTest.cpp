/*
 * Drives the on-screen sticks with simulated pointer input and follows the direction all the way
 * to the game's "Move" action. A forwarder beside the stick raises the stick's direction through
 * JoyStickHandler each frame, the mobile virtual device turns it into two bytes, and "Move" reads
 * those bytes back with both axes inverted. That route takes an extra frame, which the tests allow
 * for before they read. Other tests listen to JoyStickHandler directly to count what the
 * forwarders raise, also when the stick is of the wrong kind.
 */
#include "engine/support/TestFolders.h"
#include "engine/ui/EventFixture.h"

#include "game/CustomInputSystem/VirtualDevices/DynamicStickForwarder.h"
#include "game/CustomInputSystem/VirtualDevices/FloatingStickForwarder.h"
#include "game/CustomInputSystem/VirtualDevices/JoyStickHandler.h"
#include "game/CustomInputSystem/VirtualDevices/JoystickVIrtualDeviceListener.h"
#include "game/CustomInputSystem/VirtualDevices/MobileVirtualDevice.h"
#include "game/CustomInputSystem/VirtualDevices/VirtualDevicesInitializer.h"

#include "engine/input/InputAction.h"
#include "engine/ui/OnScreenStick.h"

#include <functional>

namespace {

using engine::Vector2;

// The interface on an 800 x 600 screen with its event system, the virtual devices registered as
// before the first scene, and "GamePlay"/"Move" of the game's action set enabled. The stick's area
// is 300 x 300 with its lower-left corner at (100, 100); its ring (radius 100) rests at (250, 250).
class StickForwardersTest : public uitest::EventFixture {
protected:
    void SetUp() override {
        EventFixture::SetUp();
        // The device must exist before the action map is enabled below, so that "Move" has a stick
        // to read.
        game::VirtualDevicesInitializer::Initialize();
        ASSERT_NE(engine::InputSystem::GetDevice<game::MobileVirtualDevice>(), nullptr);
        engine::InputActionMap* gameplay = actions->FindActionMap("GamePlay");
        ASSERT_NE(gameplay, nullptr);
        gameplay->Enable();
        move = gameplay->FindAction("Move");
        ASSERT_NE(move, nullptr);
    }

    // The caller chooses the stick and forwarder; the area, the parts and the first step are the
    // same for each kind. That step runs a frame on the new components before a test touches the
    // stick.
    engine::OnScreenStick* Build(const std::function<engine::OnScreenStick*(engine::GameObject*)>& addStickAndForwarder) {
        engine::RectTransform* area = MakeRect("Stick", canvas->rectTransform());
        Place(area, 100, 100, 300, 300);
        engine::OnScreenStick* stick = addStickAndForwarder(area->gameObject());
        // The ring's size of 200 gives the radius of 100 by which the drags below are measured.
        stick->BuildParts(nullptr, nullptr, 200, 80);
        Step();
        return stick;
    }

    // "Move" once the device has taken the frame's forwarded direction (it queues it at the next
    // frame's input update).
    Vector2 MoveAfterNextFrame() {
        Step();
        return move->ReadValue<Vector2>();
    }

    engine::InputAction* move = nullptr;
};

// Adds the stick first, so it is already on the object when the forwarder looks for it. As a plain
// function template it can be stored in the table below as a function pointer.
template <typename TStick, typename TForwarder>
engine::OnScreenStick* StickWith(engine::GameObject* object) {
    auto* stick = object->AddComponent<TStick>();
    object->AddComponent<TForwarder>();
    return stick;
}

// The bytes have no exact centre: 2 * 128 / 255 - 1 = 1/255 and 2 * 127 / 255 - 1 = -1/255. A
// resting axis is therefore one such step away from zero.
constexpr float BYTE_STEP = 1.0f / 255.0f; // 128 reads +1/255, 127 reads -1/255

TEST_F(StickForwardersTest, EveryStickKindSteersMoveThroughItsForwarderAndRestsOnRelease) {
    // The fixed stick is pressed at its ring's centre, (250, 250). The other two are pressed away
    // from it, at (200, 200), and the drags are still measured from the press.
    struct Kind {
        const char* name;
        engine::OnScreenStick* (*make)(engine::GameObject*);
        Vector2 press;
    };
    const Kind kinds[] = {
        {"fixed, through the listener of any stick", &StickWith<engine::FixedOnScreenStick, game::JoystickVIrtualDeviceListener>, {250, 250}},
        {"floating", &StickWith<engine::FloatingOnScreenStick, game::FloatingStickForwarder>, {200, 200}},
        {"dynamic", &StickWith<engine::DynamicOnScreenStick, game::DynamicStickForwarder>, {200, 200}},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        engine::OnScreenStick* stick = Build(kind.make);
        Press(kind.press.x, kind.press.y);
        // 100 pixels is exactly the ring's radius and so full deflection.
        MoveTo(kind.press.x + 100, kind.press.y);
        // Right (1, 0) is written as bytes (255, 128) and read inverted by "Move".
        Vector2 value = MoveAfterNextFrame();
        EXPECT_NEAR(value.x, -1.0f, 1e-4f);
        EXPECT_NEAR(value.y, -BYTE_STEP, 1e-4f);
        // 150 pixels is beyond the radius and must be capped at (0, 1). Its bytes (128, 255) read
        // (1/255, 1), which "Move" inverts to (-1/255, -1).
        MoveTo(kind.press.x, kind.press.y + 150);
        value = MoveAfterNextFrame();
        EXPECT_NEAR(value.x, -BYTE_STEP, 1e-4f) << "up reads a negative y";
        EXPECT_NEAR(value.y, -1.0f, 1e-4f);
        // Rest is written as 127 on both axes, not 128, so the inverted reading is +1/255 here
        // while the unused axis above read -1/255.
        Release(kind.press.x, kind.press.y + 150);
        value = MoveAfterNextFrame();
        EXPECT_NEAR(value.x, BYTE_STEP, 1e-4f) << "the neutral bytes 127, 127";
        EXPECT_NEAR(value.y, BYTE_STEP, 1e-4f);
        // The next kind is built in the same place; a stick left behind would take its presses and
        // go on forwarding.
        engine::GameObject::Destroy(stick->gameObject());
        Step();
    }
}

TEST_F(StickForwardersTest, ForwardersRaiseEveryFrameAlsoAtRest) {
    Build(&StickWith<engine::FloatingOnScreenStick, game::FloatingStickForwarder>);
    std::vector<Vector2> raised;
    const auto token = game::JoyStickHandler::OnMove.Subscribe([&](const Vector2& v) { raised.push_back(v); });
    // Three frames without a touch must raise three zero directions, one each.
    Step(3);
    EXPECT_EQ(raised, (std::vector<Vector2>{{0, 0}, {0, 0}, {0, 0}}));
    raised.clear();
    Press(200, 200);
    // 50 pixels up on a radius of 100 gives 0.5. Press and MoveTo each account for one raised
    // value.
    MoveTo(200, 250);
    EXPECT_EQ(raised, (std::vector<Vector2>{{0, 0}, {0, 0.5f}})) << "the press frame, then the drag";
    Release(200, 250);
    // The handler refers to the local vector, and OnMove is static, so the subscription must end
    // with the test.
    game::JoyStickHandler::OnMove.Unsubscribe(token);
}

TEST_F(StickForwardersTest, AForwarderWithoutItsKindOfStickWarnsAndForwardsNothing) {
    // Capturing starts before the sticks are built, because the warnings come while the forwarders
    // start up.
    testsupport::LogCapture log;
    // A dynamic stick is not the floating one, and the floating one is not the dynamic one.
    Build(&StickWith<engine::DynamicOnScreenStick, game::FloatingStickForwarder>);
    Build(&StickWith<engine::FloatingOnScreenStick, game::DynamicStickForwarder>);
    EXPECT_TRUE(log.Has({"[FloatingStickForwarder]", "no floating on-screen stick"}));
    EXPECT_TRUE(log.Has({"[DynamicStickForwarder]", "nothing is forwarded"}));
    // Counting begins after both are built; a single zero direction from either forwarder would
    // already fail the test.
    int raised = 0;
    const auto token = game::JoyStickHandler::OnMove.Subscribe([&](const Vector2&) { ++raised; });
    Press(200, 200);
    MoveTo(250, 200);
    Release(250, 200);
    EXPECT_EQ(raised, 0);
    game::JoyStickHandler::OnMove.Unsubscribe(token);
}

} // namespace
