/*
 * Checks the carousel's movement from press to rest: a drag sets a velocity, frames apply it to
 * the items' scroll values, a release lets them coast, and a magnet tween then brings the nearest
 * item to 0, the centre. Most tests build a carousel with MakeScroller, call the pointer handlers
 * directly and compare the values before and after some frames. Containers are 400 pixels wide, so
 * pixels / 400 gives scroll units. The remaining tests cover stepping by buttons, looping, upkeep
 * of the item list, teardown and allocations in the frame step.
 */
#include "game/Components/Selector/SelectorFixture.h"

#include "support/AllocationCounter.h"
#include "engine/support/TestFolders.h"

#include "game/Components/Selector/Implementations/Coilfray/Scripts/Modifiers/Configs/AnchoredPositionConfig.h"
#include "game/Components/Selector/Implementations/Coilfray/Scripts/Modifiers/Configs/SizeConfig.h"

#include "engine/assets/AssetReader.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace selectortest {

class UIScrollerTest : public SelectorFixture {
protected:
    // Presses at the origin and drags by (dx, dy) pixels, one drag event.
    static void Fling(TestScroller* scroller, float dx, float dy) {
        // The press comes first because it gives the drag the point it is measured from. The
        // pointer stays down afterwards, so callers that want coasting have to call Release.
        engine::PointerEventData down = At(100.0f, 100.0f);
        scroller->OnPointerDown(down);
        engine::PointerEventData moved = At(100.0f + dx, 100.0f + dy);
        scroller->OnDrag(moved);
    }
    // Lets go: the pointer comes up before the drag ends, so the carousel coasts.
    static void Release(TestScroller* scroller) {
        engine::PointerEventData up = At(0.0f, 0.0f);
        // The order matters: ending the drag while the pointer is still held sets the velocity to
        // 0, and nothing would be left to coast.
        scroller->OnPointerUp(up);
        scroller->OnEndDrag(up);
    }
    // Frames until the magnet tween is over; false when it never ends.
    bool SettleMagnet(TestScroller* scroller, int maxFrames = 400) {
        // 400 frames of 1/64 s are 6.25 s, well beyond the longest magnet duration of 2 s, so
        // running out means that the tween is stuck.
        for (int i = 0; i < maxFrames && scroller->IsMagnetting(); ++i) Frame();
        return !scroller->IsMagnetting();
    }
};

// Settings are limited as they are set, and the automatic spacing is worked out from the number of
// visible items during Initialize.
TEST_F(UIScrollerTest, SpacingAndSettingsKeepTheirRanges) {
    struct Case {
        int visible;
        bool automatic;
        float expectedSpacing;
    };
    // The automatic results fit 2 / (visible - 1), which spreads the visible items over -1..1: 3
    // gives 1 and 5 gives 0.5. A single visible item would divide by zero, and gets the same 2 as
    // two items do.
    const Case cases[] = {{3, true, 1.0f}, {5, true, 0.5f}, {2, true, 2.0f}, {1, true, 2.0f}, {5, false, 0.5f}};
    for (const Case& c : cases) {
        engine::GameObject* object = engine::GameObject::CreateWith<engine::RectTransform>("Carousel", canvas->rectTransform());
        auto* scroller = object->AddComponent<TestScroller>();
        EXPECT_EQ(scroller->VisibleItems(), 3);
        scroller->SetVisibleItems(c.visible);
        scroller->SetAutoComputeSpacing(c.automatic);
        scroller->SetItemContainer(static_cast<engine::RectTransform*>(object->transform()));
        scroller->Initialize();
        EXPECT_FLOAT_EQ(scroller->ItemSpacing(), c.expectedSpacing) << c.visible << " " << c.automatic;
    }
    // This carousel has no container and is never initialised, so the setters must work without
    // either.
    engine::GameObject* object = engine::GameObject::Create("Settings");
    auto* scroller = object->AddComponent<TestScroller>();
    scroller->SetDamping(1.5f);
    EXPECT_FLOAT_EQ(scroller->Damping(), 1.0f);
    scroller->SetDamping(-0.5f);
    EXPECT_FLOAT_EQ(scroller->Damping(), 0.0f);
    scroller->SetMagnettingDuration(0.01f);
    EXPECT_FLOAT_EQ(scroller->MagnettingDuration(), 0.1f);
    scroller->SetMagnettingDuration(5.0f);
    EXPECT_FLOAT_EQ(scroller->MagnettingDuration(), 2.0f);
    // A spacing of 0 would put all items on one value, so it is raised to the minimum.
    scroller->SetItemSpacing(0.0f);
    EXPECT_FLOAT_EQ(scroller->ItemSpacing(), game::UIScroller::MIN_ITEM_SPACING);
    EXPECT_EQ(scroller->MagnettingEase(), engine::Ease::OutCubic);
    scroller->SetCurrentItemIndex(4); // no items: 0
    EXPECT_EQ(scroller->CurrentItemIndex(), 0);
}

// The shift is the pixels along the scroll axis / 400 x sensitivity, and movement across the axis
// is ignored. The last case drags 30 sideways and 40 up at sensitivity 2: 40 / 400 x 2 = 0.2.
TEST_F(UIScrollerTest, ADragMovesTheItemsByContainerWidths) {
    struct Case {
        bool vertical;
        float sensitivity;
        float dx;
        float dy;
        float expectedShift;
    };
    const Case cases[] = {
        {true, 1.0f, 0.0f, 400.0f, 1.0f},   {true, 1.0f, 0.0f, -100.0f, -0.25f}, {true, 1.0f, 400.0f, 0.0f, 0.0f},
        {false, 1.0f, 400.0f, 0.0f, 1.0f},  {false, 1.0f, 0.0f, 400.0f, 0.0f},   {false, 0.5f, -200.0f, 50.0f, -0.25f},
        {true, 2.0f, 30.0f, 40.0f, 0.2f},
    };
    for (const Case& c : cases) {
        TestScroller* scroller = MakeScroller(3, {});
        scroller->SetIsVerticalScroll(c.vertical);
        scroller->SetSensitivity(c.sensitivity);
        const std::vector<float> before = Values(*scroller);
        Fling(scroller, c.dx, c.dy);
        // One step of the carousel alone applies the velocity once, so the shift equals the drag.
        scroller->Tick();
        const std::vector<float> after = Values(*scroller);
        for (std::size_t i = 0; i < after.size(); ++i) EXPECT_NEAR(after[i] - before[i], c.expectedShift, 1e-5f) << c.dx << "," << c.dy;
        EXPECT_TRUE(scroller->IsScrolling());
        engine::GameObject::Destroy(scroller->gameObject());
    }
}

// Without looping, a drag is refused when the end item already stands too far past the centre in
// that direction. Dragging back towards the centre stays possible.
TEST_F(UIScrollerTest, TheEndsStopMovementPastTheirBounds) {
    struct Case {
        bool looping;
        bool solid;
        float first; // value of the first item (the others follow 1 apart)
        float drag;  // pixels on a 400-pixel container
        bool moves;
    };
    // With loose bounds and spacing 1 the limit lies between 0.4 and 0.6 past the centre; solid
    // bounds refuse at 0.2 already. For negative drags the last item counts: a first value of -2.6
    // puts it at -0.6, so it may not go further down. The looping entries move from positions
    // beyond these limits.
    const Case cases[] = {
        {false, false, 0.6f, 40.0f, false},  {false, false, 0.6f, -40.0f, true}, {false, false, 0.4f, 40.0f, true},
        {false, true, 0.2f, 40.0f, false},   {false, true, 0.05f, 40.0f, true},  {false, false, -2.6f, -40.0f, false},
        {false, false, -2.6f, 40.0f, true},  {false, true, -2.2f, -40.0f, false}, {true, false, 0.9f, 40.0f, true},
        {true, false, -2.9f, -40.0f, true},
    };
    for (const Case& c : cases) {
        TestScroller* scroller = MakeScroller(3, {});
        scroller->SetLooping(c.looping);
        scroller->SetSolidClampingBounds(c.solid);
        for (std::size_t i = 0; i < scroller->ScrollItems().size(); ++i) {
            scroller->ScrollItems()[i]->SetScrollValue(c.first + static_cast<float>(i));
        }
        Fling(scroller, 0.0f, c.drag);
        // Read straight after the drag, with no frame in between: a refused drag leaves the
        // velocity at 0 in the handler itself.
        EXPECT_EQ(scroller->ScrollVelocity() != 0.0f, c.moves) << c.first << " drag " << c.drag << " solid " << c.solid;
        engine::GameObject::Destroy(scroller->gameObject());
    }
    // A carousel that may not be dragged does not move.
    TestScroller* locked = MakeScroller(3, {});
    // Switching the state off makes the carousel ignore a drag that would otherwise be allowed
    // from here.
    locked->SetState(false);
    Fling(locked, 0.0f, 40.0f);
    EXPECT_EQ(locked->ScrollVelocity(), 0.0f);
}

// Follows a fling through coasting and magnet to rest. Each coasting frame multiplies the velocity
// by the damping and then moves the items, so the first frame moves them 0.045, not 0.05.
TEST_F(UIScrollerTest, AReleasedFlingCoastsThenMagnetsToTheCentre) {
    TestScroller* scroller = MakeScroller(3, {});
    scroller->SetDamping(0.9f);
    Fling(scroller, 0.0f, 20.0f); // 0.05 units per frame
    EXPECT_FLOAT_EQ(scroller->ScrollVelocity(), 0.05f);
    Release(scroller);

    int coasting = 0;
    float expectedTravel = 0.0f;
    float travelled = 0.0f;
    float velocity = 0.05f;
    for (int frame = 0; frame < 100 && !scroller->IsMagnetting(); ++frame) {
        const float before = Values(*scroller)[1];
        Frame();
        // The frame that starts the magnet is left out of the count, since any movement from then
        // on belongs to the tween.
        if (scroller->IsMagnetting()) break;
        if (Values(*scroller)[1] != before) {
            ++coasting;
            velocity *= 0.9f;
            expectedTravel += velocity;
            // Item 1 starts at 0, so its value is also the distance travelled.
            travelled = Values(*scroller)[1];
        }
    }
    // After 15 frames the velocity is still about 0.0103; the 16th brings it to about 0.0093 and
    // is the last to move the items. They have then travelled about 0.37, less than half a
    // spacing, which is why the magnet returns to item 1.
    EXPECT_EQ(coasting, 16); // 0.05 x 0.9^16 <= 0.01
    ASSERT_TRUE(scroller->IsMagnetting());
    EXPECT_NEAR(travelled, expectedTravel, 1e-4f);

    ASSERT_TRUE(SettleMagnet(scroller));
    const std::vector<float> settled = Values(*scroller);
    // The centred item must land on 0 exactly, while its neighbours may carry a rounding error.
    EXPECT_EQ(settled[1], 0.0f); // exactly centred
    EXPECT_NEAR(settled[0], -1.0f, 1e-5f);
    EXPECT_NEAR(settled[2], 1.0f, 1e-5f);
    EXPECT_EQ(scroller->CurrentItemIndex(), 1);

    // At rest nothing moves and no new magnet starts.
    Frame(20);
    // Exact comparison: once an item is centred, later frames must not change the values even by
    // rounding.
    EXPECT_EQ(Values(*scroller), settled);
    EXPECT_FALSE(scroller->IsMagnetting());
}

// A coast can carry the end item slightly over its bound, because the bound is tested on where the
// item stands before the move. The next frame then stops it.
TEST_F(UIScrollerTest, CoastingStopsAtTheEndAndMagnetsBack) {
    TestScroller* scroller = MakeScroller(3, {});
    // The call adds to each value, so -1, 0, 1 become 0.45, 1.45, 2.45.
    for (const auto& item : scroller->ScrollItems()) item->OnScrollValueChanged(1.45f); // first item at 0.45
    Fling(scroller, 0.0f, 20.0f); // +0.05: still allowed
    ASSERT_FLOAT_EQ(scroller->ScrollVelocity(), 0.05f);
    Release(scroller);
    int frames = 0;
    float highest = 0.0f;
    // The frame limit ends the loop even if no magnet ever starts.
    while (!scroller->IsMagnetting() && frames < 50) {
        Frame();
        ++frames;
        highest = std::max(highest, Values(*scroller)[0]);
    }
    EXPECT_EQ(frames, 4); // two coasting frames carry the first item past 0.5, the third stops it, the fourth magnets
    // Two frames of at most 0.05 from 0.45 stay below 0.55, so a third coasting move could show up
    // here.
    EXPECT_LT(highest, 0.55f);
    ASSERT_TRUE(SettleMagnet(scroller));
    EXPECT_EQ(Values(*scroller)[0], 0.0f);
    EXPECT_EQ(scroller->CurrentItemIndex(), 0);
}

// The shift is applied with no pointer down and no velocity, so the very next frame decides
// whether a magnet is needed.
TEST_F(UIScrollerTest, TheMagnetPicksTheNearestItemAndSkipsTinyShifts) {
    struct Case {
        float shift; // applied to every item before release
        int expectedIndex;
        bool magnets;
    };
    // Added to -1, 0, 1, a shift of 0.7 gives -0.3, 0.7, 1.7 and item 0 is nearest; -0.6 leaves
    // item 2 nearest at 0.4. At 0.005 the nearest item is close enough to the centre, so no tween
    // starts.
    const Case cases[] = {{0.7f, 0, true}, {-0.6f, 2, true}, {0.3f, 1, true}, {0.005f, 1, false}, {-0.45f, 1, true}};
    for (const Case& c : cases) {
        TestScroller* scroller = MakeScroller(3, {});
        for (const auto& item : scroller->ScrollItems()) item->OnScrollValueChanged(c.shift);
        Frame();
        EXPECT_EQ(scroller->IsMagnetting(), c.magnets) << c.shift;
        ASSERT_TRUE(SettleMagnet(scroller));
        EXPECT_EQ(scroller->CurrentItemIndex(), c.expectedIndex) << c.shift;
        const float centred = Values(*scroller)[static_cast<std::size_t>(c.expectedIndex)];
        // Where no magnet ran, the item keeps its small offset; it is not snapped to 0.
        EXPECT_NEAR(centred, c.magnets ? 0.0f : c.shift, 1e-6f) << c.shift;
        engine::GameObject::Destroy(scroller->gameObject());
    }
}

// Both items are 0.5 from the centre. Swapping their sides shows that list order settles the tie,
// not the sign of the value.
TEST_F(UIScrollerTest, OnEqualDistancesTheEarlierItemIsNearest) {
    TestScroller* scroller = MakeScroller(2, {}, 400.0f, false, 0);
    scroller->ScrollItems()[0]->SetScrollValue(-0.5f);
    scroller->ScrollItems()[1]->SetScrollValue(0.5f);
    EXPECT_EQ(scroller->FindClosestItemToCenter(), scroller->ScrollItems()[0].Get());
    scroller->ScrollItems()[0]->SetScrollValue(0.5f);
    scroller->ScrollItems()[1]->SetScrollValue(-0.5f);
    EXPECT_EQ(scroller->FindClosestItemToCenter(), scroller->ScrollItems()[0].Get());
}

// A pointer at rest sends no drag events, so the carousel itself has to notice that the drag has
// gone quiet. Otherwise the items would slide on under a finger that isn't moving.
TEST_F(UIScrollerTest, AHeldPointerThatRestsStopsTheItemsAfterTwoFrames) {
    TestScroller* scroller = MakeScroller(3, {});
    Frame();
    Fling(scroller, 0.0f, 8.0f); // 0.02 units per frame
    int moving = 0;
    // Six frames leave four beyond the expected two, enough to see movement that doesn't stop.
    for (int i = 0; i < 6; ++i) {
        const float before = Values(*scroller)[1];
        Frame();
        if (Values(*scroller)[1] != before) ++moving;
    }
    EXPECT_EQ(moving, 2);
    EXPECT_FALSE(scroller->IsDragging());
    EXPECT_EQ(scroller->ScrollVelocity(), 0.0f);
    EXPECT_FALSE(scroller->IsMagnetting()); // still held: no magnet
    // Ending the drag while still held leaves nothing to coast.
    engine::PointerEventData moved = At(100.0f, 120.0f);
    scroller->OnDrag(moved);
    // No OnPointerUp comes before this, which is the difference from Release: the velocity that
    // the drag has just set is dropped.
    scroller->OnEndDrag(moved);
    EXPECT_EQ(scroller->ScrollVelocity(), 0.0f);
}

// A looping carousel covers a window as long as count x spacing that starts at -1, and values
// outside it are moved by whole lengths until they fit. Both ends of the window count as inside.
TEST_F(UIScrollerTest, LoopingWrapsValuesIntoReach) {
    struct Case {
        int count;
        float spacing;
        float value;
        float expected;
    };
    // Four items at 0.5 cover -1..1, so 1.2 becomes 1.2 - 2 = -0.8. Five cover -1..1.5, so 1.4
    // stays. Three at 1 cover -1..2: 5.5 takes two lengths of 3 off to reach -0.5, and -7.25 needs
    // three added to reach 1.75.
    const Case cases[] = {
        {4, 0.5f, 1.2f, -0.8f}, {5, 0.5f, 1.4f, 1.4f}, {4, 0.5f, -1.3f, 0.7f}, {3, 1.0f, 5.5f, -0.5f},
        {3, 1.0f, -7.25f, 1.75f}, {4, 0.5f, 1.0f, 1.0f}, {4, 0.5f, -1.0f, -1.0f},
    };
    for (const Case& c : cases) {
        TestScroller* scroller = MakeScroller(c.count, {}, 400.0f, true, 0);
        // MakeScroller has already initialised with the automatic spacing, so the case's own
        // spacing is set afterwards, with the automatic one off.
        scroller->SetAutoComputeSpacing(false);
        scroller->SetItemSpacing(c.spacing);
        scroller->ScrollItems()[0]->SetScrollValue(c.value);
        // Called directly so that just the wrapping acts on the value; a whole frame could also
        // start a magnet.
        scroller->ApplyProcessorsToItems();
        EXPECT_NEAR(Values(*scroller)[0], c.expected, 1e-5f) << c.count << " " << c.value;
        engine::GameObject::Destroy(scroller->gameObject());
    }
}

// Runs a loop in both directions and checks that wrapping loses no item and doesn't disturb the
// spacing.
TEST_F(UIScrollerTest, ALoopingCarouselBringsItemsBackAtBothEnds) {
    for (const float drag : {48.0f, -48.0f}) { // 0.12 units per frame either way
        TestScroller* scroller = MakeScroller(4, {}, 400.0f, true, 1);
        scroller->SetAutoComputeSpacing(false);
        scroller->SetItemSpacing(0.5f);
        // Items keep the values they were spawned with, so a second Initialize is needed to place
        // them by the new spacing.
        scroller->Initialize(); // values -0.5, 0, 0.5, 1 (span 2)
        Fling(scroller, 0.0f, drag);
        float travelled = 0.0f;
        for (int frame = 0; frame < 2; ++frame) { // the held drag repeats for two frames
            Frame();
            travelled += drag / 400.0f;
        }
        Release(scroller);
        for (int frame = 0; frame < 40 && !scroller->IsMagnetting(); ++frame) {
            // Checked during the coast as well, because a missed wrap could be hidden by the final
            // position.
            for (float value : Values(*scroller)) {
                EXPECT_LE(value, 1.0f + 1e-4f);
                EXPECT_GE(value, -1.0f - 1e-4f);
            }
            Frame();
        }
        ASSERT_TRUE(SettleMagnet(scroller));
        Frame();
        // Whole steps of 0.5 apart as before, every item within reach, one of them centred.
        std::vector<float> values = Values(*scroller);
        int centred = 0;
        for (float value : values) {
            // With one item at 0 and all others a multiple of the spacing away, each value divided
            // by 0.5 must be a whole number.
            const float steps = value / 0.5f;
            EXPECT_NEAR(steps, std::round(steps), 1e-3f) << value;
            EXPECT_LE(value, 1.0f + 1e-4f);
            EXPECT_GE(value, -1.0f - 1e-4f);
            centred += std::fabs(value) < 1e-4f;
        }
        // Two centred items would mean that one had wrapped onto another.
        EXPECT_EQ(centred, 1);
        EXPECT_NEAR(values[static_cast<std::size_t>(scroller->CurrentItemIndex())], 0.0f, 1e-4f);
        engine::GameObject::Destroy(scroller->gameObject());
        // Lets the destruction finish before the next direction builds its own carousel.
        Frame();
    }
}

// Walks to the last item and back to the first. The index changes as soon as the step is asked
// for, while the values follow with the tween, so the index is checked before the tween has
// settled.
TEST_F(UIScrollerTest, StepsFollowTheButtonsAndTheEnds) {
    withButtons = true;
    TestScroller* scroller = MakeScroller(3, {});
    // The buttons are shown or hidden by the carousel's frame step, so one has to run first.
    Frame();
    EXPECT_TRUE(next->gameObject()->activeSelf());
    EXPECT_TRUE(previous->gameObject()->activeSelf());

    next->TriggerClick();
    EXPECT_EQ(scroller->CurrentItemIndex(), 2);
    ASSERT_TRUE(SettleMagnet(scroller));
    EXPECT_NEAR(Values(*scroller)[2], 0.0f, 1e-5f);
    EXPECT_NEAR(Values(*scroller)[0], -2.0f, 1e-5f);
    EXPECT_FALSE(next->gameObject()->activeSelf()); // the last item: no next
    EXPECT_TRUE(previous->gameObject()->activeSelf());

    const std::vector<float> atEnd = Values(*scroller);
    // The button is hidden by now, but ScrollToNext can still be called from code and must hold at
    // the end itself.
    scroller->ScrollToNext(); // nothing at the end
    EXPECT_FALSE(scroller->IsMagnetting());
    Frame(3);
    EXPECT_EQ(Values(*scroller), atEnd);

    previous->TriggerClick();
    Frame(5);
    // From -2 the first item has two steps to go. If the second step started from the values
    // halfway through the first, the item would come to rest short of 0.
    previous->TriggerClick(); // a second step while the first still runs: it goes on from the first's end
    EXPECT_EQ(scroller->CurrentItemIndex(), 0);
    ASSERT_TRUE(SettleMagnet(scroller));
    // A rest that was slightly off the centre would start another magnet within these frames.
    Frame(10);
    EXPECT_FALSE(scroller->IsMagnetting());
    EXPECT_EQ(scroller->CurrentItemIndex(), 0);
    EXPECT_NEAR(Values(*scroller)[0], 0.0f, 1e-5f);
    EXPECT_NEAR(Values(*scroller)[2], 2.0f, 1e-5f);
    EXPECT_FALSE(previous->gameObject()->activeSelf());
    EXPECT_TRUE(next->gameObject()->activeSelf());
}

// The three items start at 0, 1, 2 in a window of -1..2. Stepping back adds 1 to each, so the last
// one reaches 3 and wraps to 0, the centre. Stepping on again brings item 0 back from 1 to 0.
TEST_F(UIScrollerTest, LoopingStepsWrapTheIndex) {
    withButtons = true;
    TestScroller* scroller = MakeScroller(3, {}, 400.0f, true, 0);
    scroller->ScrollToPrevious();
    EXPECT_EQ(scroller->CurrentItemIndex(), 2);
    ASSERT_TRUE(SettleMagnet(scroller));
    EXPECT_NEAR(Values(*scroller)[2], 0.0f, 1e-5f);
    scroller->ScrollToNext();
    EXPECT_EQ(scroller->CurrentItemIndex(), 0);
    ASSERT_TRUE(SettleMagnet(scroller));
    EXPECT_NEAR(Values(*scroller)[0], 0.0f, 1e-5f);
    EXPECT_TRUE(next->gameObject()->activeSelf());
    EXPECT_TRUE(previous->gameObject()->activeSelf());

    // A single item has no neighbour to step to, even in a loop. From here on next and previous
    // are this second carousel's buttons.
    TestScroller* single = MakeScroller(1, {}, 400.0f, true, 0);
    Frame();
    EXPECT_FALSE(next->gameObject()->activeSelf());
    EXPECT_FALSE(previous->gameObject()->activeSelf());
    single->ScrollToNext();
    EXPECT_FALSE(single->IsMagnetting());
}

// The event follows the nearest item, not the frames: five frames at rest give one report, and the
// step adds one more.
TEST_F(UIScrollerTest, TheNearestItemIsReportedOncePerChange) {
    withButtons = true;
    TestScroller* scroller = MakeScroller(3, {});
    std::vector<std::string> reported;
    // The subscription comes after Initialize, yet the starting item is still reported, because
    // the first report comes from a frame.
    scroller->OnClosestItemChanged.Subscribe([&](game::BaseScrollItem* item) { reported.push_back(item ? item->name() : "none"); });
    Frame(5);
    EXPECT_EQ(reported, (std::vector<std::string>{"Item1"}));
    next->TriggerClick();
    ASSERT_TRUE(SettleMagnet(scroller));
    Frame(10);
    EXPECT_EQ(reported, (std::vector<std::string>{"Item1", "Item2"}));
    EXPECT_EQ(scroller->CurrentClosestItem(), scroller->ScrollItems()[2].Get());
}

// Pressing during a magnet has to leave the items where they are, neither jumping to the target
// nor going back.
TEST_F(UIScrollerTest, APressStopsTheMagnetWhereItIs) {
    TestScroller* scroller = MakeScroller(3, {});
    for (const auto& item : scroller->ScrollItems()) item->OnScrollValueChanged(0.4f);
    Frame(5);
    ASSERT_TRUE(scroller->IsMagnetting());
    engine::PointerEventData down = At(10.0f, 10.0f);
    scroller->OnPointerDown(down);
    EXPECT_FALSE(scroller->IsMagnetting());
    const std::vector<float> stopped = Values(*scroller);
    // The limits prove that the press caught the tween midway: below 0.4 it had started, above
    // 0.01 it had not arrived.
    EXPECT_GT(stopped[1], 0.01f);
    EXPECT_LT(stopped[1], 0.4f);
    Frame(30);
    EXPECT_EQ(Values(*scroller), stopped); // held: nothing moves
}

// Adding an item twice or adding null leaves the list as it was, and removing works once. A
// refresh rebuilds the list from the container's active children.
TEST_F(UIScrollerTest, TheItemListSkipsDuplicatesAndRefreshesFromTheContainer) {
    TestScroller* scroller = MakeScroller(4, {}, 400.0f, false, 0);
    game::BaseScrollItem* first = scroller->ScrollItems()[0].Get();
    scroller->AddScrollItem(first);
    scroller->AddScrollItem(nullptr);
    EXPECT_EQ(scroller->ScrollItems().size(), 4u);

    // Removing adds the current velocity to the others.
    Fling(scroller, 0.0f, 40.0f); // 0.1
    const std::vector<float> before = Values(*scroller);
    scroller->RemoveScrollItem(first);
    ASSERT_EQ(scroller->ScrollItems().size(), 3u);
    EXPECT_NEAR(scroller->ScrollItems()[0]->ScrollValue(), before[1] + 0.1f, 1e-6f);
    // A second shift would take the value to before + 0.2, so this shows that an unlisted item
    // triggers nothing.
    scroller->RemoveScrollItem(first); // not listed any more: nothing
    EXPECT_NEAR(scroller->ScrollItems()[0]->ScrollValue(), before[1] + 0.1f, 1e-6f);

    // With Item0 removed, index 1 is Item2, which is why that name is absent from the refreshed
    // list.
    scroller->ScrollItems()[1]->gameObject()->SetActive(false);
    engine::PointerEventData up = At(0.0f, 0.0f);
    scroller->OnEndDrag(up); // held: the velocity goes to 0
    scroller->RefreshScrollItems();
    // Item0 was only unlisted: it is back; the inactive item is left out.
    std::vector<std::string> names;
    for (const auto& item : scroller->ScrollItems()) names.push_back(item->name());
    EXPECT_EQ(names, (std::vector<std::string>{"Item0", "Item1", "Item3"}));
    EXPECT_EQ(scroller->CurrentItemIndex(), 1);
}

// With this curve and offset y is 300 x the scroll value, so -1, 0, 1 become -300, 0, 300. Seeing
// the same positions after a second Initialize shows that the effects reach the new items too.
TEST_F(UIScrollerTest, InitializeRespawnsTheItemsAndEffectsRunEveryFrame) {
    game::AnchoredPositionConfig position;
    position.curve = engine::AnimationCurve::Linear(-1.0f, -1.0f, 1.0f, 1.0f);
    position.Deserialize(engine::AssetReader(
        nlohmann::json{{"_maxOffset", {{"x", 0.0f}, {"y", 300.0f}}}, {"_useXAxis", false}, {"_useYAxis", true}}, "AnchoredPosition.json"));
    TestScroller* scroller = MakeScroller(3, {&position});
    Frame();
    // A copy of the list, since Initialize replaces the carousel's own. The copied handles can
    // still be asked whether their items are alive.
    const auto items = scroller->ScrollItems();
    EXPECT_NEAR(items[0]->ItemRect()->anchoredPosition().y, -300.0f, 1e-3f);
    EXPECT_NEAR(items[1]->ItemRect()->anchoredPosition().y, 0.0f, 1e-3f);
    EXPECT_NEAR(items[2]->ItemRect()->anchoredPosition().y, 300.0f, 1e-3f);

    scroller->Initialize();
    Frame();
    for (const auto& old : items) EXPECT_FALSE(old.IsAlive());
    ASSERT_EQ(scroller->ScrollItems().size(), 3u);
    // Three children, not six: the old objects have left the container as well as the list.
    EXPECT_EQ(scroller->ItemContainer()->children().size(), 3u);
    EXPECT_NEAR(scroller->ScrollItems()[2]->ItemRect()->anchoredPosition().y, 300.0f, 1e-3f);
}

// The buttons, the tween and the modifier can outlast the carousel, so it has to let go of each. A
// handler or tween left behind would call into a destroyed object.
TEST_F(UIScrollerTest, DestroyingTheCarouselReleasesButtonsTweensAndEffects) {
    withButtons = true;
    game::AnchoredPositionConfig position;
    position.curve = engine::AnimationCurve::Linear(-1.0f, -1.0f, 1.0f, 1.0f);
    TestScroller* scroller = MakeScroller(3, {&position});
    game::ScrollItemObjectModifier* modifier = scroller->Modifier();
    ASSERT_NE(modifier, nullptr);
    EXPECT_EQ(modifier->Processors().size(), 1u);
    EXPECT_EQ(next->OnClick.HandlerCount(), 1u);
    next->TriggerClick(); // a step tween is running
    ASSERT_TRUE(scroller->IsMagnetting());

    // Keep the buttons: move them out from under the carousel first.
    next->transform()->SetParent(canvas->transform());
    previous->transform()->SetParent(canvas->transform());
    engine::GameObject::Destroy(scroller->gameObject());
    Frame(40); // the tween would have run its course; nothing touches the carousel
    EXPECT_EQ(next->OnClick.HandlerCount(), 0u);
    EXPECT_EQ(previous->OnClick.HandlerCount(), 0u);
    // The modifier can still be read after the carousel is gone; the carousel's share is to empty
    // it.
    EXPECT_TRUE(modifier->Processors().empty());
    next->TriggerClick();
    Frame();
}

// Covers rest, drag, wrap and coast in one counted stretch. The subscriber raises a plain counter,
// so it adds no allocation of its own.
TEST_F(UIScrollerTest, TheFrameStepAllocatesNothing) {
    game::AnchoredPositionConfig position;
    position.curve = engine::AnimationCurve::Linear(-1.0f, -1.0f, 1.0f, 1.0f);
    game::SizeConfig size;
    size.curve = engine::AnimationCurve::Linear(-1.0f, 0.5f, 1.0f, 0.5f);
    TestScroller* scroller = MakeScroller(5, {&position, &size}, 400.0f, true, 2);
    int reports = 0;
    scroller->OnClosestItemChanged.Subscribe([&](game::BaseScrollItem*) { ++reports; });
    // Two frames first, so that one-time work and the first report are over before counting
    // starts.
    Frame(2);
    testsupport::AllocationCounter counter;
    // Tick instead of Frame keeps the other engine systems out of the count.
    scroller->Tick(); // at rest
    engine::PointerEventData down = At(0.0f, 0.0f);
    scroller->OnPointerDown(down);
    for (int i = 1; i <= 20; ++i) {
        // Each event is 12 pixels on, or 0.03 units. Twenty of them make 0.6, more than half the
        // spacing of 1, so the nearest item changes on the way.
        engine::PointerEventData moved = At(0.0f, 12.0f * static_cast<float>(i));
        scroller->OnDrag(moved); // dragging across several items, wrapping as it goes
        scroller->Tick();
    }
    engine::PointerEventData up = At(0.0f, 240.0f);
    scroller->OnPointerUp(up);
    scroller->OnEndDrag(up);
    for (int i = 0; i < 10; ++i) scroller->Tick(); // coasting
    EXPECT_EQ(counter.Count(), 0u);
    // The first report came before the counter, so more than one means that the event was also
    // raised while allocations were being counted.
    EXPECT_GT(reports, 1);
}

} // namespace selectortest
