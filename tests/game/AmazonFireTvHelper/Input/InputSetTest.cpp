/*
 * Drives one built input set through simulated devices and checks what its two action maps,
 * GamePlay and UI, report. The base fixture supplies a keyboard, mouse, gamepad and joystick; a
 * test queues a value with Set, runs Frame so the actions take it in, then reads the action.
 * Nothing queued shows in a reading until that frame has run. SetUp points the asset root at the
 * game's assets before building the set, since creation fails without its description. Later tests
 * cover construction from damaged descriptions, callback registration, disposal and the owner that
 * keeps a single set.
 */
#include "game/CustomInputSystem/InputGameFixture.h"

#include "game/AmazonFireTvHelper/Input/InputSet.h"
#include "game/AmazonFireTvHelper/Input/InputSetOwner.h"
#include "game/CustomInputSystem/CustomInputSetup.h"
#include "game/CustomInputSystem/VirtualDevices/JoyStickHandler.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/scene/SceneManager.h"
#include "engine/support/AssetRegistryTestAccess.h"
#include "engine/support/SceneManagerTestAccess.h"
#include "engine/support/TestFolders.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

using engine::Vector2;
using game::InputSet;

namespace {

class InputSetTest : public InputGameFixture {
protected:
    // The base fixture goes first because the set is enabled against its devices. The closing
    // Frame lets the enabled actions take up their starting state, so a test begins with Move
    // already at REST.
    void SetUp() override {
        InputGameFixture::SetUp();
        engine::AssetRegistry::SetRoot(COILFRAY_ASSETS_DIR);
        inputSet = InputSet::Create();
        ASSERT_NE(inputSet, nullptr);
        inputSet->Enable();
        Frame();
    }
    // The set goes before the base class takes down what its own SetUp made.
    void TearDown() override {
        inputSet.reset();
        InputGameFixture::TearDown();
    }
    // Needs a set that still has its asset: after Dispose the action is null and this would
    // dereference it.
    Vector2 Move() const { return inputSet->GamePlay().Move()->ReadValue<Vector2>(); }

    std::unique_ptr<InputSet> inputSet;
};

// What "Move" reads with nothing held: the on-screen stick's rest bytes (127) after inversion.
constexpr float REST = 1.0f / 255.0f;

// Each row holds one source, compares Move with the expected vector, lets go and expects the rest
// value again, so no row inherits input from the one before. The arrows come out inverted on both
// axes (up gives y = -1) while W, A, S and D do not (W gives y = 1). The held source replaces the
// resting stick and is not added to it: W reads x = 0, not 1/255.
TEST_F(InputSetTest, MoveFromEverySourceWithTheInversionsOfItsBindings) {
    struct Case {
        const char* source;
        std::function<void(bool)> apply; // true: hold, false: let go
        Vector2 expected;
    };
    const auto key = [this](const char* name) {
        return [this, name](bool hold) { Set(keyboard, name, hold ? 1.0f : 0.0f); };
    };
    // Takes the address of the fixture's device pointer, so the device is looked up when the row
    // is applied. Letting go writes a zero vector.
    const auto vector = [](engine::InputDevice** device, const char* path, Vector2 value) {
        return [device, path, value](bool hold) { Set(*device, path, hold ? value : Vector2{}); };
    };
    const Case cases[] = {
        {"up arrow", key("upArrow"), {0, -1}},
        {"down arrow", key("downArrow"), {0, 1}},
        {"left arrow", key("leftArrow"), {1, 0}},
        {"right arrow", key("rightArrow"), {-1, 0}},
        {"W", key("w"), {0, 1}},
        {"S", key("s"), {0, -1}},
        {"A", key("a"), {-1, 0}},
        {"D", key("d"), {1, 0}},
        {"gamepad right stick", vector(&gamepad, "rightStick", {0.6f, 0.8f}), {-0.6f, -0.8f}},
        {"gamepad d-pad up", vector(&gamepad, "dpad", {0, 1}), {0, -1}},
        {"gamepad d-pad left", vector(&gamepad, "dpad", {-1, 0}), {1, 0}},
        {"joystick stick", vector(&joystick, "stick", {0.3f, -0.9f}), {0.3f, -0.9f}},
        {"on-screen stick up", [](bool hold) { game::JoyStickHandler::RaiseAction(hold ? Vector2{0, 1} : Vector2{}); },
         {-1.0f / 255.0f, -1}},
        {"on-screen stick right", [](bool hold) { game::JoyStickHandler::RaiseAction(hold ? Vector2{1, 0} : Vector2{}); },
         {-1, -1.0f / 255.0f}},
    };
    // The on-screen rows show byte steps. Rest byte 127 scales to 2 * 127 / 255 - 1 = -1/255,
    // which inversion turns into REST. While the stick is pushed along one axis the other reads
    // -1/255, the step on the far side of zero, so the expected values in the table differ from
    // REST in sign.
    for (const Case& c : cases) {
        c.apply(true);
        Frame();
        EXPECT_NEAR(Move().x, c.expected.x, 1e-5f) << c.source;
        EXPECT_NEAR(Move().y, c.expected.y, 1e-5f) << c.source;
        c.apply(false);
        Frame();
        EXPECT_NEAR(Move().x, REST, 1e-6f) << c.source << " let go";
        EXPECT_NEAR(Move().y, REST, 1e-6f) << c.source << " let go";
    }
    // All sources are at rest here, so a binding on the left stick would show as a change from
    // REST.
    Set(gamepad, "leftStick", Vector2{1, 0});
    Frame();
    EXPECT_NEAR(Move().x, REST, 1e-6f) << "the left stick is not bound";
}

TEST_F(InputSetTest, SubmitPressesFromEnterAndTheGamepadsSouthButton) {
    engine::InputAction* submit = inputSet->GamePlay().Submit();
    Set(keyboard, "enter", 1.0f);
    Frame();
    EXPECT_TRUE(submit->WasPressedThisFrame());
    // Enter has to be up before the gamepad button goes down; with it still held, Submit would
    // already be pressed and the second source would cause no new press.
    Set(keyboard, "enter", 0.0f);
    Frame();
    EXPECT_TRUE(submit->WasReleasedThisFrame());
    Set(gamepad, "buttonSouth", 1.0f);
    Frame();
    EXPECT_TRUE(submit->WasPressedThisFrame());
    EXPECT_TRUE(inputSet->UI().Submit()->WasPressedThisFrame()) << "the UI map's Submit too";
}

// The names are compared as a list, so their order in the description counts too.
TEST_F(InputSetTest, UserInterfaceMapHasTheTenActionsAndTheirBindings) {
    engine::InputActionMap* ui = inputSet->UI().Get();
    std::vector<std::string> names;
    for (engine::InputAction* action : ui->actions()) names.push_back(action->name());
    EXPECT_EQ(names, (std::vector<std::string>{"Navigate", "Submit", "Cancel", "Point", "Click", "ScrollWheel",
                                               "MiddleClick", "RightClick", "TrackedDevicePosition",
                                               "TrackedDeviceOrientation"}));
    EXPECT_EQ(ui->bindings().size(), 38u);
    EXPECT_EQ(inputSet->GamePlay().Get()->bindings().size(), 15u);
    // Three controls change in one frame, each feeding a different action. The same up arrow that
    // gives Move y = -1 gives Navigate y = 1.
    Set(keyboard, "upArrow", 1.0f);
    Set(mouse, "position", Vector2{64, 32});
    Set(keyboard, "escape", 1.0f);
    Frame();
    EXPECT_EQ(inputSet->UI().Navigate()->ReadValue<Vector2>(), (Vector2{0, 1})) << "no inversion in the UI map";
    EXPECT_EQ(inputSet->UI().Point()->ReadValue<Vector2>(), (Vector2{64, 32}));
    EXPECT_TRUE(inputSet->UI().Cancel()->IsPressed());
}

// While the map is off Move reads exactly zero, not REST, so even the resting on-screen stick is
// cut off. W stays down throughout: no new key event is queued after Enable, and the value must
// come from the key's current state.
TEST_F(InputSetTest, DisabledGamePlayMapDeliversNothing) {
    inputSet->GamePlay().Disable();
    EXPECT_FALSE(inputSet->GamePlay().enabled());
    EXPECT_TRUE(inputSet->UI().enabled());
    Set(keyboard, "w", 1.0f);
    Frame();
    EXPECT_EQ(Move(), Vector2{});
    inputSet->GamePlay().Enable();
    Frame();
    EXPECT_EQ(Move(), (Vector2{0, 1})) << "Move checks its initial state when enabled again";
}

// Both texts are parsed before comparing, so spacing and key order make no difference. The file
// check comes first because parsing empty text would throw.
TEST_F(InputSetTest, DescriptionIsTheInputSetResource) {
    std::ifstream file(std::string(COILFRAY_ASSETS_DIR) + "/Resources/InputSet.json");
    ASSERT_TRUE(file.good());
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_EQ(nlohmann::json::parse(InputSet::Description()), nlohmann::json::parse(text.str()));
}

// The cache is cleared after each change of root; otherwise text loaded by SetUp could still
// satisfy Create under the empty folder. The check is an EXPECT, so the real root is restored even
// when it fails.
TEST_F(InputSetTest, WithoutItsAssetTheSetIsNotBuilt) {
    testsupport::TempFolder empty;
    engine::AssetRegistry::SetRoot(empty.path());
    engine::TextAsset::ClearCache();
    EXPECT_EQ(InputSet::Create(), nullptr);
    engine::AssetRegistry::SetRoot(COILFRAY_ASSETS_DIR);
    engine::TextAsset::ClearCache();
}

// Loads the description through the resource system instead of InputSet. Asking for "Gameplay"
// finds the map named "GamePlay", and the up arrow still reads y = -1, so the inversions survive
// this route.
TEST_F(InputSetTest, ResourceInputSetLoadsAsAnActionSetWithMapsFoundWithoutRegardToCase) {
    engine::AssetRegistry::SetRoot(COILFRAY_ASSETS_DIR);
    game::RegisterCustomInputSystem();
    engine::SceneManagerTestAccess::ClearRegistrations(); // drop the start-up hook it registered
    auto* resource = engine::Resources::Load<engine::InputActionAsset>("InputSet");
    ASSERT_NE(resource, nullptr);
    engine::InputActionMap* gameplay = resource->FindActionMap("Gameplay");
    ASSERT_NE(gameplay, nullptr);
    EXPECT_EQ(gameplay->name(), "GamePlay");
    // This map belongs to the loaded resource; enabling the fixture's set does not enable it.
    gameplay->Enable();
    Set(keyboard, "upArrow", 1.0f);
    Frame();
    EXPECT_EQ(gameplay->FindAction("Move")->ReadValue<Vector2>(), (Vector2{0, -1}));
    engine::AssetRegistryTestAccess::Clear();
}

// Each damaged variant starts from its own copy of the description: one loses action 1 of map 0
// (Submit), the other loses map 1 (UI). The untouched description is dumped and built last, which
// shows that the trip through JSON is not what makes the others fail.
TEST_F(InputSetTest, DescriptionWithoutANamedMapOrActionFailsConstruction) {
    nlohmann::json description = nlohmann::json::parse(InputSet::Description());
    nlohmann::json noSubmit = description;
    auto& actions = noSubmit["maps"][0]["actions"];
    actions.erase(actions.begin() + 1);
    noSubmit["maps"][0]["bindings"].erase(noSubmit["maps"][0]["bindings"].begin() + 13);
    EXPECT_EQ(InputSet::Create(noSubmit.dump()), nullptr);
    nlohmann::json noUi = description;
    noUi["maps"].erase(noUi["maps"].begin() + 1);
    EXPECT_EQ(InputSet::Create(noUi.dump()), nullptr);
    EXPECT_NE(InputSet::Create(description.dump()), nullptr);
}

// The first call finds the scheme by name and keeps its index. A fresh search by name after the
// removal would find nothing, so getting "Other" back shows that the kept index was used.
TEST_F(InputSetTest, ControlSchemeIndexIsLookedUpOnce) {
    const engine::InputControlScheme* scheme = inputSet->NewcontrolschemeScheme();
    ASSERT_NE(scheme, nullptr);
    EXPECT_EQ(scheme->bindingGroup, "New control scheme");
    ASSERT_EQ(scheme->deviceRequirements.size(), 4u);
    EXPECT_TRUE(scheme->deviceRequirements[0].isOptional);
    // Replace the scheme at index 0: a wrapper that kept the index answers the new one.
    inputSet->asset()->RemoveControlScheme("New control scheme");
    inputSet->asset()->AddControlScheme({"Other", "Other", {}});
    ASSERT_NE(inputSet->NewcontrolschemeScheme(), nullptr);
    EXPECT_EQ(inputSet->NewcontrolschemeScheme()->name, "Other");
}

// Turns each callback into text such as "Submit started", so that order and number can be compared
// in one list. A phase that is neither started nor performed is written as canceled.
struct RecordingGamePlay : game::IGamePlayActions {
    std::vector<std::string> calls;
    void OnMove(const engine::InputAction::CallbackContext& context) override { Record("Move", context); }
    void OnSubmit(const engine::InputAction::CallbackContext& context) override { Record("Submit", context); }
    void Record(const char* action, const engine::InputAction::CallbackContext& context) {
        const char* phase = context.started() ? "started" : context.performed() ? "performed" : "canceled";
        calls.push_back(std::string(action) + " " + phase);
    }
};

// One press of Enter yields three entries: started and performed on the way down, canceled on the
// way up. Adding `first` twice must still give three, not six, and adding null is ignored. Move
// adds no entries, because the resting stick keeps it performing without change.
TEST_F(InputSetTest, CallbacksAreAddedOnceAndRemovedOrReplacedByInstance) {
    RecordingGamePlay first;
    RecordingGamePlay second;
    RecordingGamePlay stranger;
    const auto press = [this] {
        Set(keyboard, "enter", 1.0f);
        Frame();
        Set(keyboard, "enter", 0.0f);
        Frame();
    };
    inputSet->GamePlay().AddCallbacks(&first);
    inputSet->GamePlay().AddCallbacks(&first);
    inputSet->GamePlay().AddCallbacks(nullptr);
    press();
    EXPECT_EQ(first.calls, (std::vector<std::string>{"Submit started", "Submit performed", "Submit canceled"}));

    // Removing an instance that was never added is allowed.
    inputSet->GamePlay().RemoveCallbacks(&stranger);
    inputSet->GamePlay().SetCallbacks(&second);
    first.calls.clear();
    press();
    EXPECT_TRUE(first.calls.empty()) << "SetCallbacks dropped the earlier instance";
    EXPECT_EQ(second.calls.size(), 3u);

    // Unregistering detaches the callbacks from the actions but leaves the instance on the list,
    // so the next add is skipped and a press reaches nobody. RemoveCallbacks also takes it off the
    // list, after which adding works again.
    inputSet->GamePlay().UnregisterCallbacks(&second);
    inputSet->GamePlay().AddCallbacks(&second); // still listed: ignored
    second.calls.clear();
    press();
    EXPECT_TRUE(second.calls.empty());
    inputSet->GamePlay().RemoveCallbacks(&second);
    inputSet->GamePlay().AddCallbacks(&second);
    Set(keyboard, "d", 1.0f);
    Frame();
    EXPECT_EQ(second.calls, (std::vector<std::string>{"Move performed"})) << "Move was already performing (rest stick)";
}

// The wrapper object outlives its asset: lookups give null, enabled gives false, and a further
// frame runs without the set's actions. TearDown later destroys the already disposed wrapper.
TEST_F(InputSetTest, DisposeDestroysTheSetAndLeavesAHarmlessWrapper) {
    inputSet->Dispose();
    EXPECT_EQ(inputSet->asset(), nullptr);
    EXPECT_EQ(inputSet->GamePlay().Move(), nullptr);
    EXPECT_FALSE(inputSet->GamePlay().enabled());
    EXPECT_EQ(inputSet->FindAction("GamePlay/Move"), nullptr);
    Frame();
}

// The listener is attached once, before the second Ensure. A rebuilt set would lose it and count 0
// submits; a doubled registration would count 2.
TEST_F(InputSetTest, OwnerCreatesItsSetOnceHoweverOftenItInitialises) {
    game::InputSetOwner owner;
    InputSet* first = owner.Ensure();
    ASSERT_NE(first, nullptr);
    RecordingGamePlay listener;
    first->GamePlay().AddCallbacks(&listener);
    first->Disable();
    InputSet* again = owner.Ensure();
    EXPECT_EQ(again, first);
    EXPECT_TRUE(again->asset()->enabled()) << "re-initialising enables the same set";
    Set(keyboard, "enter", 1.0f);
    Frame();
    int submits = 0;
    // Counts one kind of entry, since the listener may also have recorded Move as the set was
    // disabled and enabled.
    for (const std::string& call : listener.calls) submits += call == "Submit performed";
    EXPECT_EQ(submits, 1);
}

} // namespace
