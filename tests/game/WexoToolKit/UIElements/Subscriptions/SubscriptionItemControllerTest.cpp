/*
 * Drives a carousel built in code through simulated time and watches its current page, triggers,
 * dots and arrows. Make builds the pages and controls and runs the first frames; Tick advances
 * time in fixed steps, and Watch records when the page changes. Page changes come from the timer
 * or from a press, and both go through a short pause between hiding one page and showing the next.
 * The expected times in the tests follow from a 3 s interval and that 0.2 s pause.
 */
#include "game/WexoToolKit/UIElements/Subscriptions/SubscriptionItemController.h"

#include "game/Modules/UIModule/Scripts/Components/PageIndicator.h"
#include "game/WexoToolKit/ToolkitTestFixture.h"
#include "game/WexoToolKit/UIElements/Subscriptions/OfferPageAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiBuilder.h"

namespace game::testing {
namespace {

using SubscriptionScreenServerData::AnimatedIt1::SubscriptionItemController;

// Seconds per simulated frame: 20 ticks are 1 s. Measured times can be off by about a tick, which
// is why the time checks allow a tolerance.
constexpr float TICK = 0.05f;

// A carousel of `pages` pages with arrows and page dots, as a downloaded screen lays it out.
class SubscriptionItemControllerTest : public ToolkitTest {
protected:
    // Builds the whole carousel before any frame runs, so the controller finds its pages, dots and
    // buttons filled in when it starts. Page i, its animator and its mark share the index i in the
    // lists.
    SubscriptionItemController* Make(int pages, bool autoSwap = true) {
        engine::UiBuilder root = engine::UiBuilder::MakeCanvas("Carousel", {1080.0f, 1920.0f});
        controller = root.Add<SubscriptionItemController>();
        controller->autoSwap = autoSwap;
        for (int i = 0; i < pages; ++i) {
            animators.push_back(root.Panel("Page" + std::to_string(i)).Add<OfferPageAnimator>());
            controller->snakes.emplace_back(animators.back());
            engine::UiBuilder dot = root.Panel("Dot" + std::to_string(i));
            engine::UiBuilder mark = dot.Panel("Selected");
            // The mark starts at scale zero, so a scale of 1 later proves that the indicator was
            // told its page is selected.
            mark.object()->transform()->SetLocalScale({0.0f, 0.0f, 0.0f});
            auto* indicator = dot.Add<PageIndicator>();
            indicator->selected = mark.object();
            marks.push_back(mark.object());
            controller->pageIndicators.emplace_back(indicator);
        }
        previous = root.TextButton("Previous", "<").Get<engine::Button>();
        next = root.TextButton("Next", ">").Get<engine::Button>();
        controller->previousButton = previous;
        controller->nextButton = next;
        // The first frames let the controller start: it shows page 0 and sets the arrows, which
        // the tests expect on return.
        Tick(2);
        return controller;
    }

    void Tick(int ticks = 1) { Step(ticks, TICK); }
    // Steps `seconds` and answers the page after each change seen, with its time from now.
    std::vector<std::pair<int, double>> Watch(double seconds) {
        // Only differences between ticks are seen, and the starting page is not recorded. An empty
        // result therefore means the page never changed during the watch.
        std::vector<std::pair<int, double>> changes;
        int page = controller->CurrentIndex();
        const double started = engine::Time::unscaledTime();
        while (engine::Time::unscaledTime() - started < seconds) {
            Tick();
            if (controller->CurrentIndex() != page) {
                page = controller->CurrentIndex();
                changes.emplace_back(page, engine::Time::unscaledTime() - started);
            }
        }
        return changes;
    }
    bool Shown(engine::Button* button) const { return button->gameObject()->activeSelf(); }
    float MarkScale(int page) const { return marks[static_cast<std::size_t>(page)]->transform()->localScale().x; }

    SubscriptionItemController* controller = nullptr;
    std::vector<OfferPageAnimator*> animators;
    std::vector<engine::GameObject*> marks;
    engine::Button* previous = nullptr;
    engine::Button* next = nullptr;
};

// With three pages the automatic paging turns round at the ends instead of wrapping from the last
// page to the first.
TEST_F(SubscriptionItemControllerTest, ThreePagesSweepBackAndForthEveryInterval) {
    Make(3);
    EXPECT_EQ(animators[0]->LastTrigger(), "Show");
    std::vector<int> pages;
    std::vector<double> times;
    // Changes fall at about 3.2, 6.2, 9.2, 12.2, 15.2 and 18.2 s, so 19 s holds exactly six.
    for (const auto& [page, time] : Watch(19.0)) {
        pages.push_back(page);
        times.push_back(time);
    }
    EXPECT_EQ(pages, (std::vector<int>{1, 2, 1, 0, 1, 2}));
    ASSERT_EQ(times.size(), 6u);
    EXPECT_NEAR(times[0], 3.2, 0.15) << "the interval, then the pause between hiding and showing";
    // The pause delays each change equally, so it drops out of the gaps: 6.2 - 3.2 = 3.0.
    for (std::size_t i = 1; i < times.size(); ++i) EXPECT_NEAR(times[i] - times[i - 1], 3.0, 0.1) << i;
}

TEST_F(SubscriptionItemControllerTest, APageChangeMovesTheShowTheDotAndTheArrows) {
    // Automatic paging is off, so only the calls below can move the page.
    Make(3, false);
    struct Case {
        const char* label;
        bool forward;
        int page;
        bool previousShown;
        bool nextShown;
    };
    // The rows build on each other and their order matters: the page goes 0, 1, 2, 2, 1, 0, 0.
    // Manual paging stops at both ends, where the arrow leading further is hidden.
    const Case cases[] = {
        {"next from the first", true, 1, true, true},
        {"next to the last", true, 2, true, false},
        {"next on the last stays", true, 2, true, false},
        {"previous", false, 1, true, true},
        {"previous to the first", false, 0, false, true},
        {"previous on the first stays", false, 0, false, true},
    };
    EXPECT_FALSE(Shown(previous));
    EXPECT_TRUE(Shown(next));
    for (const Case& c : cases) {
        const int before = controller->CurrentIndex();
        if (c.forward) controller->Next();
        else controller->Previous();
        // Half a second outlasts the 0.2 s pause and the dots' scaling, so the final state is
        // compared.
        Tick(10);
        EXPECT_EQ(controller->CurrentIndex(), c.page) << c.label;
        EXPECT_EQ(Shown(previous), c.previousShown) << c.label;
        EXPECT_EQ(Shown(next), c.nextShown) << c.label;
        EXPECT_FLOAT_EQ(MarkScale(c.page), 1.0f) << c.label;
        // A call at either end leaves the page as it was, so no hide or show is expected there.
        if (before != c.page) {
            EXPECT_EQ(animators[static_cast<std::size_t>(before)]->LastTrigger(), "Hide") << c.label;
            EXPECT_EQ(animators[static_cast<std::size_t>(c.page)]->LastTrigger(), "Show") << c.label;
            EXPECT_FLOAT_EQ(MarkScale(before), 0.0f) << c.label;
        }
    }
}

// Presses twice within one page change. The second press must not queue another change, but the
// automatic paging has to count anew.
TEST_F(SubscriptionItemControllerTest, APressDuringAChangeIsIgnoredButRestartsTheTimer) {
    Make(3);
    Tick(20); // 1 s into the interval
    next->Clicked.Invoke();
    Tick();
    // One tick is 0.05 s, well inside the 0.2 s pause, so the second press lands in the middle of
    // the change.
    EXPECT_TRUE(controller->IsTransitioning());
    next->Clicked.Invoke();
    Tick(10);
    EXPECT_EQ(controller->CurrentIndex(), 1) << "the second press changed no page";
    // Ten ticks have passed since the second press, hence the 0.5 taken off below. A timer still
    // counting from the start would have changed the page after only about 1.6 s of this watch.
    const auto changes = Watch(4.0);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].first, 2);
    EXPECT_NEAR(changes[0].second, 3.2 - 0.5, 0.1) << "a full interval from the second press";
}

TEST_F(SubscriptionItemControllerTest, OnePageHasNoArrowsAndNoPaging) {
    Make(1);
    EXPECT_FALSE(Shown(previous));
    EXPECT_FALSE(Shown(next));
    EXPECT_FALSE(controller->IsAutoSwapRunning());
    controller->Next();
    controller->Previous();
    // Seven seconds would hold two automatic changes, so an empty list rules out both the timer
    // and the two calls above.
    EXPECT_TRUE(Watch(7.0).empty());
    EXPECT_EQ(animators[0]->LastTrigger(), "Show");
}

// Disabling ends the automatic paging for good, and enabling alone does not bring it back; a
// manual page change does.
TEST_F(SubscriptionItemControllerTest, DisablingStopsThePagingUntilTheNextPress) {
    Make(2);
    ASSERT_TRUE(controller->IsAutoSwapRunning());
    controller->SetEnabled(false);
    EXPECT_FALSE(controller->IsAutoSwapRunning());
    controller->SetEnabled(true);
    EXPECT_TRUE(Watch(7.0).empty()) << "enabling again does not restart the paging";
    controller->Next();
    EXPECT_TRUE(controller->IsAutoSwapRunning());
    // The changes come at about 0.2, 3.2 and 6.2 s, so the third still falls within the 7 s.
    EXPECT_EQ(Watch(7.0).size(), 3u) << "1 by the press, then 0 and 1 again automatically";
}

} // namespace
} // namespace game::testing
