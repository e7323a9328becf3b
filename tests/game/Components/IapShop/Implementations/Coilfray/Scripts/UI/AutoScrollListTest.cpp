/*
 * Tests that a list scrolls by itself until a chosen child sits in the middle of its view. The
 * scroll direction is settled when the component wakes, from the content's layout group or else
 * from the scroll view's own switches. ScrollToObject then turns the child's centre into a
 * normalised position, limits it to the range 0 to 1 and moves there over time, or starts no
 * movement when there is nowhere to go. The tests therefore add the scroll view and layout first
 * and the list last, step the engine so that positions are valid, and then let time run before
 * they measure.
 */
#include "ScrollListFixture.h"

#include "engine/support/TestFolders.h"

#include "game/Components/IapShop/Implementations/Coilfray/Scripts/UI/AutoScroll/AutoScrollList.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

using engine::Vector2;
using game::AutoScrollList;

// The engine's scroll view over the fixture's 400 x 1200 content (top at the view's top).
class AutoScrollListTest : public scrolltest::ScrollListFixture {
protected:
    // Call it before adding the AutoScrollList, which works with the scroll view and content it
    // finds on the same object.
    engine::ScrollRect* MakeEngineScroll() {
        auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
        scroll->SetContent(content);
        return scroll;
    }

    // A 100-tall child of the content whose centre lies `centreY` below the content's top (or
    // `centreX` right of its left edge).
    engine::GameObject* Item(const std::string& name, float centreX, float centreY) {
        engine::RectTransform* item = MakeRect(name, content);
        // Anchoring to the top-left corner makes the position a plain distance from it, and the
        // central pivot makes that distance refer to the item's centre.
        item->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        item->SetPivot({0.5f, 0.5f});
        item->SetSizeDelta({100.0f, 100.0f});
        // The y axis points up, so a distance below the top is negative: 300 down becomes -300.
        item->SetAnchoredPosition({centreX, -centreY});
        return item->gameObject();
    }
};

TEST_F(AutoScrollListTest, TheDirectionComesFromTheContentsLayoutGroup) {
    enum class Kind { Vertical, Horizontal, GridColumns, GridRows, GridFlexible, None };
    struct Case {
        Kind kind;
        bool scrollVertical;
        bool vertical;
        const char* logged;
    };
    // In the rows with a layout group the scroll view's switch is set against the expected
    // direction, which proves that the group decides. Only without a group does the switch count.
    // A grid is vertical only when its column count is fixed.
    const Case cases[] = {
        {Kind::Vertical, false, true, "Detected direction: Vertical, Layout Group: VerticalLayoutGroup"},
        {Kind::Horizontal, true, false, "Detected direction: Horizontal, Layout Group: HorizontalLayoutGroup"},
        {Kind::GridColumns, false, true, "Detected direction: Vertical, Layout Group: GridLayoutGroup"},
        {Kind::GridRows, true, false, "Detected direction: Horizontal, Layout Group: GridLayoutGroup"},
        {Kind::GridFlexible, true, false, "Detected direction: Horizontal, Layout Group: GridLayoutGroup"},
        {Kind::None, true, true, "Detected direction: Vertical, Layout Group: None"},
        {Kind::None, false, false, "Detected direction: Horizontal, Layout Group: None"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        engine::RectTransform* list = MakeRect("List", canvas->rectTransform());
        engine::RectTransform* listContent = MakeRect("ListContent", list);
        switch (c.kind) {
            case Kind::Vertical: listContent->gameObject()->AddComponent<engine::VerticalLayoutGroup>(); break;
            case Kind::Horizontal: listContent->gameObject()->AddComponent<engine::HorizontalLayoutGroup>(); break;
            case Kind::GridColumns:
                listContent->gameObject()->AddComponent<engine::GridLayoutGroup>()->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
                break;
            case Kind::GridRows:
                listContent->gameObject()->AddComponent<engine::GridLayoutGroup>()->SetConstraint(engine::GridLayoutGroup::Constraint::FixedRowCount);
                break;
            // The constraint is left at its default, and such a grid is treated as horizontal.
            case Kind::GridFlexible: listContent->gameObject()->AddComponent<engine::GridLayoutGroup>(); break;
            case Kind::None: break;
        }
        auto* scroll = list->gameObject()->AddComponent<engine::ScrollRect>();
        scroll->SetContent(listContent);
        scroll->SetVertical(c.scrollVertical);
        // Opened before the object wakes, because the direction is logged only at that moment.
        testsupport::LogCapture log(engine::LogLevel::Info);
        // Awake runs when the object wakes: build it inactive, set the switch, then wake it.
        list->gameObject()->SetActive(false);
        auto* auto_ = list->gameObject()->AddComponent<AutoScrollList>();
        auto_->enableDebugLogs = true;
        list->gameObject()->SetActive(true);
        EXPECT_EQ(auto_->isVertical(), c.vertical);
        EXPECT_TRUE(log.Has({"[AutoScrollList] ", c.logged}));
        Drop(list->gameObject());
    }
}

TEST_F(AutoScrollListTest, AVerticalListBringsTheChildToTheMiddleOfTheViewport) {
    struct Case {
        float centreY;
        float target; // vertical normalised position
    };
    // The content is 1200 high in a view of 400, so it can move by 800. The target is 1 - (centre
    // - 200) / 800, where 1 is the top: a centre of 300 gives 1 - 0.125 = 0.875. For 1100 the
    // result is below zero and is limited to 0.
    const Case cases[] = {{600.0f, 0.5f}, {300.0f, 0.875f}, {1100.0f, 0.0f}, {900.0f, 0.125f}};
    auto* scroll = MakeEngineScroll();
    auto* list = view->gameObject()->AddComponent<AutoScrollList>();
    Step();
    ASSERT_TRUE(list->isVertical());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.centreY);
        // Back to the top, so that each case has a real distance to cover and does not start where
        // the last one ended.
        scroll->SetNormalizedPosition(Vector2{0.0f, 1.0f});
        Step();
        list->ScrollToObject(Item("Item", 200.0f, c.centreY));
        // Stops part of the way to show that the list glides and does not jump; the shortest path,
        // to 0.875, is still 0.125 long. By 0.4 seconds the movement must be over.
        Run(0.2f);
        EXPECT_GT(std::fabs(scroll->verticalNormalizedPosition() - 1.0f), 0.01f); // moving
        Run(0.2f);
        EXPECT_NEAR(scroll->verticalNormalizedPosition(), c.target, 1e-3f);
    }
}

TEST_F(AutoScrollListTest, NothingMovesForChildrenAtTheEdgeOutsideTheContentOrWithoutARectangle) {
    auto* scroll = MakeEngineScroll();
    auto* list = view->gameObject()->AddComponent<AutoScrollList>();
    list->enableDebugLogs = true;
    Step();
    // Opened after the first step, so only the lines of the scroll requests are captured.
    testsupport::LogCapture log(engine::LogLevel::Info);
    // The centre at 100 gives 1 + 100 / 800 = 1.125 before limiting. No movement is created for a
    // target equal to the present position.
    list->ScrollToObject(Item("Top", 200.0f, 100.0f)); // target clamps to 1, where the list is
    EXPECT_TRUE(log.Has({"[AutoScrollList] Cannot scroll - already at optimal position or at boundaries"}));
    EXPECT_TRUE(log.Has({"[AutoScrollList] Current pos: (0.00, 1.00), Target pos: (0.00, 1.00)"}));
    EXPECT_EQ(list->currentScrollTween(), nullptr);

    // This one has a rectangle but is not under the content, the next is under the content but has
    // no rectangle, and the last is null. Each of them must be ignored without starting a
    // movement.
    engine::GameObject* elsewhere = MakeRect("Elsewhere", canvas->rectTransform())->gameObject();
    list->ScrollToObject(elsewhere);
    engine::GameObject* plain = engine::GameObject::Create("Plain", content);
    list->ScrollToObject(plain);
    list->ScrollToObject(nullptr);
    EXPECT_EQ(list->currentScrollTween(), nullptr);

    scroll->SetVertical(false); // a vertical list that may not move vertically
    // The middle item would give a target of 0.5, so staying at 1 after half a second is due to
    // the switch alone.
    list->ScrollToObject(Item("Middle", 200.0f, 600.0f));
    Run(0.5f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4f);
}

TEST_F(AutoScrollListTest, AGridWithAFixedRowCountScrollsHorizontally) {
    // One row of twelve 100-wide cells: 1200 wide in the 400-wide view.
    content->SetSizeDelta({1200.0f, VIEW});
    auto* grid = content->gameObject()->AddComponent<engine::GridLayoutGroup>();
    grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedRowCount);
    grid->SetConstraintCount(1);
    grid->SetCellSize({100.0f, 100.0f});
    std::vector<engine::RectTransform*> cells;
    // The cells get no position here; the grid places them, each 100 wide, from left to right.
    for (int i = 0; i < 12; ++i) cells.push_back(MakeRect("Cell" + std::to_string(i), content));
    auto* scroll = MakeEngineScroll();
    scroll->SetVertical(false);
    auto* list = view->gameObject()->AddComponent<AutoScrollList>();
    list->enableDebugLogs = true;
    // The grid has to lay out its cells before their positions can be used.
    Step(2);
    ASSERT_FALSE(list->isVertical());
    testsupport::LogCapture log(engine::LogLevel::Info);
    // Cell 6 covers 600 to 700, so its centre is 650. Taking off half the view leaves 450, and 450
    // / 800 = 0.5625. Unlike the vertical case the value is not turned round, as 0 is the left
    // end.
    list->ScrollToObject(cells[6]->gameObject());
    Run(0.4f);
    const auto corners = cells[6]->GetWorldCorners();
    // Corners 0 and 2 lie opposite each other, so their average is the cell's centre in world
    // space.
    EXPECT_NEAR((corners[0].x + corners[2].x) * 0.5f, 300.0f, 0.5f); // the view's middle
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.5625f, 1e-3f);
    EXPECT_TRUE(log.Has({"[AutoScrollList] Horizontal calculation - Selected center: 650, Viewport center: 200"}));
    EXPECT_TRUE(log.Has({"[AutoScrollList] Offset X: 450, Scrollable width: 800, Target normalized: 0.5625"}));
}

TEST_F(AutoScrollListTest, AHorizontalListWhoseContentFitsSaysSo) {
    // The content is 100 narrower than the view, so there is no scrollable width to divide by and
    // the request must end before that step.
    content->SetSizeDelta({300.0f, VIEW});
    content->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    MakeEngineScroll();
    auto* list = view->gameObject()->AddComponent<AutoScrollList>();
    list->enableDebugLogs = true;
    Step();
    testsupport::LogCapture log(engine::LogLevel::Info);
    list->ScrollToObject(Item("Cell", 150.0f, 200.0f));
    EXPECT_TRUE(log.Has({"[AutoScrollList] Content fits in viewport - no scroll needed. Content: 300, Viewport: 400"}));
    // The message alone would not prove it: there must be no movement either.
    EXPECT_EQ(list->currentScrollTween(), nullptr);
}

} // namespace
