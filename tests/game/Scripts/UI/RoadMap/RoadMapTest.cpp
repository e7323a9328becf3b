/*
 * Checks how the road map turns a location's entries, the best result and the claimed index into
 * markers, dots and a list of claimable rewards. The two variables are set first and the map is
 * then initialised, or rebuilt with RecreateItems. Entries up to the claimed index are received,
 * reached ones past it are achievable, and the rest wait. Opening the popup runs as a routine on
 * another object and hands over the map's list by sharing, so the tests also cover what happens
 * when the popup changes that list.
 */
#include "RoadMapFixture.h"

#include "game/Components/UI/UiSprites.h"
#include "game/Scripts/UI/RoadMap/ChestRoadMapItem.h"
#include "game/Scripts/UI/RoadMap/RoadMap.h"
#include "game/Scripts/UI/RoadMap/RoadMapSetup.h"
#include "game/Scripts/UI/RoadMap/RoadmapRewardingPopupEvent.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/signals/Variable.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TweenAnimationComponent.h"
#include "engine/ui/UiBuilder.h"

#include <optional>

using namespace game;
using roadmaptest::TestLocation;

namespace {

// A road map with the game's templates, texts and claim button, over a progression and a best
// result of its own; the routine host stands for the lobby.
class RoadMapTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        {
            // The map is added before its fields are filled, so the scope stays open until all of
            // its references are set.
            engine::World::ConstructionScope scope;
            engine::UiBuilder root = engine::UiBuilder::MakeCanvas("Lobby", {1280.0f, 720.0f});
            engine::UiBuilder strip = root.Child("RoadMap").At(engine::TextAnchor::MiddleCenter, 0.0f, 40.0f).Size(1000.0f, 300.0f);
            roadMap = strip.Add<RoadMap>();
            roadMap->locationRewardsProgressionVariable = &progression;
            roadMap->openRoadmapRewardingPopupEvent = &openEvent;
            roadMap->bestResultVariable = &best;
            roadMap->roadMapContainer = strip.Child("Markers").rect();
            roadMap->locationNameText = strip.Label("Name", "").Get<engine::Text>();
            roadMap->bestResultText = strip.Label("Best", "").Get<engine::Text>();
            roadMap->claimButton = strip.ButtonNode("Claim").Get<engine::Button>();
            roadMap->chestItemTemplate = RoadMapSetup::CHEST_PREFAB;
            roadMap->bossItemTemplate = RoadMapSetup::BOSS_PREFAB;
            roadMap->dotTemplate = RoadMapSetup::DOT_PREFAB;
            host = root.Add<engine::CanvasGroup>();
        }
        Step();
        // Keeps the parameter of the latest request, so an empty value means that the popup was
        // not asked for.
        openEvent.Subscribe([this](RoadmapRewardingPopupParam param) { opened = param; });
    }

    // Best result, claimed index, then the road map shows the location as the lobby's first one.
    void Show(TestLocation& location, int bestResult, int claimed) {
        // Both variables have to be set before Initialize, which builds the markers from them. The
        // progression counts locations from 0 and Initialize from 1, so both calls mean the same
        // location.
        best.SetValue(bestResult);
        progression.SetProgressionIndex(0, claimed);
        roadMap->Initialize(&location.location, 1);
    }

    // A missing marker, as for an entry without rewards, is reported as false and keeps its place
    // in the result.
    std::vector<bool> Claimed(const std::vector<engine::Ref<RoadMapItem>>& items) const {
        std::vector<bool> states;
        for (const auto& item : items) states.push_back(item.Get() && item->IsReceived());
        return states;
    }
    std::vector<bool> Achievable() const {
        std::vector<bool> states;
        for (const auto& item : roadMap->currentItems()) states.push_back(item.Get() && item->IsAchievable());
        return states;
    }

    LocationRewardsProgressionVariable progression;
    RoadmapRewardingPopupEvent openEvent;
    engine::IntVariable best;
    RoadMap* roadMap = nullptr;
    engine::CanvasGroup* host = nullptr;
    std::optional<RoadmapRewardingPopupParam> opened;
};

// Claimed index 2 covers the entries at 10, 20 and 30. Best result 55 also reaches 40 and 50,
// which become achievable, but not 60.
TEST_F(RoadMapTest, ReachedEntriesPastTheClaimedIndexAreAchievableAndTheRestKeepTheirLook) {
    TestLocation location({{10, 50}, {20, 50}, {30, 50}, {40, 50}, {50, 50}, {60, 100}});
    Show(location, 55, 2);
    ASSERT_EQ(roadMap->currentItems().size(), 6u);
    EXPECT_EQ(Claimed(roadMap->currentItems()), (std::vector<bool>{true, true, true, false, false, false}));
    // Six entries have five dots between them, and dots 0 to 2 are claimed together with the
    // entries of the same index.
    EXPECT_EQ(Claimed(roadMap->currentDots()), (std::vector<bool>{true, true, true, false, false}));
    EXPECT_EQ(Achievable(), (std::vector<bool>{false, false, false, true, true, false}));
    EXPECT_EQ(roadMap->achievableRewards(), (LocationRewardList{location.At(3), location.At(4)}));
    EXPECT_TRUE(roadMap->CanOpen());
    EXPECT_TRUE(roadMap->claimButton->interactable());
    // The look follows the state: received markers are faded and show their received icon.
    RoadMapItem* claimed = roadMap->currentItems()[0].Get();
    RoadMapItem* waiting = roadMap->currentItems()[5].Get();
    EXPECT_FLOAT_EQ(claimed->canvasGroup->alpha(), 0.5f);
    EXPECT_EQ(claimed->IconImage()->sprite(), UiSprites::Find("Check"));
    EXPECT_FLOAT_EQ(waiting->canvasGroup->alpha(), 1.0f);
    EXPECT_EQ(waiting->IconImage()->sprite(), UiSprites::Find("Star"));
}

TEST_F(RoadMapTest, NothingReachedNothingClaimedChangesNoMarkerAndTheClaimButtonIsOff) {
    TestLocation location({{10, 50}, {20, 50}, {30, 100}});
    Show(location, 9, -1);
    EXPECT_EQ(Claimed(roadMap->currentItems()), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(Achievable(), (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(roadMap->CanOpen());
    EXPECT_FALSE(roadMap->claimButton->interactable());
}

// All three levels are reached at 30, but index 2 covers all three, so nothing is left to claim.
TEST_F(RoadMapTest, AReachedEntryAtOrBelowTheClaimedIndexIsNeverOfferedAgain) {
    TestLocation location({{10, 50}, {20, 50}, {30, 100}});
    Show(location, 30, 2);
    EXPECT_EQ(Claimed(roadMap->currentItems()), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(Achievable(), (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(roadMap->CanOpen());
}

TEST_F(RoadMapTest, MarkersFollowTheTemplatesAndTheRewards) {
    struct Case {
        std::vector<TestLocation::Entry> entries;
        bool bossTemplate;
        // Per entry: 'c' a chest, 'b' the boss marker, '-' no marker.
        std::string markers;
        std::size_t dots;
    };
    // The last entry uses the boss template when there is one, even if it pays nothing; the others
    // need a reward to get a marker. Without a boss template the last entry follows the same rule
    // as the rest. Dots depend on the number of entries alone: three entries give two, one gives
    // none.
    const Case cases[] = {
        {{{300, 500}}, true, "b", 0},
        {{{10, 50}, {20, 0}, {30, 100}}, true, "c-b", 2},
        {{{10, 50}, {20, 0}, {30, 100}}, false, "c-c", 2},
        {{{10, 50}, {20, 50}, {30, 0}}, false, "cc-", 2},
        {{{10, 0}, {20, 0}, {30, 0}}, true, "--b", 2},
    };
    for (const Case& c : cases) {
        TestLocation location(c.entries);
        roadMap->bossItemTemplate = c.bossTemplate ? RoadMapSetup::BOSS_PREFAB : "";
        Show(location, 0, -1);
        std::string markers;
        for (const auto& item : roadMap->currentItems()) {
            markers += !item.Get() ? '-' : item->gameObject()->name() == "Boss" ? 'b' : 'c';
        }
        EXPECT_EQ(markers, c.markers);
        EXPECT_EQ(roadMap->currentDots().size(), c.dots) << c.markers;
    }
}

// Levels 20 and 30 lie past claimed index 0 and within 35, so both are on the list, though the
// entry at 20 pays nothing.
TEST_F(RoadMapTest, AnEntryWithoutRewardsHasNoMarkerButIsStillAchievable) {
    TestLocation location({{10, 50}, {20, 0}, {30, 50}, {40, 100}});
    Show(location, 35, 0);
    EXPECT_EQ(roadMap->currentItems()[1].Get(), nullptr);
    EXPECT_EQ(roadMap->currentDots().size(), 3u);
    EXPECT_EQ(roadMap->achievableRewards(), (LocationRewardList{location.At(1), location.At(2)}));
}

TEST_F(RoadMapTest, TheTextsShowTheLocationNumberNameAndBestResultAndChestsTheirLevel) {
    TestLocation location({{120, 50}, {300, 100}}, "Dunes");
    best.SetValue(150);
    // Initialize is given 2, so the text starts with 2 while locationIndex is 1, and the
    // progression list grows to two entries of -1, nothing claimed.
    roadMap->Initialize(&location.location, 2);
    EXPECT_EQ(roadMap->locationNameText->text(), "2. Dunes");
    EXPECT_EQ(roadMap->bestResultText->text(), "BEST RESULT : LVL 150");
    EXPECT_EQ(roadMap->locationIndex(), 1);
    EXPECT_EQ(roadMap->currentItems()[0]->levelText->text(), "LVL 120");
    EXPECT_EQ(progression.Value()->progression, (std::vector<int>{-1, -1})) << "the list grows up to the location shown";
}

TEST_F(RoadMapTest, MissingReferencesWarnAndLeaveTheRoadEmpty) {
    TestLocation location({{10, 50}});
    best.SetValue(20);
    // The first pass lacks the location and the second the container. Level 10 would be reached
    // with 20, so the closed state comes from the missing reference alone.
    for (int missing = 0; missing < 2; ++missing) {
        testsupport::LogCapture warnings;
        if (missing == 1) roadMap->roadMapContainer = nullptr;
        roadMap->Initialize(missing == 0 ? nullptr : &location.location, 1);
        EXPECT_TRUE(warnings.Has({"Cannot create road map items, some references are null"}));
        EXPECT_TRUE(roadMap->currentItems().empty());
        EXPECT_FALSE(roadMap->CanOpen());
        EXPECT_FALSE(roadMap->claimButton->interactable());
    }
}

TEST_F(RoadMapTest, RebuildingDestroysTheOldMarkers) {
    TestLocation location({{10, 50}, {20, 50}, {30, 100}});
    Show(location, 0, -1);
    const std::vector<engine::Ref<RoadMapItem>> before = roadMap->currentItems();
    const std::vector<engine::Ref<RoadMapItem>> dots = roadMap->currentDots();
    roadMap->RecreateItems();
    Step();
    for (const auto& item : before) EXPECT_FALSE(item.IsAlive());
    for (const auto& dot : dots) EXPECT_FALSE(dot.IsAlive());
    EXPECT_EQ(roadMap->currentItems().size(), 3u);
    // Three markers and two dots make 5; old ones left under the container would make it 10.
    EXPECT_EQ(roadMap->roadMapContainer->childCount(), 5u);
}

TEST_F(RoadMapTest, TheClaimButtonTellsTheLobby) {
    int clicks = 0;
    roadMap->OnClaimButtonClicked.Subscribe([&clicks] { ++clicks; });
    engine::BaseEventData data;
    roadMap->claimButton->OnSubmit(data);
    EXPECT_EQ(clicks, 1);
}

TEST_F(RoadMapTest, OpeningFadesTheStripOutThenHandsItsOwnListToThePopupAndResetBringsItBack) {
    TestLocation location({{10, 50}, {20, 50}, {30, 100}});
    Show(location, 25, -1);
    auto* rect = static_cast<engine::RectTransform*>(roadMap->transform());
    auto* group = roadMap->gameObject()->GetComponent<engine::CanvasGroup>();
    host->StartRoutine(roadMap->OpenRewardingPopup());
    // 0.3 s after the animation started the popup is asked for, while the strip is still fading.
    Step(static_cast<int>(0.28f / FRAME));
    EXPECT_FALSE(opened.has_value());
    // 0.28 s is just short of the 0.3 s mark; 0.04 s more makes 0.32, with one frame added because
    // the cast rounds down.
    Step(static_cast<int>(0.04f / FRAME) + 1);
    ASSERT_TRUE(opened.has_value());
    EXPECT_EQ(opened->rewards.get(), &roadMap->achievableRewards()) << "shared, not copied";
    EXPECT_EQ(*opened->rewards, (LocationRewardList{location.At(0), location.At(1)}));
    // Another 0.35 s takes the strip past its fade to alpha 0 and from height 40 down to 0; Reset
    // must restore both.
    Step(static_cast<int>(0.35f / FRAME));
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 0.0f);
    roadMap->Reset();
    Step();
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 40.0f);

    // With nothing to claim the routine ends at once.
    opened.reset();
    // Best result 5 is below the first level of 10, so the list is empty and no fade may begin.
    Show(location, 5, -1);
    host->StartRoutine(roadMap->OpenRewardingPopup());
    Step(60);
    EXPECT_FALSE(opened.has_value());
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
}

// The map has to build a fresh list on a rebuild. Reusing the shared one would let the popup's
// clear, which comes later, wipe the rewards just found.
TEST_F(RoadMapTest, ThePopupEmptyingTheListItWasHandedLeavesTheRebuiltRoadAlone) {
    TestLocation location({{10, 50}, {20, 50}, {30, 100}});
    Show(location, 15, -1);
    host->StartRoutine(roadMap->OpenRewardingPopup());
    ASSERT_TRUE(StepUntil([this] { return opened.has_value(); }, 60));
    // The lobby rebuilds the road while the popup fades out; the popup then empties its list.
    best.SetValue(25);
    // 25 now reaches level 20 as well, so the new list holds two entries where the popup's list
    // had one.
    roadMap->RecreateItems();
    opened->rewards->clear();
    EXPECT_EQ(roadMap->achievableRewards(), (LocationRewardList{location.At(0), location.At(1)}));
    EXPECT_TRUE(roadMap->CanOpen());
}

TEST_F(RoadMapTest, AChestIdlesWhileAchievableAndTurnsClaimedAfterItsOpening) {
    TestLocation location({{10, 50}, {20, 100}});
    Show(location, 15, -1);
    auto* chest = dynamic_cast<ChestRoadMapItem*>(roadMap->currentItems()[0].Get());
    ASSERT_NE(chest, nullptr);
    ASSERT_NE(chest->tweenAnimation.Get(), nullptr);
    Step();
    EXPECT_TRUE(chest->tweenAnimation->IsPlaying()) << "the idle animation";
    bool completed = false;
    chest->PlayClaimAnimation([&completed] { completed = true; });
    // Checked about 0.05 s before the end of the opening and again about 0.05 s after it, so the
    // claimed state and the callback are seen to wait for the animation.
    Step(static_cast<int>((chest->openAnimationDuration - 0.05f) / FRAME));
    EXPECT_FALSE(completed);
    EXPECT_FALSE(chest->IsReceived());
    Step(static_cast<int>(0.1f / FRAME));
    EXPECT_TRUE(completed);
    EXPECT_TRUE(chest->IsReceived());
    // The base marker does nothing and never completes.
    auto* dot = roadMap->currentDots()[0].Get();
    completed = false;
    // The callback is never called here, so a caller that waits for completion must not rely on a
    // plain marker such as a dot.
    dot->PlayClaimAnimation([&completed] { completed = true; });
    Step(60);
    EXPECT_FALSE(completed);
}

} // namespace
