/*
 * Sends mouse and key input through the event system and checks both the journal of events and the
 * state of the controls that react to them. The pointer tests place recorders and widgets under
 * one canvas and follow clicks, drags, hover, scrolling and selection. The navigation tests add a
 * grid of buttons that write their clicks into the same journal, and move the selection over it
 * with keys. Positions are in canvas units with y growing upwards, and the input helpers run the
 * frames, so the order of the calls is the order in which the interface sees them.
 */
#include "EventFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLinks.h"
#include "engine/ui/Toggle.h"

using Journal = std::vector<std::string>;

namespace {

class EventSystemTest : public uitest::EventFixture {};

TEST_F(EventSystemTest, PressAndReleaseOnTheSameObjectClicks) {
    Recorder("Panel", 100, 100, 200, 100);
    MoveTo(150, 150);
    Click(150, 150);
    EXPECT_EQ(Take(), (Journal{"Panel:down", "Panel:up", "Panel:click"}));

    // Released elsewhere: up goes to the pressed object, no click (and, as the panel drags, the drag
    // ends over nothing, so nothing gets a drop).
    Press(150, 150);
    // The jump from (150, 150) is far past the drag threshold, so the drag begins and moves in the
    // very frame that releases it, and its two events come before the up.
    Release(500, 500);
    EXPECT_EQ(Take(), (Journal{"Panel:down", "Panel:beginDrag", "Panel:drag", "Panel:up", "Panel:endDrag"}));
}

TEST_F(EventSystemTest, EventsBubbleToTheNearestHandler) {
    auto* panel = Recorder("Panel", 0, 0, 400, 400);
    auto* icon = Make<engine::Image>("Icon", panel->transform());
    Place(icon->rectTransform(), 10, 10, 50, 50);
    Step();
    Click(20, 20);
    EXPECT_EQ(Take(), (Journal{"Panel:down", "Panel:up", "Panel:click"})) << "the icon has no handler: its parent takes the events";
    // The pointer still rests on the icon from the click at (20, 20), so the wheel event starts
    // there and climbs to the panel.
    Scroll(-1);
    EXPECT_EQ(Take(), (Journal{"Panel:scroll-1"}));
}

TEST_F(EventSystemTest, DragBeginsPastTheThresholdAndNeverClicks) {
    Recorder("Item", 100, 100, 200, 200);
    Step();
    struct Move {
        float x, y;
        Journal expected;
    };
    Press(150, 150);
    EXPECT_EQ(Take(), (Journal{"Item:down"}));
    // Distances count from the press at (150, 150): 155 is 5 away and stays silent, 162 is 12 away
    // and sends both the begin and the first drag event.
    const Move moves[] = {
        {155, 150, {}},                        // 5 pixels: below the threshold of 10
        {162, 150, {"Item:beginDrag", "Item:drag"}},
        {162, 150, {}},                        // no movement, no drag event
        {180, 170, {"Item:drag"}},
    };
    for (const Move& m : moves) {
        MoveTo(m.x, m.y);
        EXPECT_EQ(Take(), m.expected) << m.x;
    }
    // The release is at the last position, so no further drag event comes first. The drop goes to
    // the object under the pointer, which here is the dragged item itself, and is sent before the
    // end of the drag.
    Release(180, 170);
    EXPECT_EQ(Take(), (Journal{"Item:up", "Item:drop", "Item:endDrag"})) << "released over itself after a drag: no click";
}

TEST_F(EventSystemTest, HoverSendsEnterAndExitUpToTheCommonParent) {
    auto* outer = Recorder("Outer", 0, 0, 400, 400);
    outer->enterExit = true;
    auto* a = Recorder("A", 10, 10, 50, 50, outer->transform());
    a->enterExit = true;
    auto* b = Recorder("B", 100, 10, 50, 50, outer->transform());
    b->enterExit = true;
    Step();
    MoveTo(20, 20);
    // Enter runs from the innermost object outwards.
    EXPECT_EQ(Take(), (Journal{"A:enter", "Outer:enter"}));
    // Both A and B lie inside Outer, so the pointer never leaves it and it gets neither an exit
    // nor a second enter.
    MoveTo(110, 20);
    EXPECT_EQ(Take(), (Journal{"A:exit", "B:enter"}));
    MoveTo(700, 500);
    EXPECT_EQ(Take(), (Journal{"B:exit", "Outer:exit"}));
}

TEST_F(EventSystemTest, GroupsThatDoNotBlockLetThePointerThroughAndInteractionOffStopsButtons) {
    Recorder("Back", 0, 0, 400, 400);
    auto* front = Make<engine::Image>("Front", canvas->rectTransform());
    Place(front->rectTransform(), 0, 0, 200, 200);
    auto* button = front->gameObject()->AddComponent<engine::Button>();
    int clicks = 0;
    button->Clicked.Subscribe([&clicks] { ++clicks; });
    auto* group = front->gameObject()->AddComponent<engine::CanvasGroup>();
    Step();
    Click(50, 50);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(Take().empty()) << "the button in front took the click";

    group->SetInteractable(false);
    // The blocked click must not fall through to Back either: the journal is not emptied before
    // the last check of this test, so an event from here would show up there.
    Click(50, 50);
    EXPECT_EQ(clicks, 1) << "not interactable";

    // From here the front image lets the pointer through, and the same click reaches the recorder
    // behind it.
    group->SetBlocksRaycasts(false);
    Step();
    Click(50, 50);
    EXPECT_EQ(Take(), (Journal{"Back:down", "Back:up", "Back:click"}));
}

// A button made while its group was not interactable (a popup builds its rows while it fades
// in) loses its greyed tint as soon as the group turns interactable, and takes it again after.
TEST_F(EventSystemTest, AButtonTintsItselfForItsGroupsInteractionAtOnce) {
    auto* panel = Make<engine::Image>("Panel", canvas->rectTransform());
    auto* group = panel->gameObject()->AddComponent<engine::CanvasGroup>();
    // Set before the button exists, so the button has to pick up the state of a group that is
    // already switched off; no later change would tell it.
    group->SetInteractable(false);
    auto* image = Make<engine::Image>("Button", panel->transform());
    auto* button = image->gameObject()->AddComponent<engine::Button>();
    const engine::Color disabled = button->colors().disabledColor;
    const engine::Color normal = button->colors().normalColor;
    Step();
    EXPECT_EQ(image->stateTint(), disabled);
    // No frame runs between this call and the check, so the tint has to change within the call
    // itself. The same holds for the two changes after it.
    group->SetInteractable(true);
    EXPECT_EQ(image->stateTint(), normal);
    group->SetInteractable(false);
    EXPECT_EQ(image->stateTint(), disabled);
    // The group is still set to not interactable at this point; it stops counting only because the
    // component is switched off.
    group->SetEnabled(false);
    EXPECT_EQ(image->stateTint(), normal) << "a disabled group holds nothing back";
}

TEST_F(EventSystemTest, PressingAButtonSelectsItAndPressingNothingClearsTheSelection) {
    auto* image = Make<engine::Image>("Button", canvas->rectTransform());
    Place(image->rectTransform(), 0, 0, 100, 100);
    auto* button = image->gameObject()->AddComponent<engine::Button>();
    Step();
    Press(50, 50);
    EXPECT_EQ(events->currentSelectedGameObject(), button->gameObject());
    // Selection happens on the press, not on the click. While the button is held, the pressed
    // state shows in place of the selected one.
    EXPECT_EQ(button->currentSelectionState(), engine::Selectable::SelectionState::Pressed);
    Release(50, 50);
    EXPECT_EQ(button->currentSelectionState(), engine::Selectable::SelectionState::Selected);
    EXPECT_NE(image->stateTint(), engine::Color::white());
    // Nothing lies under (600, 500), as the button covers only 0 to 100 both ways.
    Click(600, 500);
    EXPECT_EQ(events->currentSelectedGameObject(), nullptr);
}

class NavigationTest : public uitest::EventFixture {
protected:
    // A 3 x 2 grid of buttons 100 units apart, from (100, 300) at the top left.
    void SetUp() override {
        EventFixture::SetUp();
        for (int row = 0; row < 2; ++row) {
            for (int column = 0; column < 3; ++column) {
                auto* image = Make<engine::Image>("B" + std::to_string(row) + std::to_string(column), canvas->rectTransform());
                // Row 1 is placed below row 0, at y = 200, because y grows upwards. Equal spacing
                // gives each button a clear neighbour in its row and column.
                Place(image->rectTransform(), 100.0f + 100.0f * column, 300.0f - 100.0f * row, 60, 40);
                auto* button = image->gameObject()->AddComponent<engine::Button>();
                button->Clicked.Subscribe([this, button] { journal.push_back(button->name() + ":clicked"); });
                // Stored row by row, so the index is 3 * row + column: buttons[2] is B02 and
                // buttons[3] is B10.
                buttons.push_back(button);
            }
        }
        Step();
    }
    // Returns "none" when nothing is selected, so a failed check prints a readable name and no
    // null pointer is followed.
    std::string Selected() const {
        engine::GameObject* selected = events->currentSelectedGameObject();
        return selected ? selected->name() : "none";
    }
    std::vector<engine::Button*> buttons;
};

TEST_F(NavigationTest, TheRemoteMovesTheSelectionByGeometry) {
    // Only names the candidate; nothing is selected until the first move, which lands on it
    // instead of going on to B01.
    events->SetFirstSelectedGameObject(buttons[0]->gameObject());
    Tap("rightArrow");
    EXPECT_EQ(Selected(), "B00") << "with nothing selected the first move selects the first control";
    // Inside this test the name hides the fixture's Step method, so the frames here are run
    // through Tap.
    struct Step {
        const char* key;
        const char* selected;
    };
    const Step steps[] = {
        {"rightArrow", "B01"}, {"rightArrow", "B02"}, {"rightArrow", "B02"}, // nothing further right
        {"downArrow", "B12"},  {"leftArrow", "B11"},  {"upArrow", "B01"},    {"d", "B02"},
    };
    for (const Step& s : steps) {
        Tap(s.key);
        EXPECT_EQ(Selected(), s.selected) << s.key;
    }
    // This is B01, which lies between the selected B02 and B00, so the move to the left has to
    // pass over it.
    buttons[1]->SetInteractable(false);
    Tap("leftArrow");
    EXPECT_EQ(Selected(), "B00") << "a control that is not interactable is skipped";
    Tap("enter");
    EXPECT_EQ(Take(), (Journal{"B00:clicked"})) << "submit presses the selected button";
}

// A key pressed and let go between two frames (a slow frame) still moves the selection, once.
TEST_F(NavigationTest, AKeyTappedWithinOneFrameMovesOnce) {
    buttons[0]->Select();
    // Both changes are queued before the frame runs, so by its end the key is already up again.
    // Looking only at the final key state would lose the tap.
    Queue(keyboard, "rightArrow", engine::InputValue::FromFloat(1.0f));
    Queue(keyboard, "rightArrow", engine::InputValue::FromFloat(0.0f));
    Step();
    EXPECT_EQ(Selected(), "B01");
    // Further frames would show a repeat if the direction were still taken as held.
    Step(3);
    EXPECT_EQ(Selected(), "B01") << "no more moves after the tap";
    Queue(keyboard, "downArrow", engine::InputValue::FromFloat(1.0f));
    Queue(keyboard, "downArrow", engine::InputValue::FromFloat(0.0f));
    Step();
    EXPECT_EQ(Selected(), "B11");
}

// The arrows stay on the canvas of the selected control: a pop-up's canvas over the grid keeps
// them among its own buttons, and the grid never reaches the pop-up's.
TEST_F(NavigationTest, TheArrowsStayOnTheSelectedControlsCanvas) {
    engine::Canvas* popup = MakeCanvas("Popup", 10);
    std::vector<engine::Button*> answers;
    for (int i = 0; i < 2; ++i) {
        auto* image = Make<engine::Image>(i == 0 ? "No" : "Yes", popup->rectTransform());
        // "No" stands at x = 420 and "Yes" at 520, on the same height as B02 at 300. By position
        // alone "No" would be the next control to the right, so only the canvas keeps the two
        // apart.
        Place(image->rectTransform(), 420.0f + 100.0f * i, 300.0f, 60, 40); // right of B02
        answers.push_back(image->gameObject()->AddComponent<engine::Button>());
    }
    Step();
    buttons[2]->Select();
    Tap("rightArrow");
    EXPECT_EQ(Selected(), "B02") << "the pop-up's buttons are not the grid's neighbours";
    answers[1]->Select();
    Tap("leftArrow");
    EXPECT_EQ(Selected(), "No");
    Tap("leftArrow");
    EXPECT_EQ(Selected(), "No") << "nor are the grid's the pop-up's";
}

// A control right of B02 is its neighbour only when it could take the selection: its own flag,
// its object, its groups and its navigation all allow it; a canvas nested in the grid's keeps it a
// neighbour. When it could not, the move goes on to the control beyond it.
TEST_F(NavigationTest, TheNeighbourRightOfTheGridTakesTheSelectionOnlyWhenItCould) {
    auto* far = Make<engine::Image>("Far", canvas->rectTransform());
    // Stands beyond the spot at x = 420 where each case puts its "Next" button, so a move that
    // skips "Next" ends here and not back on B02.
    Place(far->rectTransform(), 620.0f, 300.0f, 60, 40);
    far->gameObject()->AddComponent<engine::Button>();
    struct Case {
        const char* name;
        bool nestedCanvas;
        bool groupInteractable;
        bool interactable;
        bool enabled;
        bool navigates;
        const char* selected;
    };
    const Case cases[] = {
        {"plain", false, true, true, true, true, "Next"},
        {"under a nested canvas", true, true, true, true, true, "Next"},
        {"in a group that does not interact", false, false, true, true, true, "Far"},
        {"not interactable", false, true, false, true, true, "Far"},
        {"switched off", false, true, true, false, true, "Far"},
        {"navigation none", false, true, true, true, false, "Far"},
    };
    for (const Case& c : cases) {
        auto* holder = MakeRect("Holder", canvas->rectTransform());
        // The holder starts at the canvas's origin, so positions inside it match those of the
        // grid.
        Place(holder, 0, 0, 800, 600);
        if (c.nestedCanvas) holder->gameObject()->AddComponent<engine::Canvas>();
        // A group is added in every case and set to interact in all but one, so its mere presence
        // is shown to be harmless.
        holder->gameObject()->AddComponent<engine::CanvasGroup>()->SetInteractable(c.groupInteractable);
        auto* image = Make<engine::Image>("Next", holder);
        Place(image->rectTransform(), 420.0f, 300.0f, 60, 40);
        auto* next = image->gameObject()->AddComponent<engine::Button>();
        next->SetInteractable(c.interactable);
        next->SetEnabled(c.enabled);
        if (!c.navigates) next->SetNavigation({engine::Selectable::Navigation::Mode::None});
        Step();
        // Goes back to B02, since the case before left the selection on "Next" or "Far".
        buttons[2]->Select();
        Tap("rightArrow");
        EXPECT_EQ(Selected(), c.selected) << c.name;
        // Removes this case's button and runs a frame before the next case builds on the same
        // spot; left in place, it would be a candidate as well.
        engine::GameObject::Destroy(holder->gameObject());
        Step();
    }
}

TEST_F(NavigationTest, AHeldDirectionRepeatsAfterTheDelayThenAtTheRate) {
    auto* row = MakeRect("Row", canvas->rectTransform());
    (void)row;
    // Six more buttons to the right so that the repeats have somewhere to go.
    for (int i = 0; i < 6; ++i) {
        auto* image = Make<engine::Image>("R" + std::to_string(i), canvas->rectTransform());
        // Puts R0 to R5 at x = 400 to 700, in line with the grid's upper row. The selection can
        // then make eight moves from B00 before it runs out of buttons.
        Place(image->rectTransform(), 400.0f + 60.0f * i, 300.0f, 40, 40);
        image->gameObject()->AddComponent<engine::Button>();
    }
    Step();
    buttons[0]->Select();
    // The key goes down and stays down. The first move comes in this same frame, and the frames
    // counted below start after it.
    Key("rightArrow", true);
    EXPECT_EQ(Selected(), "B01");
    int moves = 1;
    std::string last = Selected();
    int frames = 0;
    std::vector<int> moveFrames;
    while (frames < 45) { // 0.72 s
        Step();
        ++frames;
        // A repeat is seen only as a change of selection, so this count relies on there always
        // being another button to the right. In 0.72 s about three repeats come, at 0.5, 0.6 and
        // 0.7 s, which leads to R1.
        if (Selected() != last) {
            last = Selected();
            moveFrames.push_back(frames);
            ++moves;
        }
    }
    // Guards the two list elements read below.
    ASSERT_GE(moveFrames.size(), 2u);
    // Moves can only fall on whole frames. At 0.016 s each, 0.5 s is 31.25 frames, so the repeat
    // may come a frame early or late, and the tolerance of 1.5 frames covers that.
    EXPECT_NEAR(moveFrames[0] * FRAME, 0.5f, FRAME * 1.5f) << "the first repeat waits the delay";
    EXPECT_NEAR((moveFrames[1] - moveFrames[0]) * FRAME, 0.1f, FRAME * 1.5f) << "then the rate";
    Key("rightArrow", false);
    const std::string stopped = Selected();
    // 40 frames are 0.64 s, longer than the first delay, so a direction still held would have
    // moved again by then.
    Step(40);
    EXPECT_EQ(Selected(), stopped);
}

TEST_F(NavigationTest, CancelGoesToTheSelectedObjectOrTheNearestHandlerAboveIt) {
    auto* panel = Recorder("Panel", 600, 50, 100, 100);
    // Shares its object with the recorder, so the selected object handles the cancel itself and no
    // parent is asked.
    auto* button = panel->gameObject()->AddComponent<engine::Button>();
    Step();
    button->Select();
    Tap("escape");
    EXPECT_EQ(Take(), (Journal{"Panel:cancel"}));

    // A button inside a panel that handles cancel: the panel hears it, its own parent does not.
    auto* outer = Recorder("Outer", 600, 200, 300, 200);
    auto* inner = Recorder("Inner", 0, 0, 200, 100, outer->transform());
    auto* image = Make<engine::Image>("Close", inner->transform());
    Place(image->rectTransform(), 0, 0, 50, 50);
    auto* close = image->gameObject()->AddComponent<engine::Button>();
    Step();
    close->Select();
    // Empties the journal, so the check below sees only what the key press causes.
    Take();
    Tap("escape");
    EXPECT_EQ(Take(), (Journal{"Inner:cancel"}));
}

TEST_F(EventSystemTest, ScrollRectFollowsTheDragAndTheWheelAndTakesThePressFromAButton) {
    auto* view = Make<engine::Image>("View", canvas->rectTransform());
    Place(view->rectTransform(), 100, 100, 200, 200);
    view->gameObject()->AddComponent<engine::RectMask2D>();
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    auto* content = MakeRect("Content", view->rectTransform());
    // Anchored along the view's top edge with its pivot at the top, the content takes the view's
    // width and hangs 1000 down. Its anchored y is then the distance scrolled: 0 at the top and
    // 800 at the end, as the view is 200 high.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 1000});
    content->SetAnchoredPosition({0, 0});
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    scroll->SetMovementType(engine::ScrollRect::MovementType::Clamped);
    // With no glide after a release, the position depends only on the drag and can be checked
    // exactly.
    scroll->SetInertia(false);
    scroll->SetScrollSensitivity(20);
    auto* item = Make<engine::Image>("Item", content);
    // Counted from the content's bottom, 900 to 1000 is its top 100, so at the start the item
    // covers y = 200 to 300 on the canvas.
    Place(item->rectTransform(), 0, 900, 200, 100);
    auto* button = item->gameObject()->AddComponent<engine::Button>();
    int clicks = 0;
    button->Clicked.Subscribe([&clicks] { ++clicks; });
    Step();
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4f) << "at the top";

    Press(200, 250);
    // This move of 20 passes the threshold and begins the drag, but does not shift the content.
    // Only the next one, from 270 to 330, counts, which gives 60 and not 80.
    MoveTo(200, 270);
    MoveTo(200, 330);
    Release(200, 330);
    EXPECT_EQ(clicks, 0) << "a drag on the list is no click on its item";
    EXPECT_NEAR(content->anchoredPosition().y, 60, 1e-3f) << "the content followed the pointer from where the drag began";

    MoveTo(200, 200);
    // With a sensitivity of 20, a step of -1 adds 20 to the 60 already scrolled.
    Scroll(-1);
    EXPECT_NEAR(content->anchoredPosition().y, 80, 1e-3f) << "one wheel step down moves the content 20 up";
    // Asks for 50 * 20 = 1000 back from 80, which would be -920 without the clamp.
    Scroll(50);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 1e-3f) << "clamped at the top";

    // Works only because the content is back at the top: scrolled by 80, the item would start at y
    // = 280 and this click would miss it.
    Click(200, 250);
    EXPECT_EQ(clicks, 1) << "a press without a drag still clicks the item";
}

TEST_F(EventSystemTest, AnElasticScrollSpringsBackAndInertiaGlides) {
    auto* view = Make<engine::Image>("View", canvas->rectTransform());
    Place(view->rectTransform(), 100, 100, 200, 200);
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    auto* content = MakeRect("Content", view->rectTransform());
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 1000});
    // Movement type and inertia are left alone here, so this test relies on the scroll rect
    // springing back and gliding by default.
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    Step();
    Press(200, 200);
    MoveTo(200, 188); // the drag begins here
    MoveTo(200, 138); // pulled 50 down past the top: rubber band
    const float pulled = content->anchoredPosition().y;
    EXPECT_LT(pulled, 0.0f);
    EXPECT_GT(pulled, -50.0f) << "elastic drag resists past the edge";
    Release(200, 138);
    Step(60);
    EXPECT_NEAR(content->anchoredPosition().y, 0.0f, 0.5f) << "springs back";

    Press(200, 150);
    // Five moves of 20 give the content a steady upward speed. The first one begins the drag, and
    // the release at 250 adds no movement of its own.
    for (int i = 1; i <= 5; ++i) MoveTo(200, 150.0f + 20.0f * i);
    Release(200, 250);
    const float released = content->anchoredPosition().y;
    // No input arrives in these ten frames, so any further movement comes from the speed kept at
    // the release.
    Step(10);
    EXPECT_GT(content->anchoredPosition().y, released + 5) << "glides on after the release";
    EXPECT_GT(scroll->velocity().y, 0.0f);
}

TEST_F(EventSystemTest, SlidersScrollbarsTogglesAndLinksAnswerThePointer) {
    auto* track = MakeRect("Track", canvas->rectTransform());
    Place(track, 100, 100, 200, 20);
    track->gameObject()->AddComponent<engine::Image>();
    auto* slider = track->gameObject()->AddComponent<engine::Slider>();
    auto* fill = MakeRect("Fill", track);
    fill->Stretch();
    auto* handleArea = MakeRect("HandleArea", track);
    handleArea->Stretch();
    auto* handle = MakeRect("Handle", handleArea);
    handle->SetSizeDelta({10, 0});
    slider->SetFillRect(fill);
    slider->SetHandleRect(handle);
    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);
    // Starts outside the slider's range of 0 to 10, so the 8 checked below can only have come from
    // the event.
    float reported = -1;
    slider->ValueChanged.Subscribe([&reported](float v) { reported = v; });
    Step();
    Press(150, 110);
    EXPECT_EQ(slider->value(), 2) << "a quarter of 0..10 is 2.5, rounded to the even whole number";
    // The pointer is at (260 - 100) / 200 = 0.8 of the track, which gives 8 of 10, and the anchors
    // of the fill and the handle follow at 0.8.
    MoveTo(260, 110);
    Release(260, 110);
    EXPECT_EQ(slider->value(), 8);
    EXPECT_EQ(reported, 8);
    EXPECT_NEAR(fill->anchorMax().x, 0.8f, 1e-5f);
    EXPECT_NEAR(handle->anchorMin().x, 0.8f, 1e-5f);

    auto* barTrack = MakeRect("BarTrack", canvas->rectTransform());
    Place(barTrack, 400, 100, 20, 300);
    barTrack->gameObject()->AddComponent<engine::Image>();
    auto* bar = barTrack->gameObject()->AddComponent<engine::Scrollbar>();
    auto* barHandle = MakeRect("BarHandle", barTrack);
    barHandle->gameObject()->AddComponent<engine::Image>();
    bar->SetHandleRect(barHandle);
    bar->SetDirection(engine::Scrollbar::Direction::BottomToTop);
    // The handle takes a quarter of the 300 high track, which is 75, and leaves 225 for it to
    // travel.
    bar->SetSize(0.25f);
    bar->SetValue(0.0f);
    Step();
    Press(410, 110); // on the handle, 10 above the bottom (its centre is at 37.5)
    // 112.5 is half of that travel, so the value becomes 0.5. The handle keeps its offset from the
    // pointer; centring it on the pointer would give (122.5 - 37.5) / 225, about 0.38.
    MoveTo(410, 110 + 112.5f);
    Release(410, 110 + 112.5f);
    EXPECT_NEAR(bar->value(), 0.5f, 1e-3f) << "the handle moved with the pointer";
    // At 0.5 the handle covers y = 212.5 to 287.5, so 390 is on the bare track above it. The page
    // is as large as the handle's size: 0.5 + 0.25 = 0.75.
    Click(410, 390);
    EXPECT_NEAR(bar->value(), 0.75f, 1e-3f) << "a press on the track above pages up";

    auto* box = Make<engine::Image>("Box", canvas->rectTransform());
    Place(box->rectTransform(), 500, 500, 30, 30);
    auto* toggle = box->gameObject()->AddComponent<engine::Toggle>();
    auto* check = Make<engine::Image>("Check", box->rectTransform());
    toggle->SetGraphic(check);
    Step();
    // The toggle's state is never set here, so one click turning it off also shows that it starts
    // on. Its check mark is switched off along with it.
    Click(510, 510);
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FALSE(check->enabled());

    auto* text = Make<engine::Text>("Terms", canvas->rectTransform());
    Place(text->rectTransform(), 0, 400, 600, 40);
    text->SetFontSize(20);
    text->SetText("<link=\"terms\">Terms</link> and <link=\"privacy\">privacy</link>");
    auto* links = text->gameObject()->AddComponent<engine::TextLinks>();
    std::string clicked;
    links->LinkClicked.Subscribe([&clicked](const std::string& id) { clicked = id; });
    Step();
    // Hits the start of the text, close to the top left of its rectangle. The event reports the id
    // in the link tag, "terms", and not the displayed word "Terms".
    Click(10, 430);
    EXPECT_EQ(clicked, "terms");
}

} // namespace
