/*
 * Checks a typed wrapper around an action asset: named accessors for its actions and one listener
 * interface per map. PairSet declares its maps as fields that pair action names with interface
 * methods, and Create builds the wrapper from JSON or yields null. Tests reach a map through
 * Ship() or Menu(), register recorders there, press keys over several frames and compare the calls
 * that arrived. Failed builds, disposal and destruction with listeners still registered are
 * covered too.
 */
#include "InputTestFixture.h"

#include "engine/input/InputActionSetWrapper.h"
#include "engine/support/TestFolders.h"

#include <nlohmann/json.hpp>

using namespace engine;

namespace {

using Calls = std::vector<std::string>;

// Map "Ship": "Fire" (space) and "Jump" (d); map "Menu": "Fire" (enter).
constexpr const char* SET = R"json({
  "name": "Pair",
  "maps": [
    {"name": "Ship", "actions": [
        {"name": "Fire", "type": "Button", "expectedControlType": "Button"},
        {"name": "Jump", "type": "Button", "expectedControlType": "Button"}],
     "bindings": [{"path": "<Keyboard>/space", "action": "Fire"}, {"path": "<Keyboard>/d", "action": "Jump"}]},
    {"name": "Menu", "actions": [{"name": "Fire", "type": "Button", "expectedControlType": "Button"}],
     "bindings": [{"path": "<Keyboard>/enter", "action": "Fire"}]}]
})json";

// Tests started and performed in turn; a context that is neither reads as "canceled".
std::string Phase(const InputAction::CallbackContext& context) {
    return context.started() ? "started" : context.performed() ? "performed" : "canceled";
}

struct IShipActions {
    virtual ~IShipActions() = default;
    virtual void OnFire(const InputAction::CallbackContext& context) = 0;
    virtual void OnJump(const InputAction::CallbackContext& context) = 0;
};

struct IMenuActions {
    virtual ~IMenuActions() = default;
    virtual void OnFire(const InputAction::CallbackContext& context) = 0;
};

struct ShipRecorder : IShipActions {
    Calls calls;
    void OnFire(const InputAction::CallbackContext& context) override { calls.push_back("Fire " + Phase(context)); }
    void OnJump(const InputAction::CallbackContext& context) override { calls.push_back("Jump " + Phase(context)); }
};

struct MenuRecorder : IMenuActions {
    Calls calls;
    void OnFire(const InputAction::CallbackContext& context) override { calls.push_back("Fire " + Phase(context)); }
};

// A wrapper written the way the game's action-set wrappers are.
class PairSet : public InputActionSetWrapper {
public:
    // The constructor is private, so std::make_unique could not reach it and the object is created
    // with new. When Build fails, the unique_ptr destroys the wrapper and the caller gets null, so
    // a wrapper that failed to build is never handed out.
    static std::unique_ptr<PairSet> Create(std::string_view description) {
        std::unique_ptr<PairSet> wrapper(new PairSet());
        if (!wrapper->Build(description)) return nullptr;
        return wrapper;
    }

    // A view of the wrapper's _ship map, made anew by each call of Ship(). Listeners added through
    // one temporary view still get their calls after it is gone, because the registration is kept
    // in the wrapper and not in the view.
    class ShipActions : public MapActions<IShipActions> {
    public:
        explicit ShipActions(PairSet& wrapper) : MapActions(wrapper._ship) {}
        // The index is the action's position in the list that initialises _ship: 0 is Fire, 1 is
        // Jump. Reordering that list without changing these numbers would swap the two accessors.
        InputAction* Fire() const { return Action(0); }
        InputAction* Jump() const { return Action(1); }
    };
    ShipActions Ship() { return ShipActions(*this); }

    class MenuActions : public MapActions<IMenuActions> {
    public:
        explicit MenuActions(PairSet& wrapper) : MapActions(wrapper._menu) {}
        InputAction* Fire() const { return Action(0); }
    };
    MenuActions Menu() { return MenuActions(*this); }

private:
    PairSet() : InputActionSetWrapper("PairSet", "Pair") {}

    // Ties each action name to the interface method that gets its callbacks, and fixes the order
    // that Action(index) uses. The base class is constructed before these fields, so *this is
    // already a usable InputActionSetWrapper when they are initialised.
    Map<IShipActions> _ship{*this, "Ship", {{"Fire", &IShipActions::OnFire}, {"Jump", &IShipActions::OnJump}}};
    // This Fire is a different action from the one in Ship; the shared name does not clash because
    // each map has its own list and interface.
    Map<IMenuActions> _menu{*this, "Menu", {{"Fire", &IMenuActions::OnFire}}};
};

class InputActionSetWrapperTest : public InputTestFixture {
protected:
    void SetUp() override {
        InputTestFixture::SetUp();
        keyboard = Add("Keyboard");
        set = PairSet::Create(SET);
        ASSERT_NE(set, nullptr);
        set->Enable();
        // One frame with no key held, so that the first Press starts from rest.
        Frame();
    }
    void TearDown() override {
        // The wrapper goes before the fixture that its input comes from, the reverse of the order
        // in SetUp.
        set.reset();
        InputTestFixture::TearDown();
    }
    // Holds the key for one frame and releases it in the next, so one call takes a bound button
    // action through started, performed and canceled and leaves it at rest.
    void Press(const char* key) {
        Set(keyboard, key, 1.0f);
        Frame();
        Set(keyboard, key, 0.0f);
        Frame();
    }

    InputDevice* keyboard = nullptr;
    std::unique_ptr<PairSet> set;
};

TEST_F(InputActionSetWrapperTest, EachActionCallsItsOwnMethodAndEachMapOnlyItsOwnInstances) {
    // The "Map/Action" form tells the two Fire actions apart, so these lines would catch an
    // accessor bound to the wrong map or index.
    EXPECT_EQ(set->Ship().Fire(), set->FindAction("Ship/Fire"));
    EXPECT_EQ(set->Ship().Jump(), set->FindAction("Ship/Jump"));
    EXPECT_EQ(set->Menu().Fire(), set->FindAction("Menu/Fire"));
    EXPECT_EQ(set->Menu().Get(), set->asset()->FindActionMap("Menu"));

    ShipRecorder ship;
    MenuRecorder menu;
    set->Ship().AddCallbacks(&ship);
    set->Menu().AddCallbacks(&menu);
    Press("d");
    Press("enter");
    Press("space");
    // The order follows the presses: d gives the Jump calls, then space the Fire calls. Enter was
    // pressed between them and must leave no trace here, although its action is called Fire too.
    EXPECT_EQ(ship.calls, (Calls{"Jump started", "Jump performed", "Jump canceled", "Fire started", "Fire performed", "Fire canceled"}));
    EXPECT_EQ(menu.calls, (Calls{"Fire started", "Fire performed", "Fire canceled"}));

    // Maps are enabled and disabled on their own.
    set->Menu().Disable();
    EXPECT_FALSE(set->Menu().enabled());
    EXPECT_TRUE(set->Ship().enabled());
    // Drops the three calls recorded earlier, so that anything found below must come from the
    // disabled map.
    menu.calls.clear();
    Press("enter");
    EXPECT_TRUE(menu.calls.empty());
}

TEST_F(InputActionSetWrapperTest, MissingMapOrActionOrBrokenTextFailsTheBuildNamingTheWrapper) {
    nlohmann::json noMenu = nlohmann::json::parse(SET);
    // Index 1 of the maps is Menu; index 1 of Ship's actions, erased below, is Jump.
    noMenu["maps"].erase(1);
    nlohmann::json noJump = nlohmann::json::parse(SET);
    noJump["maps"][0]["actions"].erase(1);
    nlohmann::json renamedMap = nlohmann::json::parse(SET);
    // The map keeps its actions and bindings and changes only its name, which shows that maps are
    // matched by name and not by position.
    renamedMap["maps"][0]["name"] = "Boat";
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"no second map", noMenu.dump()},
        {"no second action", noJump.dump()},
        {"first map renamed", renamedMap.dump()},
        {"not json", "{"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Created anew for each case, so a message logged for an earlier text cannot satisfy a
        // later one.
        testsupport::LogCapture log(LogLevel::Error);
        EXPECT_EQ(PairSet::Create(c.text), nullptr);
        EXPECT_TRUE(log.Has({"[PairSet]", "could not be built"}));
    }
}

TEST_F(InputActionSetWrapperTest, DisposeLeavesAHarmlessWrapperAndDestroyingOneWithListenersIsSafe) {
    ShipRecorder ship;
    set->Ship().AddCallbacks(&ship);
    // From here on the wrapper has no asset. Lookups must answer with null, false, an empty list
    // or -1, and calls that change something must have no effect.
    set->Dispose();
    EXPECT_EQ(set->asset(), nullptr);
    EXPECT_EQ(set->Ship().Fire(), nullptr);
    EXPECT_EQ(set->Ship().Get(), nullptr);
    EXPECT_FALSE(set->Ship().enabled());
    EXPECT_TRUE(set->controlSchemes().empty());
    EXPECT_TRUE(set->actions().empty());
    EXPECT_EQ(set->Menu().Fire(), nullptr);
    InputAction* action = nullptr;
    EXPECT_EQ(set->FindBinding(InputBinding{}, action), -1);
    // Registering, clearing and enabling on a disposed wrapper are all accepted; the space press
    // that follows must still reach nobody.
    set->Ship().AddCallbacks(&ship);
    set->Ship().SetCallbacks(nullptr);
    set->Enable();
    Press("space");
    EXPECT_TRUE(ship.calls.empty());

    // A second wrapper destroyed while instances are registered drops them before its set goes.
    auto other = PairSet::Create(SET);
    ASSERT_NE(other, nullptr);
    other->Ship().AddCallbacks(&ship);
    other->Menu().SetCallbacks(nullptr);
    other->Enable();
    // The recorder is still registered with the Ship map at this point and outlives the wrapper,
    // so a call that arrived after the reset would show up in ship.calls.
    other.reset();
    Press("space");
    EXPECT_TRUE(ship.calls.empty());
}

} // namespace
