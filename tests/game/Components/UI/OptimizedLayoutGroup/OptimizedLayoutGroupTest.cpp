/*
 * Checks a layout group that switches the graphics, particles and animations of its entries by
 * whether they overlap a viewport widened by a margin. A pass runs when the scroll view reports a
 * move or when a time interval has gone by; it tests a limited number of entries, and the next
 * pass continues from there. The tests let a group build its list in its first frames, then scroll
 * or wait and read the entries' components. Where a test makes several groups on the same view, it
 * drops one before adding the next.
 */
#include "CullingFixture.h"

#include "engine/support/TestFolders.h"
#include "support/AllocationCounter.h"

#include "game/Components/UI/OptimizedLayoutGroup/Auto/OptimizedLayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace {

using game::OptimizedLayoutGroup;

class OptimizedLayoutGroupTest : public culltest::CullingFixture {
protected:
    OptimizedLayoutGroup* MakeGroup() {
        auto* group = view->gameObject()->AddComponent<OptimizedLayoutGroup>();
        Step(2); // started: the entry list is built and tested
        return group;
    }
};

TEST_F(OptimizedLayoutGroupTest, EntriesOutsideTheWidenedViewportAreSwitchedOffAsTheListScrolls) {
    auto* group = MakeGroup();
    ASSERT_EQ(group->optimizedChildren().size(), static_cast<std::size_t>(COUNT));
    struct Case {
        float y;
        std::vector<int> visible;
    };
    // The viewport spans screen y 100..500, widened by 100 to 0..600.
    const std::vector<Case> cases = {
        {0.0f, {0, 1, 2}},
        {100.0f, {0, 1, 2}},  // entry 3's top touches the widened bottom edge: hidden
        {300.0f, {1, 2, 3}},  // entry 0's bottom touches the widened top edge: hidden
        {800.0f, {3, 4, 5, 6}},
        {1600.0f, {7, 8, 9}},
        {-50.0f, {0, 1, 2}},
        {0.0f, {0, 1, 2}},
    };
    // Entry i covers 200i to 200i + 200, and scroll y gives a widened view from y - 100 to y +
    // 500. At 800 that is 700 to 1300, which takes in entry 3 (600 to 800) and entry 6 (1200 to
    // 1400).
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        ScrollTo(c.y);
        EXPECT_EQ(Drawn(), c.visible);
        EXPECT_EQ(Playing(), c.visible);
        EXPECT_EQ(Animating(), c.visible);
        for (int i = 0; i < COUNT; ++i) {
            const bool expected = std::find(c.visible.begin(), c.visible.end(), i) != c.visible.end();
            EXPECT_EQ(group->optimizedChildren()[static_cast<std::size_t>(i)].isVisible, expected) << i;
        }
    }
}

TEST_F(OptimizedLayoutGroupTest, HiddenParticlesAreClearedAndOnlyStoppedOnesReplayWhenBack) {
    MakeGroup();
    engine::UiParticleSystem* sparkles = entries[1].particles;
    // Live particles are needed first, or the zero count after hiding would prove nothing.
    sparkles->Emit(10);
    ASSERT_GT(sparkles->particleCount(), 0);
    ScrollTo(800.0f);
    EXPECT_TRUE(sparkles->isStopped());
    EXPECT_EQ(sparkles->particleCount(), 0);
    // A system the game paused itself while hidden is played again too; one still playing is left alone.
    sparkles->Play();
    sparkles->Pause();
    entries[2].particles->Play();
    ScrollTo(0.0f);
    EXPECT_TRUE(sparkles->isPlaying());
    EXPECT_FALSE(sparkles->isPaused());
    EXPECT_TRUE(entries[2].particles->isPlaying());
}

TEST_F(OptimizedLayoutGroupTest, APassTestsAtMostMaxChecksEntriesAndResumesWhereTheLastStopped) {
    struct Case {
        int entryCount;
        int maxChecks;
        std::vector<int> indexAfterPasses;
    };
    const std::vector<Case> cases = {
        {3, 20, {0, 0, 0}},
        {10, 4, {4, 8, 2}},
        {10, 10, {0, 0, 0}},
        {5, 0, {1, 2, 3}}, // a pass tests at least one entry
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.entryCount << " entries, " << c.maxChecks << " checks");
        // Inactive children aren't registered, so switching off the tail gives a list of the
        // wanted length.
        for (int i = c.entryCount; i < COUNT; ++i) entries[static_cast<std::size_t>(i)].rect->gameObject()->SetActive(false);
        auto* group = view->gameObject()->AddComponent<OptimizedLayoutGroup>();
        group->maxChecksPerFrame = c.maxChecks;
        group->updateInterval = 1000.0f; // scroll passes only
        Step(2);
        ASSERT_EQ(group->optimizedChildren().size(), static_cast<std::size_t>(c.entryCount));
        // The first frames may already have moved the index, so progress is measured from here.
        // Adding the entry count before the modulo keeps the difference from going negative: with
        // 10 entries, start 8 and index 2 give (2 - 8 + 10) % 10 = 4.
        const int start = group->currentCheckIndex();
        std::vector<int> seen;
        for (std::size_t pass = 0; pass < c.indexAfterPasses.size(); ++pass) {
            // A move of one unit triggers one scroll pass. With 10 entries and 4 checks the index
            // goes 4, 8, then 12 wrapped to 2; a list shorter than the limit is tested once around
            // and ends where it began.
            ScrollTo(content->anchoredPosition().y + 1.0f);
            seen.push_back((group->currentCheckIndex() - start + c.entryCount) % c.entryCount);
        }
        EXPECT_EQ(seen, c.indexAfterPasses);
        Drop(group);
        for (const auto& e : entries) e.rect->gameObject()->SetActive(true);
        content->SetAnchoredPosition({});
    }
}

TEST_F(OptimizedLayoutGroupTest, ALongListCatchesUpOverSeveralBoundedPasses) {
    auto* group = view->gameObject()->AddComponent<OptimizedLayoutGroup>();
    group->maxChecksPerFrame = 4;
    group->updateInterval = 1000.0f;
    Step(3);
    // One pass of four checks can't bring ten entries up to date after this jump. The three
    // scrolls below add twelve more checks, enough to go round the list, and their half-unit moves
    // are too small to change which entries belong in view.
    content->SetAnchoredPosition({0.0f, 1600.0f});
    Step();
    const std::vector<int> partly = Drawn();
    EXPECT_NE(partly, (std::vector<int>{7, 8, 9}));
    for (int i = 0; i < 3; ++i) ScrollTo(1600.0f + static_cast<float>(i + 1) * 0.5f);
    EXPECT_EQ(Drawn(), (std::vector<int>{7, 8, 9}));
}

TEST_F(OptimizedLayoutGroupTest, TimedPassesRunEveryIntervalWithoutScrolling) {
    auto* group = MakeGroup();
    // The limit covers the whole list, so a single timed pass can update all the entries.
    group->maxChecksPerFrame = COUNT;
    // Move the content without the scroll view noticing: its value-changed event stays silent.
    scroll->SetEnabled(false);
    content->SetAnchoredPosition({0.0f, 800.0f});
    Run(0.12f);
    EXPECT_EQ(Drawn(), (std::vector<int>{3, 4, 5, 6}));
}

TEST_F(OptimizedLayoutGroupTest, ANewChildIsNoticedWithinHalfASecondAndTestedAtOnce) {
    auto* group = MakeGroup();
    group->debugMode = true;
    testsupport::LogCapture log(engine::LogLevel::Info);
    entries.push_back(MakeEntry(COUNT)); // far below the viewport
    Run(0.52f);
    EXPECT_EQ(group->optimizedChildren().size(), static_cast<std::size_t>(COUNT + 1));
    EXPECT_FALSE(entries.back().image->enabled());
    EXPECT_TRUE(log.Has({"OptimizedLayoutGroup: Child count changed from 10 to 11. Refreshing children list..."}));
    EXPECT_TRUE(log.Has({"OptimizedLayoutGroup: Registered 11 children for optimization (Total children: 11)"}));
    EXPECT_TRUE(log.Has({"OptimizedLayoutGroup: Entry10 visibility changed to False"}));
    group->CheckChildCountNow();
    EXPECT_TRUE(log.Has({"OptimizedLayoutGroup: Manual check - Child count unchanged (11)"}));
}

TEST_F(OptimizedLayoutGroupTest, SwitchingAnOptimisationOffRestoresEveryEntryIncludingHiddenOnes) {
    struct Case {
        void (*switchOff)(OptimizedLayoutGroup&);
    };
    // Each case turns off one kind of optimisation, yet graphics, particles and animations all
    // have to come back. The results are read straight after the call, before another frame can
    // run a pass.
    const Case cases[] = {
        {[](OptimizedLayoutGroup& g) { g.SetUIComponentsOptimizationEnabled(false); }},
        {[](OptimizedLayoutGroup& g) { g.SetParticleOptimizationEnabled(false); }},
        {[](OptimizedLayoutGroup& g) { g.SetTweenOptimizationEnabled(false); }},
        {[](OptimizedLayoutGroup& g) { g.SetOptimizationEnabled(true, true, false); }},
    };
    const std::vector<int> all = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    for (const Case& c : cases) {
        auto* group = MakeGroup();
        group->ForceUpdateAll();
        ASSERT_EQ(Drawn(), (std::vector<int>{0, 1, 2}));
        c.switchOff(*group);
        EXPECT_EQ(Drawn(), all);
        EXPECT_EQ(Playing(), all);
        EXPECT_EQ(Animating(), all);
        Drop(group);
    }
}

TEST_F(OptimizedLayoutGroupTest, WithoutAScrollViewOrContentItWarnsAndSwitchesItselfOff) {
    testsupport::LogCapture log;
    auto* lonely = Make<OptimizedLayoutGroup>("Lonely", canvas->rectTransform());
    auto* empty = view->gameObject()->AddComponent<OptimizedLayoutGroup>();
    scroll->SetContent(nullptr);
    // The scroll view and the group each hold a content reference, so both are cleared before the
    // group starts.
    empty->content = {};
    Step(2);
    EXPECT_FALSE(lonely->enabled());
    EXPECT_TRUE(log.Has({"OptimizedLayoutGroup on Lonely: ScrollRect reference is missing!"}));
    EXPECT_FALSE(empty->enabled());
    EXPECT_TRUE(log.Has({"OptimizedLayoutGroup on View: Content reference is missing!"}));
}

TEST_F(OptimizedLayoutGroupTest, DestroyedEntriesAreSkipped) {
    auto* group = MakeGroup();
    Drop(entries[1].rect->gameObject());
    Drop(entries[4].particles);
    // Keeps a changed child count from rebuilding the list, so the passes meet the destroyed
    // entry. Entry 4 has lost just its particles, and its image still has to come on.
    group->autoRefreshOnChildCountChange = false;
    ScrollTo(800.0f);
    group->ForceUpdateAll();
    EXPECT_TRUE(entries[4].image->enabled());
    EXPECT_FALSE(entries[2].image->enabled());
}

TEST_F(OptimizedLayoutGroupTest, ScrollingAndTimedPassesAllocateNothing) {
    // Switching a graphic or a particle system costs the engine's canvas and particle lists their
    // own work; the passes themselves, over entries that keep their state, allocate nothing.
    MakeGroup();
    ScrollTo(10.0f);
    testsupport::AllocationCounter counter;
    // Offsets run from 10 to 97. At 97 the widened view ends at 597, just short of entry 3 at 600,
    // so entries 0 to 2 stay on and nothing changes state.
    for (int i = 0; i < 30; ++i) ScrollTo(10.0f + static_cast<float>(i) * 3.0f);
    EXPECT_EQ(counter.Count(), 0u);
    EXPECT_EQ(Drawn(), (std::vector<int>{0, 1, 2}));
}

} // namespace
