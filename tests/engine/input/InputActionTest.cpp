/*
 * Checks how actions turn control changes into phases and values. SetUp adds a keyboard, a mouse
 * and a gamepad and enables one map with a value, a pass-through and two button actions. The tests
 * queue control changes with Set, let Frame process them, then compare what a PhaseRecorder
 * collected and what the action reports. Later tests cover enabling and disabling, devices that
 * come and go, masks, faulty descriptions and lookups.
 */
#include "InputTestFixture.h"

#include "engine/input/InputActionMap.h"

#include <cmath>

using namespace engine;

namespace {

using Phases = std::vector<std::string>;

// One map "M": "Move" (Value, Vector2) from a WASD composite and the gamepad's left stick;
// "Fire" (Button) from the keyboard's space and */{Submit}; "Point" (PassThrough) from the
// mouse position; "Held" (Button, initial state check) from the keyboard's h.
constexpr const char* SET = R"json({
  "name": "Test",
  "maps": [{"name": "M", "actions": [
      {"name": "Move", "type": "Value", "expectedControlType": "Vector2", "initialStateCheck": true},
      {"name": "Fire", "type": "Button", "expectedControlType": "Button"},
      {"name": "Point", "type": "PassThrough", "expectedControlType": "Vector2"},
      {"name": "Held", "type": "Button", "expectedControlType": "Button", "initialStateCheck": true}],
    "bindings": [
      {"name": "WASD", "path": "2DVector", "action": "Move", "isComposite": true},
      {"name": "up", "path": "<Keyboard>/w", "action": "Move", "isPartOfComposite": true},
      {"name": "down", "path": "<Keyboard>/s", "action": "Move", "isPartOfComposite": true},
      {"name": "left", "path": "<Keyboard>/a", "action": "Move", "isPartOfComposite": true},
      {"name": "right", "path": "<Keyboard>/d", "action": "Move", "isPartOfComposite": true},
      {"path": "<Gamepad>/leftStick", "action": "Move"},
      {"path": "<Keyboard>/space", "action": "Fire"},
      {"path": "*/{Submit}", "action": "Fire"},
      {"path": "<Mouse>/position", "action": "Point"},
      {"path": "<Keyboard>/h", "action": "Held"}]}]
})json";

class InputActionTest : public InputTestFixture {
protected:
    void SetUp() override {
        InputTestFixture::SetUp();
        keyboard = Add("Keyboard");
        mouse = Add("Mouse");
        gamepad = Add("Gamepad");
        // The set and the action pointers taken from it are plain pointers; nothing in this class
        // frees them.
        set = Load(SET);
        ASSERT_NE(set, nullptr);
        move = set->FindAction("M/Move");
        fire = set->FindAction("Fire");
        point = set->FindAction("Point");
        held = set->FindAction("Held");
        set->Enable();
        // Processes a frame with all controls at rest, so that the tests begin with no action in
        // progress.
        Frame();
    }
    Vector2 MoveValue() const { return move->ReadValue<Vector2>(); }

    InputDevice* keyboard = nullptr;
    InputDevice* mouse = nullptr;
    InputDevice* gamepad = nullptr;
    InputActionAsset* set = nullptr;
    InputAction* move = nullptr;
    InputAction* fire = nullptr;
    InputAction* point = nullptr;
    InputAction* held = nullptr;
};

TEST_F(InputActionTest, CompositeGivesTheNormalisedDirectionOfTheHeldKeys) {
    struct Case {
        std::vector<const char*> keys;
        Vector2 expected;
    };
    // Two perpendicular keys add up to (1, 1), whose length is about 1.414; scaled to length 1,
    // each part becomes sqrt(0.5), about 0.707. Opposite keys such as w and s add up to zero and
    // stay there.
    const float d = std::sqrt(0.5f);
    const Case cases[] = {
        {{"w"}, {0, 1}},      {{"s"}, {0, -1}},    {{"a"}, {-1, 0}},   {{"d"}, {1, 0}},
        {{"w", "d"}, {d, d}}, {{"s", "a"}, {-d, -d}}, {{"w", "s"}, {0, 0}}, {{}, {0, 0}},
    };
    for (const Case& c : cases) {
        for (const char* key : c.keys) Set(keyboard, key, 1.0f);
        Frame();
        EXPECT_NEAR(MoveValue().x, c.expected.x, 1e-5f) << c.keys.size();
        EXPECT_NEAR(MoveValue().y, c.expected.y, 1e-5f) << c.keys.size();
        // Releases the keys of this case, so that the next one starts from rest and the check
        // below sees a zero value.
        for (const char* key : c.keys) Set(keyboard, key, 0.0f);
        Frame();
        EXPECT_EQ(MoveValue(), Vector2{});
    }
}

TEST_F(InputActionTest, ValueActionStartsAndPerformsTogetherPerformsOnChangeAndCancelsAtRest) {
    PhaseRecorder recorder;
    recorder.Attach(*move);
    Set(gamepad, "leftStick", Vector2{0.5f, 0});
    Frame();
    // For a value action, leaving rest is enough: started and performed come in the same frame,
    // with no press point to reach first.
    EXPECT_EQ(recorder.Take(), (Phases{"started", "performed"}));
    EXPECT_EQ(move->phase(), InputActionPhase::Performed);
    Frame();
    EXPECT_TRUE(recorder.Take().empty()) << "an unchanged value performs nothing";
    Set(gamepad, "leftStick", Vector2{0.7f, 0.1f});
    Frame();
    EXPECT_EQ(recorder.Take(), Phases{"performed"});
    // The driver is the stick as a whole, the control the binding names, and not one of its axis
    // children.
    EXPECT_EQ(move->activeControl(), gamepad->GetControl("leftStick"));
    Set(gamepad, "leftStick", Vector2{});
    Frame();
    EXPECT_EQ(recorder.phases, Phases{"canceled"});
    // The cancel reports the value at rest and not the last stick position. It is the first entry
    // because Take empties the recorder, so only this callback has been recorded since.
    EXPECT_EQ(recorder.values.front().As<Vector2>(), Vector2{});
    EXPECT_EQ(move->phase(), InputActionPhase::Waiting);
}

// Conflicts are settled by the length of the vectors. The stick's 0.4 loses to the composite's 1;
// a stick at full deflection then only equals it, and the current driver stays.
TEST_F(InputActionTest, MostActuatedControlDrivesAValueActionAndATieKeepsTheDriver) {
    Set(gamepad, "leftStick", Vector2{0.4f, 0});
    Frame();
    EXPECT_NEAR(MoveValue().x, 0.4f, 1e-6f);
    Set(keyboard, "w", 1.0f); // the composite's (0, 1) is longer
    Frame();
    EXPECT_EQ(MoveValue(), (Vector2{0, 1}));
    Set(gamepad, "leftStick", Vector2{-1, 0}); // as long: the keys keep driving
    Frame();
    EXPECT_EQ(MoveValue(), (Vector2{0, 1}));
    // The stick gets no new event here; the position it already holds takes over once the
    // composite drops to zero. The action passes from one driver to the other and is still in the
    // Performed phase.
    Set(keyboard, "w", 0.0f);
    Frame();
    EXPECT_EQ(MoveValue(), (Vector2{-1, 0})) << "with the keys released the stick drives again";
    EXPECT_EQ(move->phase(), InputActionPhase::Performed);
}

TEST_F(InputActionTest, ButtonPhasesAndPressedOrReleasedThisFrame) {
    PhaseRecorder recorder;
    recorder.Attach(*fire);
    Set(keyboard, "space", 1.0f);
    Frame();
    EXPECT_EQ(recorder.Take(), (Phases{"started", "performed"}));
    EXPECT_TRUE(fire->WasPressedThisFrame());
    EXPECT_TRUE(fire->IsPressed());
    Frame();
    EXPECT_FALSE(fire->WasPressedThisFrame()) << "only in the frame of the press";
    EXPECT_TRUE(fire->IsPressed());
    Set(keyboard, "space", 0.0f);
    Frame();
    EXPECT_EQ(recorder.Take(), Phases{"canceled"});
    // The flags for pressed and released hold for a single frame, while IsPressed describes the
    // current state and lasts as long as the key is held.
    EXPECT_TRUE(fire->WasReleasedThisFrame());
    EXPECT_FALSE(fire->IsPressed());
    Frame();
    EXPECT_FALSE(fire->WasReleasedThisFrame());
}

// Both changes are queued before the frame, which must work through them in order. Looking only at
// the final state would find the key up, as before, and lose the whole press.
TEST_F(InputActionTest, PressAndReleaseInOneFrameRunEveryPhaseAndCountBoth) {
    PhaseRecorder recorder;
    recorder.Attach(*fire);
    Set(keyboard, "space", 1.0f);
    Set(keyboard, "space", 0.0f);
    Frame();
    EXPECT_EQ(recorder.Take(), (Phases{"started", "performed", "canceled"}));
    EXPECT_TRUE(fire->WasPressedThisFrame());
    EXPECT_TRUE(fire->WasReleasedThisFrame());
}

// Follows a trigger through four values: 0.3 starts the action, 0.6 passes the press point and
// performs it, 0.4 changes nothing, and 0.2 cancels it. The release point lies below the press
// point, so a value that wavers just under the press point does not end the press.
TEST_F(InputActionTest, ButtonBelowThePressPointStartsWithoutPerforming) {
    InputAction* trigger = nullptr;
    // A set of its own, because the shared one has no button action on an analog trigger. Both
    // sets are enabled at once, and the shared one does not bind rightTrigger.
    auto* analog = Load(R"json({"maps": [{"name": "A", "actions": [{"name": "T", "type": "Button"}],
        "bindings": [{"path": "<Gamepad>/rightTrigger", "action": "T"}]}]})json");
    trigger = analog->FindAction("T");
    analog->Enable();
    PhaseRecorder recorder;
    recorder.Attach(*trigger);
    Set(gamepad, "rightTrigger", 0.3f);
    Frame();
    EXPECT_EQ(recorder.Take(), Phases{"started"});
    Set(gamepad, "rightTrigger", 0.6f);
    Frame();
    EXPECT_EQ(recorder.Take(), Phases{"performed"});
    Set(gamepad, "rightTrigger", 0.4f); // above the release point (0.375)
    Frame();
    EXPECT_TRUE(recorder.Take().empty());
    Set(gamepad, "rightTrigger", 0.2f);
    Frame();
    EXPECT_EQ(recorder.Take(), Phases{"canceled"});
}

TEST_F(InputActionTest, UsageBindingReachesEveryDeviceWithThatUsage) {
    PhaseRecorder recorder;
    recorder.Attach(*fire);
    // Each control is released before the next is pressed, so that every press is a new one and
    // WasPressedThisFrame can tell them apart.
    for (auto [device, control] : {std::pair{keyboard, "enter"}, std::pair{gamepad, "buttonSouth"}}) {
        Set(device, control, 1.0f);
        Frame();
        EXPECT_TRUE(fire->WasPressedThisFrame()) << control;
        Set(device, control, 0.0f);
        Frame();
    }
    Set(gamepad, "buttonEast", 1.0f); // Cancel, not Submit
    Frame();
    EXPECT_FALSE(fire->IsPressed());
}

// A pass-through action has no start or end: each change performs, even the move back to (0, 0),
// which would cancel a value action.
TEST_F(InputActionTest, PassThroughPerformsOnEveryChange) {
    PhaseRecorder recorder;
    recorder.Attach(*point);
    Set(mouse, "position", Vector2{10, 20});
    Frame();
    Set(mouse, "position", Vector2{11, 20});
    Frame();
    Set(mouse, "position", Vector2{0, 0});
    Frame();
    EXPECT_EQ(recorder.phases, (Phases{"performed", "performed", "performed"}));
    EXPECT_EQ(recorder.values[1].As<Vector2>(), (Vector2{11, 20}));
    EXPECT_EQ(point->ReadValue<Vector2>(), Vector2{});
}

TEST_F(InputActionTest, DisabledMapDeliversNothingAndDisablingCancelsWhatIsInProgress) {
    PhaseRecorder recorder;
    recorder.Attach(*move);
    Set(keyboard, "d", 1.0f);
    Frame();
    // Discards the started and performed of the press, leaving only what Disable causes.
    recorder.Take();
    move->actionMap().Disable();
    // No frame runs in between: Disable itself delivers the cancel before it returns.
    EXPECT_EQ(recorder.Take(), Phases{"canceled"});
    EXPECT_FALSE(move->enabled());
    EXPECT_EQ(move->phase(), InputActionPhase::Disabled);
    Set(keyboard, "a", 1.0f);
    Frame();
    EXPECT_TRUE(recorder.Take().empty());
    // The key a went down while the map was disabled, and d is still held, yet the action reads
    // zero.
    EXPECT_EQ(MoveValue(), Vector2{});
}

TEST_F(InputActionTest, EnablingChecksTheInitialStateOnlyOfActionsThatAskForIt) {
    set->Disable();
    // The keys go down while the set is disabled, so no action sees the change itself. Held and
    // Fire are both buttons and differ in "initialStateCheck", which Fire lacks, so only Held may
    // count its key as pressed after enabling.
    Set(keyboard, "h", 1.0f);
    Set(keyboard, "space", 1.0f);
    Set(keyboard, "d", 1.0f);
    Frame();
    set->Enable();
    Frame();
    EXPECT_TRUE(held->IsPressed()) << "checks its initial state";
    EXPECT_EQ(MoveValue(), (Vector2{1, 0})) << "checks its initial state";
    EXPECT_FALSE(fire->IsPressed()) << "a held key counts only once pressed anew";
    // Fire needs a fresh change from up to down, so the key is released for one frame before it is
    // pressed again.
    Set(keyboard, "space", 0.0f);
    Frame();
    Set(keyboard, "space", 1.0f);
    Frame();
    EXPECT_TRUE(fire->WasPressedThisFrame());
}

TEST_F(InputActionTest, DevicesArrivingOrLeavingRebindEnabledActions) {
    InputDevice* second = Add("Gamepad");
    // The first gamepad rests at zero, so a value of (0, -1) can only come from the new one, bound
    // without enabling the set again.
    Set(second, "leftStick", Vector2{0, -1});
    Frame();
    EXPECT_EQ(MoveValue(), (Vector2{0, -1})) << "a device added while enabled is bound";
    InputSystem::RemoveDevice(second);
    // The cancel happens within RemoveDevice, with no frame in between.
    EXPECT_EQ(move->phase(), InputActionPhase::Waiting) << "its removal cancels what it drove";
    EXPECT_EQ(MoveValue(), Vector2{});
}

TEST_F(InputActionTest, BindingMaskAndDeviceListLimitWhatResolves) {
    // No binding in the set belongs to a group, so a mask for this one matches none and the space
    // key drives nothing.
    set->SetBindingMask(InputBinding::MaskByGroup("Nothing"));
    Set(keyboard, "space", 1.0f);
    Frame();
    EXPECT_FALSE(fire->IsPressed());
    set->SetBindingMask(std::nullopt);
    // The device list keeps the keyboard out. Were it still bound, the held d would give (1, 0),
    // which is longer than the stick's (0, 0.5) and would win.
    set->SetDevices(std::vector<InputDevice*>{gamepad});
    Set(keyboard, "space", 0.0f);
    Set(keyboard, "d", 1.0f);
    Set(gamepad, "leftStick", Vector2{0, 0.5f});
    Frame();
    EXPECT_EQ(MoveValue(), (Vector2{0, 0.5f})) << "only the gamepad is used";
}

TEST_F(InputActionTest, DescriptionFaultsFailTheLoad) {
    // In order: text that is not JSON, no maps, a binding to an unknown action, a composite part
    // with no composite before it, an unknown processor, an unknown action type, and two actions
    // whose names differ only in case. Each must yield null and not a partly loaded set.
    const char* broken[] = {
        "not json",
        R"json({"name": "NoMaps"})json",
        R"json({"maps": [{"name": "M", "actions": [], "bindings": [{"path": "<Keyboard>/a", "action": "Missing"}]}]})json",
        R"json({"maps": [{"name": "M", "actions": [{"name": "A"}], "bindings": [{"name": "up", "path": "<Keyboard>/a", "action": "A", "isPartOfComposite": true}]}]})json",
        R"json({"maps": [{"name": "M", "actions": [{"name": "A"}], "bindings": [{"path": "<Keyboard>/a", "action": "A", "processors": "Wobble"}]}]})json",
        R"json({"maps": [{"name": "M", "actions": [{"name": "A", "type": "Sometimes"}]}]})json",
        R"json({"maps": [{"name": "M", "actions": [{"name": "A"}, {"name": "a"}]}]})json",
    };
    for (const char* text : broken) EXPECT_EQ(InputActionAsset::FromJson(text), nullptr) << text;
}

TEST_F(InputActionTest, FindsMapsActionsAndBindingsByNameIdOrMask) {
    EXPECT_EQ(set->FindActionMap("m"), &move->actionMap()) << "names match without regard to case";
    EXPECT_EQ(set->FindAction("M/Fire"), fire);
    EXPECT_EQ(set->FindAction("M/Nothing"), nullptr);
    EXPECT_TRUE(set->Contains(fire));
    InputBinding mask;
    mask.path = "<Keyboard>/space";
    InputAction* found = nullptr;
    // The index counts within the bindings of the action found: space is the first binding of
    // Fire, hence 0, though six bindings of Move come before it in the map.
    EXPECT_EQ(set->FindBinding(mask, found), 0);
    EXPECT_EQ(found, fire);
    mask.path = "<Keyboard>/q";
    EXPECT_EQ(set->FindBinding(mask, found), -1);
    // A failed search also clears the output, which still held Fire from the search before.
    EXPECT_EQ(found, nullptr);
    EXPECT_EQ(move->bindings().size(), 6u) << "the composite, its four parts and the stick";
}

} // namespace
