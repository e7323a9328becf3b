/*
 * Feeds key presses and stick values into an InputObserver and checks which events it raises, in
 * which order and with which values. The fixture subscribes to all five events and writes each as
 * a line in a journal; tests set keys, step frames and compare the journal. A key change shows up
 * once a frame has been stepped, so the number of Steps between changes is part of each
 * expectation. The last test looks at what observers share: the runner and the input actions.
 */
#include "TvNavigationFixture.h"

#include "game/AmazonFireTvHelper/Input/InputObserver.h"
#include "game/CustomInputSystem/VirtualDevices/JoyStickHandler.h"
#include "game/CustomInputSystem/VirtualDevices/JoystickVIrtualDeviceListener.h"
#include "game/CustomInputSystem/VirtualDevices/MobileVirtualDevice.h"
#include "game/CustomInputSystem/VirtualDevices/VirtualDevicesInitializer.h"

#include "engine/input/InputAction.h"
#include "engine/input/InputActionMap.h"
#include "engine/ui/OnScreenStick.h"

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using game::InputObserver;

// An observer whose events are written into a journal as "down(x,y)", "hold(x,y)", "up(x,y)",
// "submit", "submitReleased".
class InputObserverTest : public TvNavigationFixture {
protected:
    void SetUp() override {
        TvNavigationFixture::SetUp();
        observer = std::make_unique<InputObserver>();
        // The outer lambda makes one subscriber per label. The inner one keeps only the pointer,
        // which is fine for string literals. Two decimals turn a diagonal's 0.7071 into 0.71.
        auto note = [this](const char* what) {
            return [this, what](const engine::Vector3& v) { journal.push_back(fmt::format("{}({:.2f},{:.2f})", what, v.x, v.y)); };
        };
        observer->OnPointerDowned.Subscribe(note("down"));
        observer->OnPointerHold.Subscribe(note("hold"));
        observer->OnPointerUped.Subscribe(note("up"));
        observer->OnSubmitPressed.Subscribe([this] { journal.push_back("submit"); });
        observer->OnSubmitReleased.Subscribe([this] { journal.push_back("submitReleased"); });
    }

    void TearDown() override {
        // The observer goes before the base fixture is torn down, and while the journal its
        // subscribers write to is still alive.
        observer.reset();
        TvNavigationFixture::TearDown();
    }

    std::vector<std::string> Take() {
        std::vector<std::string> taken;
        // Swapping empties the journal, so each check sees only what happened since the last one.
        taken.swap(journal);
        return taken;
    }

    std::unique_ptr<InputObserver> observer;
    std::vector<std::string> journal;
};

TEST_F(InputObserverTest, HeldDirectionRaisesOneDownHoldsAndOneUpWithTheLastHeldValue) {
    Key("w", true);
    Step();
    Key("d", true);
    Step();
    Key("w", false);
    Step();
    Key("d", false);
    // The key's release is reported in the first of these frames; the second shows that up is
    // raised just once.
    Step(2);
    EXPECT_EQ(Take(), (std::vector<std::string>{"down(0.00,1.00)", "hold(0.71,0.71)", "hold(1.00,0.00)", "up(1.00,0.00)"}));

    // A one-frame press has no hold of its own: its up reports the previous hold.
    Key("s", true);
    Step();
    Key("s", false);
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"down(0.00,-1.00)", "up(1.00,0.00)"}));
}

// This observer has never seen a hold, so the value its up reports is still zero.
TEST_F(InputObserverTest, AFreshObserversOneFramePressReportsZero) {
    Key("a", true);
    Step();
    Key("a", false);
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"down(-1.00,0.00)", "up(0.00,0.00)"}));
}

TEST_F(InputObserverTest, SubmitPressedAndReleasedInOneFrameRaisesOnlyPressed) {
    Key("enter", true);
    Key("enter", false);
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"submit"}));
    Key("enter", true);
    Step();
    // A second frame with the key held raises nothing: submit has no hold event and is not
    // repeated.
    Step();
    Key("enter", false);
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"submit", "submitReleased"}));
}

TEST_F(InputObserverTest, ARestingOnScreenStickPressesNothing) {
    game::VirtualDevicesInitializer::Initialize();
    engine::GameObject* stick = engine::GameObject::CreateWith<engine::RectTransform>("Stick", canvas->transform());
    stick->AddComponent<engine::FixedOnScreenStick>();
    stick->AddComponent<game::JoystickVIrtualDeviceListener>();
    Step(3);
    // The neutral stick bytes (127, 127) read just off zero on "Move".
    const engine::Vector2 resting = InputObserver::playerInputActions()->gameplay->FindAction("Move")->ReadValue<engine::Vector2>();
    EXPECT_NEAR(resting.x, 1.0f / 255.0f, 1e-4f);
    EXPECT_NEAR(resting.y, 1.0f / 255.0f, 1e-4f);
    EXPECT_TRUE(Take().empty()) << "below the dead zone";

    // A pushed stick still presses.
    game::JoyStickHandler::RaiseAction({0.5f, 0.0f});
    stick->GetComponent<game::JoystickVIrtualDeviceListener>()->SetEnabled(false);
    Step();
    const std::vector<std::string> pushed = Take();
    ASSERT_EQ(pushed.size(), 1u);
    // The push of 0.5 comes out with its sign turned. Only the start is compared, since byte steps
    // of about 0.008 shift the later decimals.
    EXPECT_TRUE(pushed[0].starts_with("down(-0.5")) << pushed[0];
}

TEST_F(InputObserverTest, TearingOneObserverDownLeavesTheSharedRunnerReadingForTheOthers) {
    const engine::Ref<game::InputReadRunner> runner(observer->inputReadRunner());
    ASSERT_TRUE(runner.IsAlive());
    EXPECT_EQ(runner->name(), "InputReadRunner");
    game::PlayerInputActions* shared = InputObserver::playerInputActions();
    auto other = std::make_unique<InputObserver>();
    EXPECT_EQ(other->inputReadRunner(), runner.Get());
    EXPECT_EQ(InputObserver::playerInputActions(), shared) << "observers share the actions";
    int otherDowns = 0;
    other->OnPointerDowned.Subscribe([&](const engine::Vector3&) { ++otherDowns; });
    observer.reset();
    // Destroyed objects go at the end of a frame, so one has to pass before the runner's survival
    // means anything.
    Step();
    ASSERT_TRUE(runner.IsAlive());

    Key("w", true);
    Step();
    Key("w", false);
    Step();
    EXPECT_EQ(otherDowns, 1) << "the other observer still reads";
    // The fixture takes over the surviving observer, so one is alive for the checks below and
    // TearDown destroys it as usual.
    observer = std::move(other);
    EXPECT_TRUE(shared->gameplay->enabled());
    EXPECT_TRUE(shared->ui->enabled());
    EXPECT_EQ(shared->gameplay->name(), "GamePlay") << "found as \"Gameplay\"";
    // The tutorial map may be null, so code using these actions has to check it first.
    EXPECT_EQ(shared->tutorial, nullptr);
}

} // namespace
