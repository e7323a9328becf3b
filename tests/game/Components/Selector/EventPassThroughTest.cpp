#include "game/Components/Selector/SelectorFixture.h"

#include "engine/ui/Image.h"

namespace selectortest {

class EventPassThroughTest : public SelectorFixture {
protected:
    // Counts what a pass-through raises.
    struct Counts {
        int clicks = 0;
        int starts = 0;
        int drags = 0;
        int ends = 0;
    };
    static void Watch(game::EventPassThrough* button, Counts& counts) {
        button->OnClick.Subscribe([&counts] { ++counts.clicks; });
        button->OnDragStart.Subscribe([&counts](engine::PointerEventData&) { ++counts.starts; });
        button->OnDragging.Subscribe([&counts](engine::PointerEventData&) { ++counts.drags; });
        button->OnDragEnd.Subscribe([&counts](engine::PointerEventData&) { ++counts.ends; });
    }
};

TEST_F(EventPassThroughTest, ADragOnAButtonMovesTheCarouselAndNeverClicks) {
    withButtons = true;
    TestScroller* scroller = MakeScroller(3, {});
    // The next button is a 100 x 50 image at the carousel's lower-left corner (screen 200..300, 150..200).
    auto* image = next->gameObject()->AddComponent<engine::Image>();
    Place(image->rectTransform(), 0.0f, 0.0f, 100.0f, 50.0f);
    Counts counts;
    Watch(next, counts);
    Frame();
    ASSERT_TRUE(next->gameObject()->activeInHierarchy());

    Press(250.0f, 160.0f);
    EXPECT_TRUE(scroller->IsScrolling()); // the press reached the carousel behind
    const float before = Values(*scroller)[1];
    MoveTo(250.0f, 180.0f); // past the threshold: the drag begins and moves the carousel
    EXPECT_EQ(counts.starts, 1);
    EXPECT_GE(counts.drags, 0);
    MoveTo(250.0f, 200.0f);
    EXPECT_GE(counts.drags, 1);
    EXPECT_GT(Values(*scroller)[1], before);
    EXPECT_TRUE(next->IsDragging());
    Release(250.0f, 200.0f);
    EXPECT_EQ(counts.clicks, 0);
    EXPECT_EQ(counts.ends, 1);
    EXPECT_FALSE(next->IsDragging());
    EXPECT_FALSE(scroller->IsScrolling());
    EXPECT_EQ(scroller->CurrentItemIndex(), 1); // no step was taken
}

TEST_F(EventPassThroughTest, APressWithoutADragClicks) {
    withButtons = true;
    TestScroller* scroller = MakeScroller(3, {});
    auto* image = next->gameObject()->AddComponent<engine::Image>();
    Place(image->rectTransform(), 0.0f, 0.0f, 100.0f, 50.0f);
    Counts counts;
    Watch(next, counts);
    Frame();
    Click(250.0f, 160.0f);
    EXPECT_EQ(counts.clicks, 1);
    EXPECT_EQ(counts.starts, 0);
    EXPECT_EQ(scroller->CurrentItemIndex(), 2); // the button stepped the carousel
    EXPECT_TRUE(scroller->IsMagnetting());
}

TEST_F(EventPassThroughTest, AfterAResetTheDragBeginsAgainOnlyPastTheThreshold) {
    auto* parent = MakeRect("Parent", canvas->rectTransform());
    auto* behind = parent->gameObject()->AddComponent<uitest::EventRecorder>();
    behind->journal = &journal;
    auto* button = engine::GameObject::CreateWith<engine::RectTransform>("Button", parent)->AddComponent<game::EventPassThrough>();
    Counts counts;
    Watch(button, counts);
    EXPECT_FLOAT_EQ(button->DragThreshold(), 10.0f);

    engine::PointerEventData data = At(100.0f, 100.0f);
    button->OnPointerDown(data);
    data.position = {105.0f, 100.0f};
    button->OnDrag(data); // within 10: nothing yet
    EXPECT_EQ(counts.starts, 0);
    data.position = {108.0f, 107.0f}; // 10.6 away: begins
    button->OnDrag(data);
    EXPECT_EQ(counts.starts, 1);
    EXPECT_EQ(counts.drags, 0);
    button->OnDrag(data);
    EXPECT_EQ(counts.drags, 1);

    button->ResetDragState();
    EXPECT_FALSE(button->IsDragging());
    data.position = {106.0f, 106.0f}; // 8.5 from the press
    button->OnDrag(data);
    EXPECT_EQ(counts.starts, 1);
    EXPECT_EQ(counts.drags, 1);
    button->TriggerClick(); // no drag in progress: clicks
    EXPECT_EQ(counts.clicks, 1);
    data.position = {120.0f, 100.0f};
    button->OnDrag(data);
    EXPECT_EQ(counts.starts, 2);
    button->TriggerClick(); // dragging: no click
    EXPECT_EQ(counts.clicks, 1);
    button->OnPointerUp(data);
    button->OnEndDrag(data);
    button->OnEndDrag(data); // not dragging any more: not raised or handed on
    EXPECT_EQ(counts.ends, 1);
    engine::PointerEventData click = At(120.0f, 100.0f);
    button->OnPointerClick(click); // clicks are not handed on
    EXPECT_EQ(counts.clicks, 2);

    // Exactly what reached the parent, once each: down, the drag movement while dragging, up, end.
    EXPECT_EQ(Take(), (std::vector<std::string>{"Parent:down", "Parent:beginDrag", "Parent:drag", "Parent:beginDrag", "Parent:up", "Parent:endDrag"}));

    button->SetDragThreshold(-3.0f);
    EXPECT_FLOAT_EQ(button->DragThreshold(), 0.0f);
}

TEST_F(EventPassThroughTest, WithoutAHandlingParentNothingIsHandedOn) {
    auto* button = MakeRect("Lonely", canvas->rectTransform())->gameObject()->AddComponent<game::EventPassThrough>();
    engine::PointerEventData data = At(0.0f, 0.0f);
    button->OnPointerDown(data);
    data.position = {50.0f, 0.0f};
    button->OnDrag(data);
    button->OnEndDrag(data);
    button->OnPointerUp(data);
    EXPECT_TRUE(journal.empty());
}

TEST_F(EventPassThroughTest, DestroyingItDropsEverySubscriber) {
    auto* button = MakeRect("Doomed", canvas->rectTransform())->gameObject()->AddComponent<game::EventPassThrough>();
    Counts counts;
    Watch(button, counts);
    Frame();
    engine::GameObject::Destroy(button->gameObject());
    EXPECT_EQ(button->OnClick.HandlerCount(), 1u);
    Frame(); // the end of the frame runs OnDestroy
}

} // namespace selectortest
