/*
 * Checks the sample controller and the move logger from device input to visible result. For the
 * controller, keys, stick directions and mouse swipes go through the virtual devices and its
 * action set, and come out as forces that the fixture records from the body's ForceAdded event.
 * The logger tests stand apart from the fixture: they reset the input system themselves, add just
 * a keyboard and listen through a log hook. As log level and hooks are shared by the process, both
 * put them back at the end.
 */
#include "game/CustomInputSystem/InputGameFixture.h"

#include "game/CustomInputSystem/Sample/GameController.h"
#include "game/CustomInputSystem/Sample/MoveDebugLogger.h"
#include "game/CustomInputSystem/Sample/SampleRigidbody.h"
#include "game/CustomInputSystem/VirtualDevices/JoyStickHandler.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

#include <string>
#include <vector>

using engine::Vector2;
using engine::Vector3;
using game::ForceMode;

namespace {

// One ForceAdded event, kept with its mode so that a steady push and an impulse can be told apart.
struct Push {
    Vector3 force;
    ForceMode mode;
};

class GameControllerTest : public InputGameFixture {
protected:
    void SetUp() override {
        InputGameFixture::SetUp();
        engine::GameObject* playerObject = engine::GameObject::Create("Player");
        body = playerObject->AddComponent<game::SampleRigidbody>();
        // Subscribed before the controller exists, so that not even its first push is missed.
        body->ForceAdded.Subscribe([this](const Vector3& force, ForceMode mode) { pushes.push_back({force, mode}); });
        // The scope lasts to the end of SetUp and holds back the waking of objects built inside
        // it. Without it AddComponent could wake the controller while its player is still null.
        engine::World::ConstructionScope scope; // the player is set before the controller wakes
        engine::GameObject* controllerObject = engine::GameObject::Create("Controller");
        controller = controllerObject->AddComponent<game::GameController>();
        controller->player = playerObject;
    }

    game::SampleRigidbody* body = nullptr;
    game::GameController* controller = nullptr;
    std::vector<Push> pushes;
};

TEST_F(GameControllerTest, MovePushesEveryFrameWithForty) {
    // Queued once, yet it pushes in both frames, because the key stays down until another event
    // releases it. Full deflection (1, 0) times 40 gives the force (40, 0, 0).
    Set(keyboard, "d", 1.0f);
    Frame();
    Frame();
    ASSERT_EQ(pushes.size(), 2u);
    EXPECT_EQ(pushes[0].force, (Vector3{40, 0, 0}));
    EXPECT_EQ(pushes[0].mode, ForceMode::Force);
}

TEST_F(GameControllerTest, MoveOfLengthPointOneOrLessPushesNothing) {
    // (0.1 + 1) * 0.5 * 255 = 140.25 becomes byte 140, and 2 * 140 / 255 - 1 is about 0.098, just
    // under the limit.
    game::JoyStickHandler::RaiseAction({0.1f, 0}); // reads about 0.098 after the byte mapping
    Frame();
    Frame();
    EXPECT_TRUE(pushes.empty());
    // Shows that the silence above came from the length and not from a broken path: 0.5 becomes
    // byte 191 and reads about 0.498.
    game::JoyStickHandler::RaiseAction({0.5f, 0});
    Frame();
    EXPECT_FALSE(pushes.empty());
}

TEST_F(GameControllerTest, SwipePushesOneUnitStepAsAnImpulse) {
    // The offset is (200, 10), so the longer axis wins and the small rise is dropped. The length
    // of the swipe does not scale the push: one unit step times 20.
    MouseSwipe({100, 100}, {300, 110});
    ASSERT_EQ(pushes.size(), 1u);
    EXPECT_EQ(pushes[0].force, (Vector3{20, 0, 0}));
    EXPECT_EQ(pushes[0].mode, ForceMode::Impulse);
    // The impulse changes the velocity by its full 20 at once, not scaled by the 0.016 s of the
    // frame.
    EXPECT_EQ(body->velocity(), (Vector3{20, 0, 0}));
}

TEST_F(GameControllerTest, DisabledControllerDisablesItsSet) {
    controller->SetEnabled(false);
    // Lets a frame pass before the key goes down, so the set is already off when the input
    // arrives.
    Frame();
    EXPECT_FALSE(controller->playerControls()->asset()->enabled());
    Set(keyboard, "d", 1.0f);
    Frame();
    EXPECT_TRUE(pushes.empty());
}

TEST(MoveDebugLoggerTest, LogsEachChangeOfMoveOnceAndStartsOnlyOneSet) {
    const engine::LogLevel level = engine::Log::GetLevel();
    engine::Log::SetLevel(engine::LogLevel::Debug);
    engine::InputSystem::Reset();
    engine::InputDevice* keyboard = engine::InputSystem::AddDevice("Keyboard");
    std::vector<std::string> lines;
    // Other debug messages are filtered out by the prefix. The lambda's own level parameter hides
    // the saved one outside.
    const auto hook = engine::Log::AddHook([&lines](engine::LogLevel level, std::string_view message) {
        if (level == engine::LogLevel::Debug && message.starts_with("[MoveDebugLogger]")) lines.emplace_back(message);
    });
    game::MoveDebugLogger::Start();
    // The second Start must not add another enabled set, which would log each change twice.
    game::MoveDebugLogger::Start();
    game::MoveDebugLogger* logger = game::MoveDebugLogger::instance();
    ASSERT_NE(logger, nullptr);
    // Compared as a difference, since the count need not start at zero in this test.
    const int before = logger->loggedCount();
    engine::InputSystem::QueueDeltaStateEvent(*keyboard->GetControl("w"), engine::InputValue::FromFloat(1));
    engine::InputSystem::Update();
    // A second update with the key still held brings no change and so no second line.
    engine::InputSystem::Update();
    EXPECT_EQ(logger->loggedCount(), before + 1) << "one line per change, whatever Start was called";
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "[MoveDebugLogger] GamePlay/Move (0.000, 1.000) from /Keyboard/w");
    // The hook refers to the local list, so it has to go before the test returns.
    engine::Log::RemoveHook(hook);
    engine::InputSystem::Reset();
    engine::Log::SetLevel(level);
}

// Above debug level a moving stick writes nothing, not even to the hooks.
TEST(MoveDebugLoggerTest, WritesNothingAboveDebugLevel) {
    const engine::LogLevel level = engine::Log::GetLevel();
    engine::Log::SetLevel(engine::LogLevel::Info);
    engine::InputSystem::Reset();
    engine::InputDevice* keyboard = engine::InputSystem::AddDevice("Keyboard");
    int lines = 0;
    const auto hook = engine::Log::AddHook([&lines](engine::LogLevel, std::string_view message) {
        if (message.starts_with("[MoveDebugLogger]")) ++lines;
    });
    game::MoveDebugLogger::Start();
    // Both the hook and the logger's own count are watched, so a line that is counted but not
    // delivered would fail as well.
    const int before = game::MoveDebugLogger::instance()->loggedCount();
    engine::InputSystem::QueueDeltaStateEvent(*keyboard->GetControl("d"), engine::InputValue::FromFloat(1));
    engine::InputSystem::Update();
    EXPECT_EQ(lines, 0);
    EXPECT_EQ(game::MoveDebugLogger::instance()->loggedCount(), before);
    engine::Log::RemoveHook(hook);
    engine::InputSystem::Reset();
    engine::Log::SetLevel(level);
}

} // namespace
