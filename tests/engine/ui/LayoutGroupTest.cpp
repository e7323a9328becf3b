/*
 * Checks where layout groups put their children and when a layout is run again. The fixture builds
 * a group with children of known preferred sizes, Step() lets the pending layout happen, and the
 * resulting rectangles are compared in a space measured from the group's lower-left corner.
 * Further cases read a position before and after a forced rebuild, count pending layout requests
 * after text changes, and let a column take its height from its texts.
 */
#include "UiFixture.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <vector>

using engine::Rect;
using engine::RectTransform;
using engine::Vector2;

namespace {

class LayoutGroupTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        canvas = MakeCanvas();
    }

    // A group of `size` in the middle of the canvas with children of the given preferred sizes.
    template <typename TGroup>
    TGroup* MakeGroup(Vector2 size, const std::vector<Vector2>& preferred) {
        // The children are appended to items in creation order, which is also their order in the
        // layout. A test that builds several groups has to clear items between them, or the
        // indices would refer to older children.
        RectTransform* rect = MakeRect("Group", canvas->rectTransform());
        rect->SetSizeDelta(size);
        auto* group = rect->gameObject()->AddComponent<TGroup>();
        for (std::size_t i = 0; i < preferred.size(); ++i) {
            RectTransform* child = MakeRect("Item" + std::to_string(i), rect);
            auto* element = child->gameObject()->AddComponent<engine::LayoutElement>();
            // The sizes go in through a LayoutElement because these children have no text or image
            // that could supply a preferred size.
            element->SetPreferredWidth(preferred[i].x);
            element->SetPreferredHeight(preferred[i].y);
            items.push_back(child);
        }
        return group;
    }

    // A child's rectangle in its group's space (corners measured from the group's lower-left).
    static Rect FromLowerLeft(const RectTransform* child) {
        const auto* group = static_cast<const RectTransform*>(child->parent());
        const Rect r = child->rect();
        // The local position is where the child's pivot lies, and r.x and r.y lead from the pivot
        // to its lower-left corner. Taking away the group's own corner moves the origin there: in
        // a 400 wide centred group, a 50 wide centred child at x = -165 gives -165 - 25 + 200 =
        // 10.
        return {child->localPosition().x + r.x - group->rect().x, child->localPosition().y + r.y - group->rect().y, r.width, r.height};
    }

    void ExpectRects(const std::vector<Rect>& expected, const char* what) {
        // A failed count ends this helper, not the calling test, but it does keep the loop from
        // reading past the end of items.
        ASSERT_EQ(items.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const Rect actual = FromLowerLeft(items[i]);
            EXPECT_NEAR(actual.x, expected[i].x, 0.01f) << what << " item " << i;
            EXPECT_NEAR(actual.y, expected[i].y, 0.01f) << what << " item " << i;
            EXPECT_NEAR(actual.width, expected[i].width, 0.01f) << what << " item " << i;
            EXPECT_NEAR(actual.height, expected[i].height, 0.01f) << what << " item " << i;
        }
    }

    engine::Canvas* canvas = nullptr;
    std::vector<RectTransform*> items;
};

TEST_F(LayoutGroupTest, HorizontalGroupPlacesPreferredFlexibleAndAlignedRows) {
    struct Case {
        const char* what;
        bool forceExpandWidth;
        engine::TextAnchor alignment;
        std::vector<Rect> expected; // from the group's lower-left corner; the group is 400 x 100
    };
    // The children take 50 + 100 + 50, the two gaps 20 and the side padding 20, together 240 of
    // the 400 units. The remaining 160 are shared equally, so each child grows by 53.33 and the
    // later ones also shift by what the earlier ones gained.
    const float third = 160.0f / 3.0f;
    // Heights come out as 100 - 5 - 5 = 90 although the children prefer 20, since the row
    // stretches them across. In the centred case half of the spare 160 goes on the left, so the
    // first child starts at 10 + 80 = 90.
    const std::vector<Case> cases = {
        {"preferred widths from the left", false, engine::TextAnchor::UpperLeft, {{10, 5, 50, 90}, {70, 5, 100, 90}, {180, 5, 50, 90}}},
        {"the room left over shared by flexible children", true, engine::TextAnchor::UpperLeft,
         {{10, 5, 50 + third, 90}, {70 + third, 5, 100 + third, 90}, {180 + 2 * third, 5, 50 + third, 90}}},
        {"no flexibility: the row is centred", false, engine::TextAnchor::MiddleCenter, {{90, 5, 50, 90}, {150, 5, 100, 90}, {260, 5, 50, 90}}},
    };
    for (const Case& c : cases) {
        // The entries left from the previous case point at children of a group that has been
        // destroyed, so they must go before new ones are added.
        items.clear();
        auto* group = MakeGroup<engine::HorizontalLayoutGroup>({400, 100}, {{50, 20}, {100, 20}, {50, 20}});
        group->SetPadding({10, 10, 5, 5});
        group->SetSpacing(10);
        group->SetChildForceExpandWidth(c.forceExpandWidth);
        group->SetChildAlignment(c.alignment);
        Step();
        ExpectRects(c.expected, c.what);
        engine::GameObject::Destroy(group->gameObject());
        Step();
    }
}

TEST_F(LayoutGroupTest, VerticalGroupStacksFromTheTopWithoutControlledSizes) {
    auto* group = MakeGroup<engine::VerticalLayoutGroup>({200, 300}, {{0, 40}, {0, 60}});
    group->SetSpacing(5);
    // Without forced expansion the children keep their preferred heights and the spare height
    // stays empty at the bottom.
    group->SetChildForceExpandHeight(false);
    Step();
    // Positions count up from the bottom: the first child starts at 300 - 40 = 260 and the second
    // at 260 - 5 - 60 = 195. Their preferred width is 0, yet the controlled width fills all 200
    // units.
    ExpectRects({{0, 260, 200, 40}, {0, 195, 200, 60}}, "controlled");

    // Without control of the width the children keep theirs and are aligned within the column.
    items[0]->SetSizeDelta({80, 10});
    items[1]->SetSizeDelta({120, 10});
    // Height is still controlled, so the 10 set on both children gives way to 40 and 60. Right
    // alignment puts the left edges at 200 - 80 = 120 and 200 - 120 = 80.
    group->SetChildControlWidth(false);
    group->SetChildAlignment(engine::TextAnchor::UpperRight);
    Step();
    ExpectRects({{120, 260, 80, 40}, {80, 195, 120, 60}}, "own widths, aligned right");
}

TEST_F(LayoutGroupTest, GridFillsRowsFromTheStartCorner) {
    struct Case {
        const char* what;
        engine::GridLayoutGroup::Constraint constraint;
        engine::GridLayoutGroup::Corner corner;
        engine::GridLayoutGroup::StartAxis axis;
        std::vector<Rect> expected; // the grid is 320 x 200, cells 100 x 50, spacing 10
    };
    using Grid = engine::GridLayoutGroup;
    // Three cells and two gaps fill the 320 units exactly. Rows start at 200 - 50 = 150 and then
    // go down by 60 to 90 and 30. The start corner changes the order inside the block of cells,
    // not the block's place: two columns from the right begin at x = 110, not 220, and two rows
    // from below begin at y = 90, not 0.
    const std::vector<Case> cases = {
        {"three per row fit", Grid::Constraint::Flexible, Grid::Corner::UpperLeft, Grid::StartAxis::Horizontal,
         {{0, 150, 100, 50}, {110, 150, 100, 50}, {220, 150, 100, 50}, {0, 90, 100, 50}, {110, 90, 100, 50}}},
        {"two columns from the upper right", Grid::Constraint::FixedColumnCount, Grid::Corner::UpperRight, Grid::StartAxis::Horizontal,
         {{110, 150, 100, 50}, {0, 150, 100, 50}, {110, 90, 100, 50}, {0, 90, 100, 50}, {110, 30, 100, 50}}},
        {"columns first from the lower left", Grid::Constraint::FixedRowCount, Grid::Corner::LowerLeft, Grid::StartAxis::Vertical,
         {{0, 90, 100, 50}, {0, 150, 100, 50}, {110, 90, 100, 50}, {110, 150, 100, 50}, {220, 90, 100, 50}}},
    };
    for (const Case& c : cases) {
        items.clear();
        // The preferred size of 1 x 1 must have no effect, because the grid gives every child its
        // cell size.
        auto* grid = MakeGroup<Grid>({320, 200}, std::vector<Vector2>(5, Vector2{1, 1}));
        grid->SetCellSize({100, 50});
        grid->SetSpacing({10, 10});
        grid->SetConstraint(c.constraint);
        // The count is set in the flexible case too, where it must be ignored: three cells go in a
        // row, not two.
        grid->SetConstraintCount(2);
        grid->SetStartCorner(c.corner);
        grid->SetStartAxis(c.axis);
        Step();
        ExpectRects(c.expected, c.what);
        engine::GameObject::Destroy(grid->gameObject());
        Step();
    }
}

TEST_F(LayoutGroupTest, AChangeIsLaidOutAtTheNextUpdateOrAtOnceWhenForced) {
    auto* group = MakeGroup<engine::HorizontalLayoutGroup>({400, 100}, {{50, 20}, {100, 20}, {50, 20}});
    group->SetChildForceExpandWidth(false);
    Step();
    auto* first = items[0]->gameObject()->GetComponent<engine::LayoutElement>();
    // With no padding or spacing set, the second child starts where the first one ends, so its x
    // directly shows which width was last laid out.
    first->SetPreferredWidth(80);
    EXPECT_NEAR(FromLowerLeft(items[1]).x, 50, 0.01f) << "nothing moves before the update";
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(group->rectTransform());
    EXPECT_NEAR(FromLowerLeft(items[1]).x, 80, 0.01f) << "the immediate rebuild";

    items[1]->gameObject()->SetActive(false);
    Step();
    EXPECT_NEAR(FromLowerLeft(items[2]).x, 80, 0.01f) << "a child switched off leaves the row";
    items[1]->gameObject()->SetActive(true);
    Step();
    // The row is 80 + 100 wide before the third child again, which puts it at 180.
    EXPECT_NEAR(FromLowerLeft(items[2]).x, 180, 0.01f) << "and comes back";
}

TEST_F(LayoutGroupTest, ANewTextAsksForALayoutOnlyWhenItsLayoutSizesChange) {
    auto* group = MakeGroup<engine::HorizontalLayoutGroup>({400, 100}, {});
    group->SetChildForceExpandWidth(false);
    // One text takes its layout sizes from its own content, while the other has a LayoutElement
    // that fixes them.
    auto* free = Make<engine::Text>("Free", group->rectTransform());
    free->SetText("12");
    auto* fixed = Make<engine::Text>("Fixed", group->rectTransform());
    fixed->SetText("12");
    auto* element = fixed->gameObject()->AddComponent<engine::LayoutElement>();
    element->SetPreferredWidth(80);
    element->SetPreferredHeight(20);
    // Minimum and preferred sizes are both fixed, so no size the layout asks for is left to depend
    // on the text.
    element->SetMinWidth(80);
    element->SetMinHeight(20);
    Step();
    // The counts below mean something only if no request is left over from building the group, so
    // the test stops here otherwise.
    ASSERT_EQ(engine::LayoutRebuilder::PendingCount(), 0u);
    free->SetText("34"); // digits are all one width
    EXPECT_EQ(engine::LayoutRebuilder::PendingCount(), 0u) << "same sizes: no layout";
    fixed->SetText("a much longer text");
    EXPECT_EQ(engine::LayoutRebuilder::PendingCount(), 0u) << "its sizes come from the layout element";
    free->SetText("a much longer text");
    // Here the preferred width really changes, and exactly one request may be queued for it.
    EXPECT_EQ(engine::LayoutRebuilder::PendingCount(), 1u);
    Step();
    EXPECT_NEAR(free->rectTransform()->rect().width, free->preferredWidth(), 0.01f);
}

TEST_F(LayoutGroupTest, ContentSizeFitterGrowsAColumnWithItsTexts) {
    RectTransform* column = MakeRect("Column", canvas->rectTransform());
    column->SetSizeDelta({200, 10});
    auto* group = column->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    // No padding is set, so the column's height is the sum of its texts plus this spacing.
    group->SetSpacing(4);
    group->SetChildForceExpandHeight(false);
    auto* fitter = column->gameObject()->AddComponent<engine::ContentSizeFitter>();
    // The vertical direction alone is fitted. The width stays at 200, which is what makes the
    // longer text wrap.
    fitter->SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    std::vector<engine::Text*> texts;
    for (const char* line : {"One line", "A longer line of text that wraps at two hundred units of width"}) {
        auto* text = Make<engine::Text>(line, column);
        text->SetFontSize(20);
        text->SetText(line);
        texts.push_back(text);
    }
    Step();
    // The heights are read after the step because a text's preferred height depends on the width
    // the column gave it.
    const float first = texts[0]->preferredHeight();
    const float second = texts[1]->preferredHeight();
    EXPECT_GT(second, first * 1.5f) << "the long text wraps onto more lines";
    EXPECT_NEAR(column->rect().height, first + second + 4, 0.01f);

    texts[0]->SetText("One line\nand another");
    Step();
    // The second text has not changed, so its earlier height is still valid, while the first has
    // to be read again.
    EXPECT_NEAR(column->rect().height, texts[0]->preferredHeight() + second + 4, 0.01f) << "a text change grows the column";
    // The explicit line break makes two lines, so the height nearly doubles; 1.9 leaves some slack
    // for line metrics.
    EXPECT_GT(texts[0]->preferredHeight(), first * 1.9f);
}

} // namespace
