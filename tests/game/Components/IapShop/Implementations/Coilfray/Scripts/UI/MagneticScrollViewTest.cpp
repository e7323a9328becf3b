/*
 * Drives a horizontal snapping list through simulated drags and frame steps, then checks where its
 * content rests and which index it reports. The base fixture builds canvas, view and content;
 * SetUp adds the products, the list and an enclosing vertical scroll rect that shares the drags. A
 * test places the content or sends Begin, Move and End in that order, then runs frames so that the
 * snap delay and tween can pass. Reported indices collect in one vector, which tests clear between
 * cases. A derived fixture hangs page dots on the same list, and its tests check which dot is lit.
 */
#include "ScrollListFixture.h"

#include "game/Components/IapShop/Implementations/Coilfray/Scripts/UI/MagenticList/MagneticScrollView.h"
#include "game/Components/IapShop/Implementations/Coilfray/Scripts/UI/MagenticList/PageIndicators.h"
#include "game/Modules/UIModule/Scripts/Components/PageIndicator.h"

#include "engine/core/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/support/PrefabTestAccess.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"

#include <vector>

namespace {

using engine::Vector2;
using game::MagneticScrollView;

// A horizontal list of five 200-wide products in the 400-wide view, under a vertical engine list.
// Element pivots sit on their left edge, so an element's reference point is its centre.
class MagneticScrollViewTest : public scrolltest::ScrollListFixture {
protected:
    static constexpr int COUNT = 5;

    void SetUp() override {
        ScrollListFixture::SetUp();
        content->SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
        content->SetPivot({0.0f, 0.5f});
        content->SetSizeDelta({0.0f, 0.0f});
        content->SetAnchoredPosition({});
        layout = content->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
        layout->SetChildControlWidth(false);
        layout->SetChildControlHeight(false);
        layout->SetChildForceExpandWidth(false);
        layout->SetChildForceExpandHeight(false);
        content->gameObject()->AddComponent<engine::ContentSizeFitter>()->SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
        for (int i = 0; i < COUNT; ++i) {
            engine::RectTransform* element = MakeRect("Product" + std::to_string(i), content);
            element->SetPivot({0.0f, 0.5f});
            element->SetSizeDelta({200.0f, 100.0f});
            elements.push_back(element);
        }
        scroll = MakeScroll();
        // With vertical scrolling off, an upward drag has no effect on this list itself, so any
        // vertical movement must show up in the enclosing one.
        scroll->SetVertical(false);
        raycast = view->gameObject()->AddComponent<engine::Image>();
        magnetic = view->gameObject()->AddComponent<MagneticScrollView>();
        magnetic->horizontalLayoutGroup = engine::Ref<engine::HorizontalLayoutGroup>(layout);
        magnetic->raycastImage = engine::Ref<engine::Image>(raycast);
        // The handler appends instead of overwriting, so a snap reported twice, or one that should
        // have been cancelled, shows up in the comparison.
        magnetic->OnSnapToElement.Subscribe([this](int index) { snaps.push_back(index); });

        outerContent = Place(MakeRect("OuterContent", canvas->rectTransform()), 0.0f, -600.0f, 800.0f, 2000.0f);
        outer = canvas->gameObject()->AddComponent<engine::ScrollRect>();
        outer->SetContent(outerContent);
        outer->SetHorizontal(false);
        // Unrestricted movement leaves the content wherever it is put. With no pull back to an
        // edge, a changed y can be blamed on a forwarded drag.
        outer->SetMovementType(engine::ScrollRect::MovementType::Unrestricted);
        magnetic->ProvideParentScrollRect(outer);
        Run(0.1f); // the padding routine has run
    }

    // What the event system does: every drag handler on the list's object gets the event.
    void Begin(Vector2 at) {
        // The event is a member because Move and End reuse it: the press position stays at the
        // point given here while the current position changes.
        data = Pointer(at.x, at.y);
        engine::ExecuteEvents::Execute<engine::IInitializePotentialDragHandler>(view->gameObject(), [this](auto& h) { h.OnInitializePotentialDrag(data); });
        engine::ExecuteEvents::Execute<engine::IBeginDragHandler>(view->gameObject(), [this](auto& h) { h.OnBeginDrag(data); });
    }
    void Move(Vector2 to) {
        data.position = to;
        engine::ExecuteEvents::Execute<engine::IDragHandler>(view->gameObject(), [this](auto& h) { h.OnDrag(data); });
    }
    void End() {
        // The release carries the position of the last Begin or Move, so it adds no movement of
        // its own.
        engine::ExecuteEvents::Execute<engine::IEndDragHandler>(view->gameObject(), [this](auto& h) { h.OnEndDrag(data); });
    }

    float ContentX() const { return content->anchoredPosition().x; }

    engine::HorizontalLayoutGroup* layout = nullptr;
    std::vector<engine::RectTransform*> elements;
    game::CustomScrollRect* scroll = nullptr;
    engine::Image* raycast = nullptr;
    MagneticScrollView* magnetic = nullptr;
    engine::RectTransform* outerContent = nullptr;
    engine::ScrollRect* outer = nullptr;
    engine::PointerEventData data;
    std::vector<int> snaps;
};

TEST_F(MagneticScrollViewTest, ThePaddingCentresTheFirstElementAndTheContentGrowsToFit) {
    EXPECT_FLOAT_EQ(layout->padding().left, 100.0f);
    EXPECT_FLOAT_EQ(layout->padding().right, 100.0f);
    // The width is the sum of both paddings and the products: 100 + 5 * 200 + 100 = 1200. In the
    // 400-wide view that leaves 800 to scroll, 200 for each step from one element to the next.
    EXPECT_FLOAT_EQ(content->rect().width, 1200.0f);
    EXPECT_EQ(magnetic->childElements().size(), static_cast<std::size_t>(COUNT));
    EXPECT_EQ(magnetic->GetCurrentCenterElementIndex(), 0);
}

TEST_F(MagneticScrollViewTest, PaddingIsHalfTheSpareWidthRoundedHalfToEvenAndOnlyForEdgeOrCentrePivots) {
    struct Case {
        float firstWidth;
        float pivotX;
        float padding;
    };
    // The spare width is shared by both sides: (400 - 150) / 2 = 125. The halves show the
    // rounding: 155 gives 122.5, which goes to the even 122, and 145 gives 127.5, which goes to
    // the even 128. A pivot of 0.3 is none of the handled ones, so the 7 set beforehand survives.
    const Case cases[] = {{150.0f, 0.0f, 125.0f}, {155.0f, 0.0f, 122.0f}, {145.0f, 0.5f, 128.0f}, {145.0f, 1.0f, 128.0f}, {150.0f, 0.3f, 7.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.firstWidth << " pivot " << c.pivotX);
        // The padding starts from a value that no computed case expects, so a result left over
        // from the previous case cannot pass.
        layout->SetPadding({7.0f, 7.0f, 0.0f, 0.0f});
        content->SetPivot({c.pivotX, 0.5f});
        elements[0]->SetSizeDelta({c.firstWidth, 100.0f});
        // The fixture's own list has already done its padding, so each case adds another component
        // to the same object to have it computed again. It is dropped at the end of the case,
        // before the next one is added.
        auto* list = view->gameObject()->AddComponent<MagneticScrollView>();
        list->horizontalLayoutGroup = engine::Ref<engine::HorizontalLayoutGroup>(layout);
        Run(0.1f);
        EXPECT_FLOAT_EQ(layout->padding().left, c.padding);
        EXPECT_FLOAT_EQ(layout->padding().right, c.padding);
        Drop(list);
    }
}

TEST_F(MagneticScrollViewTest, TheNearestElementToTheSnapPointWinsAndTiesGoToTheLowerIndex) {
    struct Case {
        float contentX;
        int index;
    };
    // Element i has its centre at 200 + 200 * i in the content, and the snap point is the view's
    // middle at 200. At -500, elements 2 and 3 lie at 100 and 300, both 100 away, and the lower
    // index wins; at -510 element 3 is nearer, 90 against 110. Positions beyond either end give
    // the first or last index.
    const Case cases[] = {{0.0f, 0}, {-400.0f, 2}, {-490.0f, 2}, {-500.0f, 2}, {-510.0f, 3}, {-800.0f, 4}, {-1500.0f, 4}, {300.0f, 0}};
    for (const Case& c : cases) {
        content->SetAnchoredPosition({c.contentX, 0.0f});
        EXPECT_EQ(magnetic->GetCurrentCenterElementIndex(), c.index) << c.contentX;
    }
}

TEST_F(MagneticScrollViewTest, SnappingTweensToTheElementAndReportsWhenDone) {
    struct Case {
        int index;
        float normalised;
    };
    // Each case starts where the previous one ended, so the tween runs in both directions and over
    // different distances. Index i belongs at i * 200 / 800 of the range. The last case leaves the
    // content at -400, which the out-of-range check below relies on.
    const Case cases[] = {{1, 0.25f}, {3, 0.75f}, {4, 1.0f}, {0, 0.0f}, {2, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        snaps.clear();
        magnetic->SnapToElement(c.index);
        Run(0.3f);
        EXPECT_TRUE(snaps.empty()); // still tweening (0.5 s)
        Run(0.3f);
        EXPECT_EQ(snaps, std::vector<int>{c.index});
        EXPECT_NEAR(scroll->horizontalNormalizedPosition(), c.normalised, 1e-3f);
        EXPECT_NEAR(ContentX(), -800.0f * c.normalised, 0.5f);
    }
    // Out of range: nothing starts.
    snaps.clear();
    // -1 and 5 are the nearest invalid neighbours of the range 0 to 4.
    magnetic->SnapToElement(-1);
    magnetic->SnapToElement(COUNT);
    Run(0.6f);
    EXPECT_TRUE(snaps.empty());
    EXPECT_NEAR(ContentX(), -400.0f, 0.5f);
}

TEST_F(MagneticScrollViewTest, FirstAndLastSnapToTheEndsAndNarrowContentSnapsMiddlesToZero) {
    // Wide elements: the reference points of the first and last lie well inside the content.
    for (engine::RectTransform* element : elements) element->SetPivot({0.5f, 0.5f});
    // By its centre alone the last element would not define the end of the range; the expected
    // value is exactly 1, and exactly 0 for the first.
    magnetic->SnapToElement(COUNT - 1);
    Run(0.6f);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 1.0f, 1e-3f);
    magnetic->SnapToElement(0);
    Run(0.6f);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.0f, 1e-3f);

    // Content no wider than the view: only the last element reads 1.
    content->gameObject()->GetComponent<engine::ContentSizeFitter>()->SetEnabled(false);
    // This width holds because the fitter is disabled; otherwise the next layout would set the
    // preferred width again. At 300 in a 400-wide view there is no distance to scroll.
    content->SetSizeDelta({300.0f, 0.0f});
    snaps.clear();
    magnetic->SnapToElement(2);
    Run(0.6f);
    // A snap that has nowhere to move still runs to its end and reports its index.
    EXPECT_EQ(snaps, std::vector<int>{2});
    EXPECT_NEAR(ContentX(), 0.0f, 0.5f);
}

TEST_F(MagneticScrollViewTest, AShortDragDecidesNothingAndTheDelayedSnapBringsTheNearestElementBack) {
    content->SetAnchoredPosition({-400.0f, 0.0f});
    Step();
    Begin({300.0f, 300.0f});
    Move({285.0f, 290.0f}); // 15 and 10 pixels: below the threshold
    EXPECT_FALSE(magnetic->isVerticalDrag());
    EXPECT_TRUE(scroll->horizontal());
    // The content follows the pointer one to one even while the direction is undecided: 15 pixels
    // left take it from -400 to -415.
    EXPECT_NEAR(ContentX(), -415.0f, 1e-3f);
    End();
    EXPECT_TRUE(magnetic->IsSnapPending());
    Run(0.16f);
    EXPECT_NEAR(ContentX(), -415.0f, 1e-3f); // still waiting for the snap delay
    // This run is long enough for the rest of the delay and the whole half-second tween. At -415
    // the centre of element 2 is 15 from the snap point and that of element 3 is 185, so the list
    // goes back to 2.
    Run(0.8f);
    EXPECT_EQ(snaps, std::vector<int>{2});
    EXPECT_NEAR(ContentX(), -400.0f, 0.5f);
    EXPECT_FLOAT_EQ(outerContent->anchoredPosition().y, -600.0f);
}

TEST_F(MagneticScrollViewTest, AMostlyVerticalDragScrollsTheEnclosingListAndStillSnapsAtTheEnd) {
    content->SetAnchoredPosition({-400.0f, 0.0f});
    Step();
    Begin({300.0f, 300.0f});
    Move({305.0f, 325.0f}); // 25 up, 5 aside: vertical
    EXPECT_TRUE(magnetic->isVerticalDrag());
    EXPECT_FALSE(scroll->horizontal());
    EXPECT_FALSE(raycast->raycastTarget());
    // The value is read after the deciding move, so the test leaves open whether that move's 5
    // sideways pixels still reached the content. From here on x must not change, although the next
    // move goes 35 further to the side.
    const float frozenX = ContentX();
    Move({340.0f, 380.0f});
    EXPECT_FLOAT_EQ(ContentX(), frozenX);
    // The enclosing list receives the full distance from the press, 380 - 300 = 80, including the
    // 25 pixels that were spent on finding the direction.
    EXPECT_NEAR(outerContent->anchoredPosition().y, -600.0f + 80.0f, 1e-3f);
    End();
    // Both switches must return on release, or the list would stay locked against sideways drags
    // and its image would no longer catch the pointer.
    EXPECT_TRUE(scroll->horizontal());
    EXPECT_TRUE(raycast->raycastTarget());
    Run(1.0f);
    EXPECT_EQ(snaps, std::vector<int>{2});
    EXPECT_NEAR(ContentX(), -400.0f, 0.5f);
}

TEST_F(MagneticScrollViewTest, AMostlyHorizontalDragStaysWithTheListAndSnapsToWhereItWasLeft) {
    content->SetAnchoredPosition({-400.0f, 0.0f});
    Step();
    Begin({300.0f, 300.0f});
    Move({270.0f, 310.0f});
    // The content is now near -400 - 150 = -550. Element 3 has its centre at 800 - 550 = 250, 50
    // from the snap point, while element 2 is 150 away.
    Move({150.0f, 320.0f}); // 150 to the left: element 3 is nearest
    EXPECT_FALSE(magnetic->isVerticalDrag());
    EXPECT_FLOAT_EQ(outerContent->anchoredPosition().y, -600.0f);
    End();
    Run(1.0f);
    EXPECT_EQ(snaps, std::vector<int>{3});
    EXPECT_NEAR(ContentX(), -600.0f, 0.5f);
}

TEST_F(MagneticScrollViewTest, ANewDragWithinTheSnapDelayCancelsThePendingSnap) {
    content->SetAnchoredPosition({-430.0f, 0.0f});
    Step();
    // A forced snap waits out a delay as well, so 0.1 s later it is still pending and the content
    // has not moved.
    magnetic->ForceSnap();
    Run(0.1f);
    Begin({300.0f, 300.0f});
    EXPECT_FALSE(magnetic->IsSnapPending());
    Run(1.0f);
    EXPECT_TRUE(snaps.empty());
    // The content rests 30 away from element 2 and stays there: while a drag is open, nothing
    // pulls it into place.
    EXPECT_NEAR(ContentX(), -430.0f, 1e-3f);
    // A snap already running stops too.
    End();
    // The release schedules a new snap, and 0.3 s is meant to outlast the delay but end before the
    // tween does, so that the next press interrupts a moving list.
    Run(0.3f);
    Begin({300.0f, 300.0f});
    const float stopped = ContentX();
    Run(1.0f);
    // An interrupted snap gives no report, so listeners hear of an index when the list has really
    // arrived there.
    EXPECT_TRUE(snaps.empty());
    EXPECT_FLOAT_EQ(ContentX(), stopped);
}

// Page dots: a prefab with a selected mark that starts hidden.
class PageIndicatorsTest : public MagneticScrollViewTest {
protected:
    void SetUp() override {
        MagneticScrollViewTest::SetUp();
        // The builder gives each dot a mark scaled to zero. Selection is shown by that scale,
        // which is what Selected() reads back.
        engine::Prefab::Register("Test/PageDot", [](engine::Transform* parent) {
            engine::GameObject* dot = engine::GameObject::CreateWith<engine::RectTransform>("Dot", parent);
            engine::GameObject* mark = engine::GameObject::CreateWith<engine::RectTransform>("Selected", dot->transform());
            mark->transform()->SetLocalScale({0.0f, 0.0f, 0.0f});
            dot->AddComponent<game::PageIndicator>()->selected = mark;
            return dot;
        });
        container = MakeRect("Dots", canvas->rectTransform());
        dots = canvas->gameObject()->AddComponent<game::PageIndicators>();
        dots->magneticScrollView = engine::Ref<MagneticScrollView>(magnetic);
        dots->pageIndicatorTemplate = "Test/PageDot";
        dots->pageIndicatorContainer = engine::Ref<engine::Transform>(container);
        Step(); // its first frame: index 0 counts as selected
        dots->SpawnPageIndicators(COUNT);
    }
    void TearDown() override {
        MagneticScrollViewTest::TearDown();
        // The prefab registry is static, so the names registered by these tests are cleared after
        // the scene itself has gone.
        engine::PrefabTestAccess::Clear();
    }

    std::vector<int> Selected() const {
        std::vector<int> shown;
        for (std::size_t i = 0; i < dots->pageIndicators().size(); ++i) {
            // Half size is the limit between hidden and shown, so the test does not depend on the
            // mark's exact final scale.
            if (dots->pageIndicators()[i]->selected->transform()->localScale().x > 0.5f) shown.push_back(static_cast<int>(i));
        }
        return shown;
    }

    engine::RectTransform* container = nullptr;
    game::PageIndicators* dots = nullptr;
};

TEST_F(PageIndicatorsTest, TheDotOfTheLastSnapIsSelected) {
    ASSERT_EQ(dots->pageIndicators().size(), static_cast<std::size_t>(COUNT));
    EXPECT_EQ(container->children().size(), static_cast<std::size_t>(COUNT));
    struct Case {
        int snap;
        std::vector<int> selected;
    };
    // The cases run in sequence on the same dots, each starting from the state the one before
    // left. Repeating 2 must not turn its dot off, and 4 after the invalid 7 shows that a bad
    // index does not block later ones.
    const std::vector<Case> cases = {
        {0, {}},  // taken as selected on the first frame already: nothing changes
        {2, {2}}, {2, {2}}, {1, {1}},
        {7, {}},  // out of range: the old dot goes, no new one
        {4, {4}},
    };
    for (const Case& c : cases) {
        dots->OnSnapToElement(c.snap);
        Run(0.4f);
        EXPECT_EQ(Selected(), c.selected) << c.snap;
    }
}

TEST_F(PageIndicatorsTest, ACompletedSnapOfTheListSelectsItsDot) {
    magnetic->SnapToElement(3);
    // The list's tween takes 0.5 s, so at 0.3 s it is still on its way. The dots wait for the
    // completed snap and do not react to its start.
    Run(0.3f);
    EXPECT_TRUE(Selected().empty());
    Run(0.6f);
    EXPECT_EQ(Selected(), std::vector<int>{3});
    EXPECT_EQ(dots->previousIndex(), 3);
}

TEST_F(PageIndicatorsTest, ATemplateWithoutADotAddsNothing) {
    engine::Prefab::Register("Test/NotADot", [](engine::Transform* parent) { return engine::GameObject::CreateWith<engine::RectTransform>("Plain", parent); });
    dots->pageIndicatorTemplate = "Test/NotADot";
    dots->SpawnPageIndicators(2);
    // The five dots from SetUp remain, so a further spawn neither clears the earlier ones nor
    // keeps an entry for an object that has no PageIndicator.
    EXPECT_EQ(dots->pageIndicators().size(), static_cast<std::size_t>(COUNT));
}

} // namespace

namespace {

TEST_F(MagneticScrollViewTest, AHorizontalDragDoesNotLeaveTheEnclosingListStuckMidDrag) {
    // Elastic movement returns content to its edge, but not while a drag is in progress. That
    // makes the return a sign of whether the enclosing list believes it is still being dragged.
    outer->SetMovementType(engine::ScrollRect::MovementType::Elastic);
    outerContent->SetAnchoredPosition({0.0f, 100.0f}); // pulled 100 past its lower end
    Step();
    Begin({300.0f, 300.0f});
    // 100 to the left against 5 up makes this a horizontal drag, which belongs to the inner list.
    Move({200.0f, 305.0f});
    End();
    Run(1.5f);
    // If the enclosing list had been told of the drag's start but not of its end, its content
    // would still hang at 100.
    EXPECT_NEAR(outerContent->anchoredPosition().y, 0.0f, 0.5f);
}

} // namespace
