/*
 * Exercises ActiveScreenHolder, the single instance that lists the shown screens and keeps a
 * selection outline on the selected control. Tests add and remove fake screens, change the event
 * system's selection and step frames; the holder's routine, running on an InputReadRunner, then
 * moves the outline or asks the current screen to select something. Results are read from the
 * outline's parent and look, the selection and the screens' request counts. The routine must be
 * started, by Running() or by adding a screen, before stepped frames have an effect on the
 * outline.
 */
#include "TvNavigationFixture.h"

#include "engine/support/TestFolders.h"

#include "game/AmazonFireTvHelper/Input/IChangeInteraction.h"
#include "game/AmazonFireTvHelper/Input/ISelectFirstUIItem.h"
#include "game/AmazonFireTvHelper/Input/InputSelectorDebbuger.h"
#include "game/AmazonFireTvHelper/Input/OutlineSelector.h"
#include "game/AmazonFireTvHelper/Input/SelectHighlighterSettings.h"
#include "game/AmazonFireTvHelper/Input/SelectFitter.h"
#include "game/Modules/UIModule/Scripts/Popups/ModalInput.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

#include <stdexcept>
#include <vector>

namespace {

using engine::Vector2;
using game::ActiveScreenHolder;
using game::InputReadRunner;
using game::OutlineSelector;

// A screen that counts the requests to select its first control; it selects `first` when given,
// or throws when told to.
class FakeScreen : public game::ISelectFirstUIItem, public game::IChangeInteraction {
public:
    // The request is counted before the throw, so failed requests show in the count too. Without a
    // control in first, the call leaves the selection as it is, which lets a test watch the holder
    // go on asking.
    void SelectFirstUIItem() override {
        ++asked;
        if (fail) throw std::runtime_error("no controls yet");
        if (first) engine::EventSystem::current()->SetSelectedGameObject(first);
    }
    void SetInteraction(bool value) override { interactable = value; }

    int asked = 0;
    bool fail = false;
    // Not owned; the test makes the control and sets it here.
    engine::GameObject* first = nullptr;
    bool interactable = false;
};

// A screen that cannot change its interaction.
class PlainScreen : public game::ISelectFirstUIItem {
public:
    // Nothing to do: this screen only has to sit in the list without offering IChangeInteraction.
    void SelectFirstUIItem() override {}
};

class ActiveScreenHolderTest : public TvNavigationFixture {
protected:
    // The holder with its outline routine running on the runner.
    ActiveScreenHolder& Running() {
        ActiveScreenHolder& holder = ActiveScreenHolder::Instance();
        // An ASSERT cannot be used in a function that returns a value, so this check reports a
        // missing runner without ending the test.
        EXPECT_NE(holder.inputReadRunner(), nullptr);
        holder.StartOutlineRoutine();
        return holder;
    }

    static OutlineSelector* Selector(ActiveScreenHolder& holder) {
        // The OutlineSelector sits on the outline object itself, so without an outline there is
        // none, and the answer is null.
        return holder.selectOutline() ? holder.selectOutline()->gameObject()->GetComponent<OutlineSelector>() : nullptr;
    }

    // Each call makes a new sprite, and sprites are compared as pointers below, so this one can't
    // be mistaken for the template's.
    static std::shared_ptr<engine::Sprite> MakeSprite() {
        return engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4));
    }
};

TEST_F(ActiveScreenHolderTest, FirstUseMakesThePersistentRunnerAndOneOutline) {
    // The capture has to exist before the first Instance() call, because the outline is made, and
    // its creation logged, during that call.
    testsupport::LogCapture log(engine::LogLevel::Info);
    ActiveScreenHolder& holder = ActiveScreenHolder::Instance();
    EXPECT_TRUE(log.Has({"[ActiveScreenHolder] CreateOutline Select_Highlighter"}));
    InputReadRunner* runner = holder.inputReadRunner();
    ASSERT_NE(runner, nullptr);
    EXPECT_EQ(runner->name(), "InputReadRunner");
    EXPECT_EQ(runner->SelectOutlineTemplate, "Select_Highlighter");
    EXPECT_EQ(InputReadRunner::GetInstance(), runner);
    ASSERT_NE(holder.selectOutline(), nullptr);
    EXPECT_EQ(holder.selectOutline()->parent(), nullptr) << "made without a parent";
    EXPECT_NE(Selector(holder), nullptr);
    EXPECT_EQ(&ActiveScreenHolder::Instance(), &holder);

    // A second runner gives way to the live one.
    const engine::Ref<engine::GameObject> second(engine::GameObject::Create("Another"));
    second->AddComponent<InputReadRunner>();
    Step();
    EXPECT_EQ(InputReadRunner::GetInstance(), runner);
    EXPECT_FALSE(second.IsAlive());
}

// The controls are selected one after another under the same outline, and the order of cases
// matters. The first changes sprite, colour and sibling place, so the later ones also prove that
// the defaults come back.
TEST_F(ActiveScreenHolderTest, OutlinePlacementFollowsTheSelectedControlsKind) {
    ActiveScreenHolder& holder = Running();
    OutlineSelector* selector = Selector(holder);
    ASSERT_NE(selector, nullptr);
    const auto defaultSprite = selector->defaultSprite();
    ASSERT_NE(defaultSprite, nullptr) << "the template's sprite";
    const auto overrideSprite = MakeSprite();
    const engine::Color blue{0, 0, 1, 1};

    engine::RectTransform* withChild = Control("WithChildren");
    Control("Icon")->SetParent(withChild, false);

    auto* overriding = Control("Overriding")->gameObject()->AddComponent<game::SelectFitter>();
    overriding->Left = overriding->Top = overriding->Right = overriding->Bottom = -2;
    overriding->PixelsPerUnit = 4;
    overriding->overrideSprite = overrideSprite;
    overriding->useOverrideColor = true;
    overriding->Color = blue;
    overriding->placeFirst = true;
    // Children of their own, so that "first" and "last" differ.
    Control("Badge")->SetParent(overriding->transform(), false);

    auto* plainFitter = Control("PlainFitter")->gameObject()->AddComponent<game::SelectFitter>();
    // Four different values, so that a mixed-up side shows. Left and Bottom become offsetMin (-5,
    // -8), while Right and Top change sign and become offsetMax (7, 6); negative values thus push
    // the image out past the control.
    plainFitter->Left = -5;
    plainFitter->Top = -6;
    plainFitter->Right = -7;
    plainFitter->Bottom = -8;
    plainFitter->PixelsPerUnit = 3;
    plainFitter->Color = blue; // not used: useOverrideColor is off
    Control("Badge")->SetParent(plainFitter->transform(), false);

    engine::RectTransform* label = Control("Label");
    label->gameObject()->AddComponent<engine::Text>()->SetText("Play");

    struct Case {
        const char* what;
        engine::GameObject* selected;
        Vector2 offsetMin, offsetMax; // of the outline image within the outline
        float pixelsPerUnit;
        engine::Color color;
        std::shared_ptr<engine::Sprite> sprite;
        bool first;
    };
    // The template's own look, from its data.
    const auto* look = engine::AssetRegistry::Load<game::SelectHighlighterSettings>(std::string(game::SelectHighlighterSettings::PATH));
    ASSERT_NE(look, nullptr);
    const engine::Color yellow = look->color;
    // The settings hold one edge value for all sides: an edge of -4 would give offsets (-4, -4)
    // and (4, 4).
    const Vector2 reach{look->edge, look->edge};
    const Case cases[] = {
        {"fitter with sprite, colour, placed first", overriding->gameObject(), {-2, -2}, {2, 2}, 4, blue, overrideSprite, true},
        {"fitter without sprite or colour: the defaults SetOffset restored", plainFitter->gameObject(), {-5, -8}, {7, 6}, 3, yellow, defaultSprite, false},
        {"text on the control", label->gameObject(), {-20, -10}, {20, 10}, 5, yellow, defaultSprite, false},
        {"neither: the selector's own values", withChild->gameObject(), reach, reach * -1.0f, look->pixelsPerUnit, yellow, defaultSprite, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The selection is only set here; the outline moves when the routine runs during the Step.
        events->SetSelectedGameObject(c.selected);
        Step();
        engine::RectTransform* outline = holder.selectOutline();
        ASSERT_NE(outline, nullptr);
        auto* target = static_cast<engine::RectTransform*>(c.selected->transform());
        EXPECT_EQ(outline->parent(), target);
        // The outline is already a child by now and counts itself. On a control with one child of
        // its own, the count is 2, so last is index 1 and first is index 0.
        EXPECT_EQ(outline->GetSiblingIndex(), c.first ? 0u : target->childCount() - 1);
        // The outline object itself covers the control exactly; the extra reach belongs to the
        // image inside it, checked next.
        const auto covered = outline->GetWorldCorners();
        const auto control = target->GetWorldCorners();
        EXPECT_NEAR(covered[0].x, control[0].x, 1e-3f);
        EXPECT_NEAR(covered[2].y, control[2].y, 1e-3f);
        engine::RectTransform* image = selector->imageRectTransform();
        EXPECT_EQ(image->offsetMin(), c.offsetMin);
        EXPECT_EQ(image->offsetMax(), c.offsetMax);
        EXPECT_EQ(selector->image()->pixelsPerUnitMultiplier(), c.pixelsPerUnit);
        EXPECT_EQ(selector->image()->color(), c.color);
        EXPECT_EQ(selector->image()->sprite(), c.sprite);
    }

    // An object without an interface rectangle leaves the outline where it was.
    engine::GameObject* plainObject = engine::GameObject::Create("NotInterface");
    events->SetSelectedGameObject(plainObject);
    Step();
    // The last case selected withChild, so the outline must still be there with that case's
    // offsets.
    EXPECT_EQ(holder.selectOutline()->parent(), withChild);
    EXPECT_EQ(selector->imageRectTransform()->offsetMin(), reach);
}

TEST_F(ActiveScreenHolderTest, TransformChangesCountOnlyBeyondTheApproximateEquality) {
    ActiveScreenHolder& holder = ActiveScreenHolder::Instance();
    // A null object is no change, and asking about it must not use up the first look below.
    EXPECT_FALSE(holder.HasTransformChanged(nullptr));
    engine::RectTransform* control = Control("Button");
    EXPECT_TRUE(holder.HasTransformChanged(control->gameObject())) << "first look: nothing remembered";
    struct Case {
        const char* what;
        // A plain function pointer, so the changes below can't capture anything and work on the
        // control they are handed.
        void (*change)(engine::Transform&);
        bool changed;
    };
    // The cases run in this order on one control, each compared with what the holder remembered
    // before. A reported change is remembered in turn, which is why asking again after the
    // hundredth says no. Position, scale and rotation are each changed once on their own.
    const Case cases[] = {
        {"untouched", [](engine::Transform&) {}, false},
        {"moved a millionth", [](engine::Transform& t) { t.SetPosition(t.position() + engine::Vector3{1e-6f, 0, 0}); }, false},
        {"moved a hundredth", [](engine::Transform& t) { t.SetPosition(t.position() + engine::Vector3{0.01f, 0, 0}); }, true},
        {"asked again", [](engine::Transform&) {}, false},
        {"scaled", [](engine::Transform& t) { t.SetLocalScale({1.1f, 1, 1}); }, true},
        {"turned one degree", [](engine::Transform& t) { t.SetLocalEulerAngles({0, 0, 1}); }, true},
    };
    for (const Case& c : cases) {
        c.change(*control);
        EXPECT_EQ(holder.HasTransformChanged(control->gameObject()), c.changed) << c.what;
    }
}

TEST_F(ActiveScreenHolderTest, WithNothingSelectedTheRoutineAsksTheCurrentScreenForItsFirstControl) {
    ActiveScreenHolder& holder = Running();
    EXPECT_EQ(holder.CurrentScreen(), nullptr);
    Step(3); // no screens: nothing to ask, nothing selected
    EXPECT_EQ(events->currentSelectedGameObject(), nullptr);

    FakeScreen screen;
    engine::RectTransform* first = Control("First");
    holder.AddScreen(&screen, false);
    EXPECT_EQ(holder.CurrentScreen(), &screen);
    Step(2);
    // Two frames give two requests, so adding the screen with false did not ask by itself.
    EXPECT_EQ(screen.asked, 2) << "asked every frame while nothing is selected";
    screen.first = first->gameObject();
    // The third request is the one that selects the control, so the count stays at 3 in the frames
    // that follow.
    Step();
    EXPECT_EQ(events->currentSelectedGameObject(), first->gameObject());
    Step(2);
    EXPECT_EQ(screen.asked, 3) << "no more asking once something is selected";
    EXPECT_EQ(holder.selectOutline()->parent(), first) << "the outline went onto the selection";

    // A selected object that is itself inactive counts as no selection.
    first->gameObject()->SetActive(false);
    // With no control to offer, the fourth request can't select the inactive object again.
    screen.first = nullptr;
    Step();
    EXPECT_EQ(screen.asked, 4);
}

TEST_F(ActiveScreenHolderTest, AScreenThatThrowsIsLoggedAndTheRoutineGoesOn) {
    ActiveScreenHolder& holder = Running();
    FakeScreen screen;
    screen.fail = true;
    holder.AddScreen(&screen, false);
    testsupport::LogCapture log(engine::LogLevel::Error);
    Step(2);
    // One error line for each of the two frames: the exception is caught within the frame, and the
    // routine is still there to ask again in the next one. The line carries the screen's type name
    // and the exception's text.
    EXPECT_EQ(log.lines.size(), 2u);
    EXPECT_TRUE(log.Has({"Error selecting first UI item in", "FakeScreen", ": no controls yet"}));
    EXPECT_EQ(screen.asked, 2);
}

TEST_F(ActiveScreenHolderTest, ADestroyedOutlineIsMadeAgainForTheSelection) {
    ActiveScreenHolder& holder = Running();
    engine::RectTransform* button = Control("Button");
    events->SetSelectedGameObject(button->gameObject());
    Step();
    engine::GameObject::Destroy(holder.selectOutline()->gameObject());
    Step(); // destroyed at the end of this frame
    // Destroy takes effect at the end of the first frame, so this is the first frame that runs
    // without the old outline.
    Step();
    ASSERT_NE(holder.selectOutline(), nullptr);
    // The new outline waits for the next change of the selection or its place.
    button->SetAnchoredPosition({150, 100});
    Step();
    EXPECT_EQ(holder.selectOutline()->parent(), button);
}

TEST_F(ActiveScreenHolderTest, OnlyTheCurrentScreenIsInteractable) {
    ActiveScreenHolder& holder = ActiveScreenHolder::Instance();
    FakeScreen below, top;
    PlainScreen plain;
    // Starts as true so that the false checked below has to come from the holder; top starts as
    // false for the same reason. The plain screen between them must be passed over.
    below.interactable = true;
    holder.AddScreen(&below, false);
    holder.AddScreen(&plain, false);
    holder.AddScreen(&top, false);
    holder.UpdateIntractability();
    EXPECT_FALSE(below.interactable);
    EXPECT_TRUE(top.interactable);
}

// Screens are listed as they show and leave as they hide; the last one shown is the current one,
// and a screen shown again moves to the top.
TEST_F(ActiveScreenHolderTest, TheLastShownScreenIsCurrentUntilItHides) {
    ActiveScreenHolder& holder = ActiveScreenHolder::Instance();
    FakeScreen lobby, shop;
    holder.AddScreen(&lobby, false);
    holder.AddScreen(&shop, false);
    EXPECT_EQ(holder.CurrentScreen(), &shop);
    // The list goes from lobby, shop to shop, lobby. Had lobby been listed twice, removing it once
    // and then removing shop would leave it current, and the null check further down would fail.
    holder.AddScreen(&lobby, false);
    EXPECT_EQ(holder.CurrentScreen(), &lobby) << "shown again, on top";
    holder.RemoveScreen(&lobby);
    EXPECT_EQ(holder.CurrentScreen(), &shop);
    // Only the direct calls are measured, so whatever adding the screens caused is taken out by
    // comparing with these counts.
    const int lobbyAsked = lobby.asked;
    const int shopAsked = shop.asked;
    holder.SelectFirstUIItem();
    EXPECT_EQ(shop.asked, shopAsked + 1);
    holder.RemoveScreen(&shop);
    EXPECT_EQ(holder.CurrentScreen(), nullptr);
    // With no screen listed this must pass quietly and ask nobody.
    holder.SelectFirstUIItem();
    EXPECT_EQ(lobby.asked, lobbyAsked);
    EXPECT_EQ(shop.asked, shopAsked + 1);
}

// Showing a screen starts the outline routine once; a screen shown with nothing usable selected
// is asked for its first control at once, one shown over a usable selection is not.
TEST_F(ActiveScreenHolderTest, AShownScreenStartsTheOutlineAndTakesALostSelection) {
    ActiveScreenHolder& holder = ActiveScreenHolder::Instance();
    EXPECT_FALSE(holder.outlineRoutineRunning());
    FakeScreen first, second;
    engine::RectTransform* play = Control("Play");
    play->gameObject()->AddComponent<engine::Selectable>();
    first.first = play->gameObject();
    holder.AddScreen(&first, true);
    EXPECT_TRUE(holder.outlineRoutineRunning());
    // No frame has been stepped yet, so the request came from AddScreen itself, called with true.
    EXPECT_EQ(first.asked, 1);
    EXPECT_EQ(events->currentSelectedGameObject(), play->gameObject());
    holder.AddScreen(&second, true);
    EXPECT_EQ(second.asked, 0) << "a usable control is selected already";
    Step(3);
    EXPECT_EQ(holder.selectOutline()->parent(), play) << "one routine outlines the selection";
    // One request in all, the one made when the first screen was shown; three more frames with a
    // selection add none.
    EXPECT_EQ(first.asked + second.asked, 1);
}

// With the selection lost the outline is hidden and the current screen is asked again, unless a
// modal layer (a pop-up, the loading screen) holds the input at nothing.
TEST_F(ActiveScreenHolderTest, ALostSelectionHidesTheOutlineAndAModalLayerKeepsItLost) {
    ActiveScreenHolder& holder = Running();
    // Its first control is left unset, so this screen can't select anything. When the selection
    // returns at the end, the layer's removal must have brought it back.
    FakeScreen screen;
    engine::RectTransform* play = Control("Play");
    play->gameObject()->AddComponent<engine::Selectable>();
    holder.AddScreen(&screen, false);
    events->SetSelectedGameObject(play->gameObject());
    Step();
    ASSERT_NE(holder.selectOutline(), nullptr);
    EXPECT_TRUE(holder.selectOutline()->gameObject()->activeInHierarchy());

    engine::GameObject* loading = engine::GameObject::CreateWith<engine::RectTransform>("Loading", canvas->transform());
    loading->AddComponent<game::ModalInput>();
    Step(2);
    EXPECT_EQ(events->currentSelectedGameObject(), nullptr) << "the layer has no control to take";
    // activeSelf looks at the outline's own flag, so it must have been switched off itself and not
    // merely sit under something inactive.
    EXPECT_FALSE(holder.selectOutline()->gameObject()->activeSelf()) << "no outline left on the control under the layer";
    // The count is taken once the layer is in place, since only the requests made under it matter.
    const int asked = screen.asked;
    Step(3);
    EXPECT_EQ(screen.asked, asked) << "the screen under the layer is not asked";

    engine::GameObject::Destroy(loading);
    // The first frame ends with the layer destroyed, and the second runs without it.
    Step(2);
    EXPECT_EQ(events->currentSelectedGameObject(), play->gameObject()) << "the layer gives the selection back";
    EXPECT_TRUE(holder.selectOutline()->gameObject()->activeSelf());
    EXPECT_EQ(holder.selectOutline()->parent(), play);
}

// An input observer's teardown destroys the runner with the outline routine on it; the next
// screen that shows starts the routine again on a new runner.
TEST_F(ActiveScreenHolderTest, TheNextShownScreenRestartsTheOutlineAfterTheRunnerWentAway) {
    ActiveScreenHolder& holder = ActiveScreenHolder::Instance();
    FakeScreen screen;
    holder.AddScreen(&screen, false);
    ASSERT_TRUE(holder.outlineRoutineRunning());
    // The routine runs on this object and ends with it, though the holder and its list of screens
    // stay.
    engine::GameObject::Destroy(holder.inputReadRunner()->gameObject());
    Step();
    EXPECT_FALSE(holder.outlineRoutineRunning());
    // The screen is still listed from before; adding it again is enough to get a new runner and
    // start the routine on it.
    holder.AddScreen(&screen, false);
    EXPECT_TRUE(holder.outlineRoutineRunning());
    ASSERT_NE(holder.inputReadRunner(), nullptr);
    engine::RectTransform* play = Control("Play");
    events->SetSelectedGameObject(play->gameObject());
    Step();
    ASSERT_NE(holder.selectOutline(), nullptr);
    EXPECT_EQ(holder.selectOutline()->parent(), play);
}

TEST_F(ActiveScreenHolderTest, SelectionDebuggerLogsTheSelectedNameEveryFrame) {
    engine::GameObject* object = engine::GameObject::Create("Debugger");
    object->AddComponent<game::InputSelectorDebbuger>();
    testsupport::LogCapture log(engine::LogLevel::Info);
    Step(2);
    events->SetSelectedGameObject(Control("Play")->gameObject());
    Step();
    std::vector<std::string> lines;
    for (const std::string& line : log.lines) {
        // The capture takes info lines from everything that logs during these frames, so just the
        // debugger's own are compared: two frames without a selection, then one with Play.
        if (line.starts_with("[InputSelectorDebbuger]")) lines.push_back(line);
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"[InputSelectorDebbuger] null", "[InputSelectorDebbuger] null",
                                               "[InputSelectorDebbuger] Play"}));
}

} // namespace
