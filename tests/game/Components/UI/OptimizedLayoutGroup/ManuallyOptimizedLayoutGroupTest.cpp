/*
 * Checks how a layout group switches its items on and off as a scroll view moves, and how an item
 * treats the components listed in it. The group files items in bands along the content, and a
 * scroll pass tests those near the new position against the viewport. The tests compare the items'
 * own flags with what is drawn, playing and animating. Options are set on a group before the
 * frames that start it, and scrolling has to be gradual when partitioning is on, because a pass
 * doesn't look at distant bands.
 */
#include "CullingFixture.h"

#include "engine/support/TestFolders.h"
#include "support/AllocationCounter.h"

#include "game/Components/UI/OptimizedLayoutGroup/Manual/ManuallyOptimizedLayoutGroup.h"
#include "game/Components/UI/OptimizedLayoutGroup/Manual/ManuallyOptimizedLayoutItem.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Shadow.h"

#include <algorithm>
#include <cmath>

namespace {

using game::ManuallyOptimizedLayoutGroup;
using game::ManuallyOptimizedLayoutItem;

// Every entry carries an item listing what it draws; entry 0 has a badge sub-item with an image,
// an outline, a shadow and a mask of its own.
class ManuallyOptimizedLayoutGroupTest : public culltest::CullingFixture {
protected:
    // The badge is parented to entry 0, and AutoPopulateComponents runs last, once the badge's
    // image, outline, shadow and mask exist for it to find. isSubItem is set before a group is
    // made, which keeps the badge out of the group's own list.
    void SetUp() override {
        CullingFixture::SetUp();
        for (culltest::Entry& entry : entries) items.push_back(MakeItem(entry));
        badgeRect = MakeRect("Badge", entries[0].rect);
        badgeImage = badgeRect->gameObject()->AddComponent<engine::Image>();
        badgeOutline = badgeRect->gameObject()->AddComponent<engine::Outline>();
        badgeShadow = badgeRect->gameObject()->AddComponent<engine::Shadow>();
        badgeMask = badgeRect->gameObject()->AddComponent<engine::Mask>();
        badge = badgeRect->gameObject()->AddComponent<ManuallyOptimizedLayoutItem>();
        badge->isSubItem = true;
        badge->AutoPopulateComponents();
    }

    // Lists the parts by hand instead of calling AutoPopulateComponents. Both animations go in,
    // the inactive one too, which is why hiding an item pauses two animations while showing it
    // restarts one.
    static ManuallyOptimizedLayoutItem* MakeItem(culltest::Entry& entry) {
        auto* item = entry.rect->gameObject()->AddComponent<ManuallyOptimizedLayoutItem>();
        item->images.emplace_back(entry.image);
        item->richTextComponents.emplace_back(entry.richText);
        item->textComponents.emplace_back(entry.text);
        item->rawImages.emplace_back(entry.rawImage);
        item->uiParticles.emplace_back(entry.particles);
        item->tweenAnimations.emplace_back(entry.animation);
        item->tweenAnimations.emplace_back(entry.inactiveAnimation);
        return item;
    }

    // The flag is set between adding the component and the two frames that start it, so the first
    // pass already runs in the wanted mode.
    ManuallyOptimizedLayoutGroup* MakeGroup(bool partitioning = true) {
        auto* group = view->gameObject()->AddComponent<ManuallyOptimizedLayoutGroup>();
        group->useSpatialPartitioning = partitioning;
        Step(2);
        return group;
    }

    // Scrolls there as a finger would, 50 units a frame.
    void Glide(float y) {
        // A step is at most 50 units, a quarter of a 200-unit entry, so an item leaving the view
        // is still in a tested band when it goes out and gets hidden. From 300 to 800 that takes
        // ten frames. The clamp cuts the last step to the exact remainder.
        for (float at = content->anchoredPosition().y; std::fabs(y - at) > 0.01f;) {
            at += std::clamp(y - at, -50.0f, 50.0f);
            ScrollTo(at);
        }
    }

    // Looks only at the fixture's items, in index order; the badge and items made inside a test
    // have to be checked separately.
    std::vector<int> Shown() const {
        std::vector<int> shown;
        for (int i = 0; i < static_cast<int>(items.size()); ++i) {
            if (items[static_cast<std::size_t>(i)]->IsVisible()) shown.push_back(i);
        }
        return shown;
    }

    std::vector<ManuallyOptimizedLayoutItem*> items;
    engine::RectTransform* badgeRect = nullptr;
    engine::Image* badgeImage = nullptr;
    engine::Outline* badgeOutline = nullptr;
    engine::Shadow* badgeShadow = nullptr;
    engine::Mask* badgeMask = nullptr;
    ManuallyOptimizedLayoutItem* badge = nullptr;
};

TEST_F(ManuallyOptimizedLayoutGroupTest, ItemsInTheExactViewportAreOnAndTheRestOff) {
    auto* group = MakeGroup();
    // The badge is a sub-item: it follows entry 0 and is not an item of the group.
    ASSERT_EQ(group->optimizedItems().size(), static_cast<std::size_t>(COUNT));
    ASSERT_EQ(items[0]->SubItems().size(), 1u);
    EXPECT_EQ(group->bandCount(), static_cast<std::size_t>(COUNT));
    struct Case {
        float y;
        std::vector<int> visible;
    };
    // The viewport spans screen y 100..500 exactly (no margin).
    const std::vector<Case> cases = {
        {0.0f, {0, 1}}, {100.0f, {0, 1, 2}}, {300.0f, {1, 2, 3}}, {800.0f, {4, 5}}, {700.0f, {3, 4, 5}}, {1600.0f, {8, 9}},
    };
    // Entry i covers 200i to 200i + 200 of the content, and scroll y shows y to y + 400. At 700
    // that is 700 to 1100: entry 3 (600 to 800) is partly in, 4 is whole and 5 (1000 to 1200)
    // begins. Going from 800 back to 700 covers scrolling the other way.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        Glide(c.y);
        EXPECT_EQ(Shown(), c.visible);
        EXPECT_EQ(Drawn(), c.visible);
        EXPECT_EQ(Playing(), c.visible);
        EXPECT_EQ(Animating(), c.visible);
        const bool badgeOn = c.visible.front() == 0;
        EXPECT_EQ(badge->IsVisible(), badgeOn);
        EXPECT_EQ(badgeImage->enabled(), badgeOn);
        EXPECT_EQ(badgeOutline->enabled(), badgeOn);
        EXPECT_EQ(badgeMask->enabled(), badgeOn);
    }
}

TEST_F(ManuallyOptimizedLayoutGroupTest, AJumpOfSeveralBandsTestsOnlyTheBandsAroundTheNewPosition) {
    struct Case {
        bool partitioning;
        std::vector<int> after;
    };
    const Case cases[] = {
        {true, {0, 1, 7, 8}}, // items 0 and 1 lie in bands that are not looked at: they keep their state
        {false, {7, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.partitioning);
        content->SetAnchoredPosition({});
        auto* group = MakeGroup(c.partitioning);
        ASSERT_EQ(Shown(), (std::vector<int>{0, 1}));
        // One jump, not a Glide: the view becomes 1400 to 1800, which holds items 7 and 8. With
        // partitioning the bands of items 0 and 1 are skipped, so nothing hides them.
        ScrollTo(1400.0f);
        EXPECT_EQ(Shown(), c.after);
        EXPECT_EQ(group->lastTestedCount(), c.partitioning ? 4 : COUNT); // bands 6..10 hold items 6..9
        Drop(group);
        // Dropping the group leaves items as it last set them, so they are shown again before the
        // next case.
        for (ManuallyOptimizedLayoutItem* item : items) item->ForceRestoreToVisible();
    }
}

TEST_F(ManuallyOptimizedLayoutGroupTest, TheFirstPassAtStartShowsTheItemsInView) {
    // Started on the very first frames: the viewport rectangle was never cached before.
    MakeGroup();
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1}));
    EXPECT_EQ(Drawn(), (std::vector<int>{0, 1}));
}

TEST_F(ManuallyOptimizedLayoutGroupTest, SwitchingOffStopsEveryParticleAndPausesEveryAnimation) {
    culltest::Entry& entry = entries[3];
    ManuallyOptimizedLayoutItem* item = items[3];
    item->debugMode = true;
    entry.particles->Emit(5);
    testsupport::LogCapture log(engine::LogLevel::Info);
    item->OnExitedViewport();
    EXPECT_TRUE(entry.particles->isStopped());
    EXPECT_EQ(entry.particles->particleCount(), 0);
    EXPECT_FALSE(entry.animation->IsPlaying());
    EXPECT_FALSE(entry.image->enabled());
    EXPECT_TRUE(log.Has({"ManuallyOptimizedLayoutItem: Entry3 exited viewport"}));
    EXPECT_TRUE(log.Has({"Entry3", "1", "2"})); // one system stopped, both animations paused
    item->OnExitedViewport(); // already hidden: nothing again
    // Playing the particles by hand while the item is hidden exposes a repeated exit: had the next
    // call done its work again, the system would be stopped.
    entry.particles->Play();
    item->OnExitedViewport();
    EXPECT_TRUE(entry.particles->isPlaying());
    item->OnEnteredViewport();
    EXPECT_TRUE(entry.animation->IsPlaying());
    EXPECT_FALSE(entry.inactiveAnimation->IsPlaying());
}

TEST_F(ManuallyOptimizedLayoutGroupTest, UnmanagedEffectsAndMasksStayOffUntilAForcedRestore) {
    engine::GameObject* object = nullptr;
    ManuallyOptimizedLayoutItem* item = nullptr;
    engine::Outline* outline = nullptr;
    engine::Shadow* shadow = nullptr;
    engine::Mask* mask = nullptr;
    {
        // The item wakes when this scope closes, and waking switches the listed effects off, so
        // the lists and flags must be complete by then. With both flags off, later exits and
        // entries leave the effects alone.
        engine::World::ConstructionScope scope; // fields set before the item wakes
        object = MakeRect("Card", canvas->rectTransform())->gameObject();
        outline = object->AddComponent<engine::Outline>();
        shadow = object->AddComponent<engine::Shadow>();
        mask = object->AddComponent<engine::Mask>();
        item = object->AddComponent<ManuallyOptimizedLayoutItem>();
        item->optimizeUIEffects = false;
        item->optimizeMasks = false;
        item->outlines.emplace_back(outline);
        item->shadows.emplace_back(shadow);
        item->masks.emplace_back(mask);
    }
    EXPECT_FALSE(outline->enabled());
    EXPECT_FALSE(shadow->enabled());
    EXPECT_FALSE(mask->enabled());
    item->OnExitedViewport();
    item->OnEnteredViewport();
    EXPECT_FALSE(outline->enabled());
    EXPECT_FALSE(shadow->enabled());
    EXPECT_FALSE(mask->enabled());
    item->ForceRestoreToVisible();
    EXPECT_TRUE(outline->enabled());
    EXPECT_TRUE(shadow->enabled());
    EXPECT_TRUE(mask->enabled());
}

TEST_F(ManuallyOptimizedLayoutGroupTest, AutoPopulateFindsEachKindOnceAndLogsTheCounts) {
    testsupport::LogCapture log(engine::LogLevel::Info);
    badgeRect->gameObject()->SetActive(false); // inactive parts are collected too
    // MakeItem has already filled these lists, so a size of one shows that populating again adds
    // no duplicates. The second image, the outline, the shadow and the mask come from the badge.
    items[0]->AutoPopulateComponents();
    EXPECT_EQ(items[0]->images.size(), 2u);
    EXPECT_EQ(items[0]->richTextComponents.size(), 1u);
    EXPECT_EQ(items[0]->textComponents.size(), 1u);
    EXPECT_EQ(items[0]->rawImages.size(), 1u);
    EXPECT_EQ(items[0]->outlines.size(), 1u);
    EXPECT_EQ(items[0]->shadows.size(), 1u); // the outline is not counted as a shadow
    EXPECT_EQ(items[0]->masks.size(), 1u);
    EXPECT_EQ(items[0]->uiParticles.size(), 1u);
    EXPECT_EQ(items[0]->tweenAnimations.size(), 2u);
    EXPECT_TRUE(log.Has({"[ManuallyOptimizedLayoutItem]", "Entry0", "2 images", "1 shadows", "2 tween animations"}));
    items[0]->AutoPopulateSubItems();
    ASSERT_EQ(items[0]->SubItems().size(), 1u);
    EXPECT_EQ(items[0]->SubItems()[0].Get(), badge);
}

TEST_F(ManuallyOptimizedLayoutGroupTest, AChangedChildCountRebuildsTheListHiddenThenShowsWhatIsInView) {
    auto* group = MakeGroup();
    group->debugMode = true;
    testsupport::LogCapture log(engine::LogLevel::Info);
    // Index 10 puts the new entry at 2000 to 2200, far below the view of 0 to 400, so it has to
    // come out hidden.
    culltest::Entry extra = MakeEntry(COUNT);
    MakeItem(extra);
    Run(0.52f);
    EXPECT_EQ(group->optimizedItems().size(), static_cast<std::size_t>(COUNT + 1));
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1}));
    EXPECT_FALSE(extra.image->enabled());
    EXPECT_TRUE(log.Has({"ManuallyOptimizedLayoutGroup: Child count changed from 10 to 11. Refreshing items list..."}));
    EXPECT_TRUE(log.Has({"ManuallyOptimizedLayoutGroup: Registered 11 ManuallyOptimizedLayoutItem components (Total children: 11)"}));
    EXPECT_TRUE(log.Has({"ManuallyOptimizedLayoutGroup: Built spatial grid with 11 cells"}));
}

// An item nested in a plain row (no item of its own) is filed by where the row puts it in the
// content: scrolled into view it shows, scrolled out it hides.
TEST_F(ManuallyOptimizedLayoutGroupTest, ANestedItemIsBandedByItsPlaceInTheContent) {
    content->SetSizeDelta({400.0f, 200.0f * (COUNT + 1)});
    engine::RectTransform* row = MakeRect("Row", content);
    row->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    row->SetPivot({0.0f, 1.0f});
    row->SetSizeDelta({400.0f, 200.0f});
    // The row fills the eleventh slot, 2000 to 2200, and the item sits at the row's origin. Filed
    // by its position in the row it would land in band 0; measured in the content it belongs to
    // band 10.
    row->SetAnchoredPosition({0.0f, -200.0f * COUNT});
    culltest::Entry nested = MakeEntry(COUNT);
    nested.rect->SetParent(row, false);
    nested.rect->SetAnchoredPosition({});
    ManuallyOptimizedLayoutItem* item = MakeItem(nested);
    MakeGroup();
    ASSERT_EQ(item->spatialGridKey, COUNT);
    struct Case {
        float y;
        bool shown;
    };
    for (const Case& c : {Case{0.0f, false}, Case{1800.0f, true}, Case{600.0f, false}, Case{1900.0f, true}}) {
        SCOPED_TRACE(c.y);
        Glide(c.y);
        EXPECT_EQ(item->IsVisible(), c.shown);
        EXPECT_EQ(nested.image->enabled(), c.shown);
    }
}

TEST_F(ManuallyOptimizedLayoutGroupTest, ScrollPassesAllocateNothing) {
    MakeGroup();
    ScrollTo(10.0f);
    testsupport::AllocationCounter counter;
    // Offsets run from 10 to 155, so the view moves from 10..410 to 155..555. Items 0 to 2 overlap
    // it throughout. The scroll before the counter keeps one-time allocations out of the count.
    for (int i = 0; i < 30; ++i) ScrollTo(10.0f + static_cast<float>(i) * 5.0f); // items keep their state
    EXPECT_EQ(counter.Count(), 0u);
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2}));
}

} // namespace
