/*
 * Checks how popups are built from a container's records, opened by events, faded in and out, and
 * released. A test fills the records, has the initializer build the hidden popups, then raises an
 * event and steps the clock past the fade. Two small popup classes write their hooks into the
 * fixture's journal, so the order of calls can be compared as text. The records must be filled
 * before the initializer is injected, because the popups exist as soon as that call returns. The
 * last test covers the page dot's scale tween separately.
 */
#include "UiModuleFixture.h"

#include "game/Modules/UIModule/Scripts/Components/PageIndicator.h"
#include "game/Modules/UIModule/Scripts/Popups/NoParamPopup.h"
#include "game/Modules/UIModule/Scripts/Popups/ParamsPopup.h"
#include "game/Modules/UIModule/Scripts/Popups/PopupContainer.h"
#include "game/Modules/UIModule/Scripts/Popups/PopupInitializer.h"
#include "game/Modules/UIModule/Scripts/Popups/SettingsPopup.h"
#include "game/support/PopupInitializerTestAccess.h"
#include "game/support/SettingsPopupTestAccess.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/scene/Prefab.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

#include <memory>

using Journal = std::vector<std::string>;

namespace {

// Bound by instance, so the tests compare its address with what the popup received; the value
// itself plays no part.
struct Injected {
    int value = 7;
};

// A no-payload popup that records its hooks and what it was injected with.
class NotePopup : public game::NoParamPopup {
public:
    ENGINE_INJECT_CONSTRUCT(game::NoParamPopup)
    static inline std::vector<std::string>* journal = nullptr;
    // Null until Construct runs, so a popup made without the container would fail the comparison
    // with the bound instance.
    Injected* injected = nullptr;

protected:
    void OnShown() override {
        NoParamPopup::OnShown();
        Note("OnShown");
    }
    void OnHidden() override {
        NoParamPopup::OnHidden();
        Note("OnHidden");
    }

private:
    void Construct(engine::Optional<Injected> value) { injected = value.Get(); }
    void Note(const std::string& what) {
        // The prefix is the object's name, which the template sets, giving entries such as
        // "NotePopup.OnShown". Without a journal the hook leaves no record.
        if (journal) journal->push_back(name() + "." + what);
    }
};

// A popup opened with a number.
class NumberPopup : public game::ParamsPopup<int> {
public:
    static inline std::vector<std::string>* journal = nullptr;
    // -1 means that SetParams has not run yet.
    int shownNumber = -1;

protected:
    // Records the alpha at the moment of the call, which shows whether the payload came before the
    // fade. std::to_string writes six decimals, so a still hidden popup given 42 yields "SetParams
    // 42 alpha 0.000000".
    void SetParams(int number) override {
        shownNumber = number;
        if (journal) journal->push_back("SetParams " + std::to_string(number) + " alpha " + std::to_string(canvasGroup()->alpha()));
    }
    void OnHidden() override {}
};

class PopupTest : public uimodule::UiModuleFixture {
protected:
    void SetUp() override {
        UiModuleFixture::SetUp();
        // The journals are static because the prefab factories make the popups and leave no place
        // to hand one over; both classes share one list, which keeps their entries in call order.
        NotePopup::journal = &journal;
        NumberPopup::journal = &journal;
        engine::Prefab::Register("Test/NotePopup", [](engine::Transform* parent) {
            engine::GameObject* popup = engine::GameObject::CreateWith<engine::RectTransform>("NotePopup", parent);
            popup->AddComponent<engine::Image>();
            popup->AddComponent<NotePopup>();
            return popup;
        });
        engine::Prefab::Register("Test/NumberPopup", [](engine::Transform* parent) {
            engine::GameObject* popup = engine::GameObject::CreateWith<engine::RectTransform>("NumberPopup", parent);
            popup->AddComponent<NumberPopup>();
            return popup;
        });
        // Builds a valid object that carries no popup component, for the case where the
        // initializer has to skip a template.
        engine::Prefab::Register("Test/NoPopup", [](engine::Transform* parent) {
            return engine::GameObject::CreateWith<engine::RectTransform>("JustAPanel", parent);
        });
        container.Bind<Injected>().FromInstance(&injected);
    }
    void TearDown() override {
        // The base teardown goes first, so a hook that runs during it still finds a journal to
        // write to; the static pointers are cleared before the fixture that owns the list is
        // destroyed.
        UiModuleFixture::TearDown();
        NotePopup::journal = nullptr;
        NumberPopup::journal = nullptr;
    }

    // Builds the initializer over `records` through the container, as a scene would.
    game::PopupInitializer* Initialize() {
        engine::GameObject* pool = MakeUiObject("PopupPool");
        game::PopupInitializer* initializer = nullptr;
        {
            engine::World::ConstructionScope scope;
            engine::GameObject* object = engine::GameObject::Create("PopupInitializer");
            initializer = object->AddComponent<game::PopupInitializer>();
            // The container of records and the pool are set before injection, since the popups are
            // made under the pool by the time Initialize returns. The surrounding scope closes
            // after the injection.
            game::PopupInitializerTestAccess::SetPopupContainer(*initializer, &popups);
            game::PopupInitializerTestAccess::SetPopupPool(*initializer, pool->transform());
            container.Inject(initializer);
        }
        return initializer;
    }

    // The index counts popups that were made, not records: a skipped record takes no place in the
    // list. The result is null when the popup lacks the component, and at() throws for an index
    // past the end.
    template <typename T>
    T* Created(game::PopupInitializer* initializer, std::size_t index) {
        return initializer->createdPopups().at(index)->GetComponent<T>();
    }

    // Swapping with an empty list hands over the entries and clears the journal, so the next
    // comparison sees just what happened since this call.
    Journal Take() {
        Journal taken;
        taken.swap(journal);
        return taken;
    }

    engine::DiContainer container;
    Injected injected;
    game::PopupContainer popups;
    // The popups keep pointers to these events and unsubscribe when they are destroyed, so the
    // events are fixture members that outlive the base teardown rather than locals of a test.
    engine::VoidEvent openNote;
    engine::VoidEvent closed;
    engine::IntEvent openNumber;
    engine::BoolEvent changeScreenState;
};

TEST_F(PopupTest, PopupsAreMadeOnceHiddenInjectedAndOpenedByTheirEvents) {
    // Each record pairs an opening event with a template name. The popups come out in record
    // order, so index 0 is the note popup and index 1 the number popup.
    popups.datas = {{&openNote, {"Test/NotePopup"}}, {&openNumber, {"Test/NumberPopup"}}};
    game::PopupInitializer* initializer = Initialize();
    ASSERT_EQ(initializer->createdPopups().size(), 2u);
    auto* note = Created<NotePopup>(initializer, 0);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->transform()->parent()->gameObject()->name(), "PopupPool");
    EXPECT_EQ(note->injected, &injected) << "made through the container";
    EXPECT_EQ(note->canvasGroup()->alpha(), 0.0f);
    EXPECT_FALSE(note->canvasGroup()->interactable());
    EXPECT_FALSE(note->canvasGroup()->blocksRaycasts());
    note->onCloseEvent = &closed;
    int closes = 0;
    closed.Subscribe([&closes] { ++closes; });

    openNote.Raise();
    EXPECT_TRUE(note->canvasGroup()->blocksRaycasts()) << "raycasts are blocked from the start of showing";
    EXPECT_FALSE(note->canvasGroup()->interactable());
    // 0.6 s outlasts the fade, so the checks after it see the finished state; those before it see
    // the state right after the event.
    StepSeconds(0.6f);
    EXPECT_EQ(Take(), (Journal{"NotePopup.OnShown"}));
    EXPECT_TRUE(note->canvasGroup()->interactable());
    EXPECT_EQ(note->canvasGroup()->alpha(), 1.0f);

    note->Close();
    EXPECT_TRUE(note->canvasGroup()->interactable()) << "interactable until the fade-out completes";
    StepSeconds(0.6f);
    EXPECT_EQ(Take(), (Journal{"NotePopup.OnHidden"}));
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(note->canvasGroup()->alpha(), 0.0f);
    EXPECT_FALSE(note->canvasGroup()->blocksRaycasts());
    EXPECT_TRUE(note->gameObject()->activeSelf()) << "never destroyed nor deactivated";
}

TEST_F(PopupTest, CoveringPopupsSwitchTheScreensOffWhenShownAndOnWhenHidingStarts) {
    popups.datas = {{&openNote, {"Test/NotePopup"}}};
    auto* note = Created<NotePopup>(Initialize(), 0);
    // Set after the popup was made, which is early enough because the popup uses it when showing
    // completes and when hiding starts. False switches the screens off and true switches them on.
    note->changeScreenState = &changeScreenState;
    note->changeScreenStateOnShow = true;
    std::vector<bool> raised;
    changeScreenState.Subscribe([&raised](bool value) { raised.push_back(value); });

    openNote.Raise();
    EXPECT_TRUE(raised.empty()) << "only once the fade-in completes";
    StepSeconds(0.6f);
    EXPECT_EQ(raised, (std::vector<bool>{false}));
    openNote.Raise(); // open again while open: a new show, false again
    StepSeconds(0.6f);
    EXPECT_EQ(raised, (std::vector<bool>{false, false}));
    note->Close();
    EXPECT_EQ(raised, (std::vector<bool>{false, false, true})) << "at once when hiding starts";

    // Closing in the middle of the fade-in: never interactable, screens on at once.
    StepSeconds(0.6f);
    raised.clear();
    Take();
    openNote.Raise();
    // Ten steps of 0.016 s are 0.16 s, which stops partway through the fade-in; the alpha reached
    // there is the starting point for the fade-out.
    Step(10);
    const float reached = note->canvasGroup()->alpha();
    note->Close();
    // True is raised although this show never got as far as raising false, so the two values do
    // not have to come in pairs.
    EXPECT_EQ(raised, (std::vector<bool>{true}));
    Step();
    EXPECT_LT(note->canvasGroup()->alpha(), reached) << "fades out from where it was";
    StepSeconds(0.6f);
    EXPECT_EQ(Take(), (Journal{"NotePopup.OnHidden"})) << "no OnShown";
    EXPECT_FALSE(note->canvasGroup()->interactable());
}

TEST_F(PopupTest, WithoutChangeScreenStateOnShowThePopupLeavesTheScreensAlone) {
    popups.datas = {{&openNote, {"Test/NotePopup"}}};
    auto* note = Created<NotePopup>(Initialize(), 0);
    note->changeScreenState = &changeScreenState;
    int raised = 0;
    // Counts calls whatever their value, so an extra true on closing would fail the test just as a
    // false on showing would.
    changeScreenState.Subscribe([&raised](bool) { ++raised; });
    openNote.Raise();
    StepSeconds(0.6f);
    note->Close();
    StepSeconds(0.6f);
    EXPECT_EQ(raised, 0);
}

TEST_F(PopupTest, AParamsPopupTakesItsPayloadBeforeItShows) {
    popups.datas = {{&openNumber, {"Test/NumberPopup"}}};
    auto* number = Created<NumberPopup>(Initialize(), 0);
    openNumber.Raise(42);
    // Taken before any step: the payload is delivered within Raise itself, while the popup is
    // still fully transparent.
    EXPECT_EQ(Take(), (Journal{"SetParams 42 alpha 0.000000"}));
    EXPECT_EQ(number->shownNumber, 42);
    StepSeconds(0.6f);
    EXPECT_EQ(number->canvasGroup()->alpha(), 1.0f);
}

TEST_F(PopupTest, AnEventOfTheWrongTypeOrATemplateWithoutAPopupIsLoggedAndSkipped) {
    // The four records are a popup whose payload type does not fit the event, a template without a
    // popup, an unregistered name, and a good one. The first is still made and merely stays deaf
    // to the event, while the middle two leave nothing behind.
    popups.datas = {{&openNote, {"Test/NumberPopup"}}, {&openNote, {"Test/NoPopup"}}, {&openNote, {"Test/Missing"}}, {&openNote, {"Test/NotePopup"}}};
    game::PopupInitializer* initializer = Initialize();
    EXPECT_TRUE(Logged("Cannot convert type engine::GameEvent<> to engine::GameEvent<int>"));
    EXPECT_TRUE(Logged("[PopupInitializer] the popup template 'Test/NoPopup' has no popup component to initialise; skipped"));
    EXPECT_TRUE(Logged("'Test/Missing' could not be made; skipped"));
    ASSERT_EQ(initializer->createdPopups().size(), 2u) << "the number popup and the note popup";
    auto* number = Created<NumberPopup>(initializer, 0);
    // Index 1 although it is the fourth record, because the two skipped templates took no place.
    auto* note = Created<NotePopup>(initializer, 1);
    openNote.Raise();
    StepSeconds(0.6f);
    EXPECT_EQ(number->canvasGroup()->alpha(), 0.0f) << "never opens";
    EXPECT_EQ(note->canvasGroup()->alpha(), 1.0f) << "the rest still works";

    // Cleared so that the message logged while building cannot satisfy the check after the
    // destruction.
    errors.clear();
    engine::GameObject::Destroy(number->gameObject());
    Step();
    EXPECT_TRUE(Logged("Cannot convert type")) << "logged again at destruction";
}

TEST_F(PopupTest, TheContainerCheckReportsEventsThatAreNotEventAssets) {
    game::PopupContainer notEvents;
    game::PopupContainer other;
    // The second record is counted, the third has no event and ends the check, so the fourth is
    // not reached although it has the same wrong type: the result is 1, not 2.
    notEvents.datas = {{&openNote, {"Test/NotePopup"}}, {&other, {"Test/NotePopup"}}, {nullptr, {}}, {&other, {}}};
    EXPECT_EQ(notEvents.Validate(), 1) << "up to the first record without an event";
    EXPECT_TRUE(Logged("Cannot use this type of event game::PopupContainer \n "));
}

TEST_F(PopupTest, TheSettingsPopupClosesByItsButtonAndTouchesNothingElse) {
    // Registered here rather than in SetUp because the close button has to be created under the
    // popup and handed to it before the template returns.
    engine::Prefab::Register("Test/Settings", [](engine::Transform* parent) {
        engine::GameObject* popup = engine::GameObject::CreateWith<engine::RectTransform>("Settings", parent);
        auto* settings = popup->AddComponent<game::SettingsPopup>();
        engine::GameObject* close = engine::GameObject::CreateWith<engine::RectTransform>("Close", popup->transform());
        close->AddComponent<engine::Image>();
        game::SettingsPopupTestAccess::SetCloseBtn(*settings, close->AddComponent<engine::Button>());
        return popup;
    });
    popups.datas = {{&openNote, {"Test/Settings"}}};
    auto* settings = Created<game::SettingsPopup>(Initialize(), 0);
    settings->changeScreenState = &changeScreenState;
    settings->changeScreenStateOnShow = true;
    settings->onCloseEvent = &closed;
    int raised = 0;
    int closes = 0;
    // Encodes both values in one sum: each true adds 100 and each false adds 1. The final 100
    // therefore means exactly one true and no false.
    changeScreenState.Subscribe([&raised](bool value) { raised += value ? 100 : 1; });
    closed.Subscribe([&closes] { ++closes; });

    // Pressed before the popup was ever opened. Had the button been heard, hiding would have
    // raised true here as well and the final sum would be 200.
    game::SettingsPopupTestAccess::CloseBtn(*settings)->Press();
    StepSeconds(0.6f);
    EXPECT_EQ(settings->canvasGroup()->alpha(), 0.0f) << "closed: the button is not listened to";
    openNote.Raise();
    StepSeconds(0.6f);
    // The popup listens to its button while it is open; the count is back at 0 once it has closed,
    // so reopening does not pile up handlers.
    EXPECT_EQ(game::SettingsPopupTestAccess::CloseBtn(*settings)->Clicked.HandlerCount(), 1u);
    game::SettingsPopupTestAccess::CloseBtn(*settings)->Press();
    StepSeconds(0.6f);
    EXPECT_EQ(settings->canvasGroup()->alpha(), 0.0f);
    EXPECT_EQ(game::SettingsPopupTestAccess::CloseBtn(*settings)->Clicked.HandlerCount(), 0u);
    EXPECT_EQ(raised, 100) << "never false; true when hiding starts";
    EXPECT_EQ(closes, 0) << "no close event";
}

TEST_F(PopupTest, PopupFadesDieWithThePopup) {
    popups.datas = {{&openNote, {"Test/NotePopup"}}};
    auto* note = Created<NotePopup>(Initialize(), 0);
    openNote.Raise();
    // 0.048 s is short enough to leave the fade running, and the assertion makes sure that there
    // is a tween to lose.
    Step(3);
    ASSERT_GT(engine::TweenManager::ActiveCount(), 0u);
    engine::GameObject::Destroy(note->gameObject());
    Step(2);
    EXPECT_EQ(engine::TweenManager::ActiveCount(), 0u);
    EXPECT_EQ(openNote.SubscriberCount(), 0u) << "unsubscribed at destruction";
    openNote.Raise();
    // Forty steps are 0.64 s, longer than the fade, so a popup that had still reacted would have
    // written OnShown by now.
    Step(40);
    EXPECT_TRUE(Take().empty());
}

TEST_F(PopupTest, PageDotsGrowAndShrinkTheirMark) {
    engine::GameObject* dot = MakeUiObject("Dot");
    auto* indicator = dot->AddComponent<game::PageIndicator>();
    indicator->selected = MakeUiObject("Mark", dot->transform());
    // Starts from zero so that the first growth can be measured from nothing.
    indicator->selected->transform()->SetLocalScale({0, 0, 0});
    indicator->Select();
    // The short step catches the mark between its two scales, which proves that it is tweened and
    // not set at once; the further 0.25 s lets the tween finish.
    Step(3);
    EXPECT_GT(indicator->selected->transform()->localScale().x, 0.1f);
    StepSeconds(0.25f);
    EXPECT_NEAR(indicator->selected->transform()->localScale().x, 1.0f, 1e-4f);
    indicator->Deselect();
    Step(3);
    EXPECT_LT(indicator->selected->transform()->localScale().x, 1.0f);
    StepSeconds(0.25f);
    EXPECT_NEAR(indicator->selected->transform()->localScale().x, 0.0f, 1e-4f);
    // Starts a new tween and destroys the dot before it has run a step, so the count of 0 can come
    // only from the tween ending with its object.
    indicator->Select();
    engine::GameObject::Destroy(dot);
    Step(2);
    EXPECT_EQ(engine::TweenManager::ActiveCount(), 0u) << "linked to the dot's object";
}

} // namespace
