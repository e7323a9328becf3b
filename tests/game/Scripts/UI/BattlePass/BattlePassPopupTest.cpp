/*
 * Drives the battle-pass popup through its public events and clicks, and checks its rows, bar,
 * cover, claims, focus and tutorial. A test sets the points first, raises the open event, waits
 * until the popup takes input, and closes it before the next case. The fixture replaces the pass
 * thresholds with ten even tiers, so the expected numbers are easy to work out: points divided by
 * ten give the reached tiers. Tests that are not about the tutorial mark it as finished in the
 * stored settings before they open the popup.
 */
#include "BattlePassScreensFixture.h"

#include "game/Components/BattlePass/PassTrackConfig.h"
#include "game/Components/BattlePass/RewardConfig.h"
#include "game/Components/Rewards/SkinRewardData.h"
#include "game/Scripts/Configs/SnakeSkinConfig.h"
#include "game/Components/BattlePass/TierRewardsConfig.h"
#include "game/Scripts/UI/BattlePass/BattlePassPopup.h"
#include "game/Scripts/UI/BattlePass/BattlePassPopupEvent.h"
#include "game/Scripts/UI/BattlePass/BattlePassPopupUtils.h"
#include "game/Scripts/UI/BattlePass/BattlePassProgressBar.h"
#include "game/Scripts/UI/BattlePass/SingleTierRewardItem.h"
#include "game/Scripts/UI/BattlePass/TiersGroupItem.h"

#include "engine/core/GameObject.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CutoutMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace game;

namespace {

class BattlePassPopupTest : public screenstest::BattlePassScreensFixture {
protected:
    void SetUp() override {
        // The base SetUp loads the pass, so the thresholds can only be replaced after it, and they
        // are replaced before the popup is built. The list holds running totals, not points per
        // tier, and maxTiers matches its length.
        BattlePassScreensFixture::SetUp();
        // Ten tiers of ten points each.
        tiers->requiredPoints = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
        tiers->maxTiers = 10;
        popup = BuildPass<BattlePassPopup>(&BattlePassScreensSetup::BuildPopup);
        passConfig->startTutorialEvent->Subscribe([this](const std::string& id) { tutorials.push_back(id); });
        passConfig->battlePassPopupClosedEvent->Subscribe([this] { ++closes; });
    }

    // Waits until the canvas group is interactable, not just until the popup is open, so that
    // later clicks count. A failed ASSERT in a helper like this leaves only the helper; the
    // calling test runs on.
    void Open() {
        passConfig->battlePassPopupEvent->Raise(BattlePassPopupData{});
        ASSERT_TRUE(StepUntil([this] { return popup->canvasGroup()->interactable(); }, 100));
    }

    void CloseAndWait() {
        ClickThrough(popup->closeButton.Get());
        ASSERT_TRUE(StepUntil([this] { return !popup->isOpen(); }, 100));
    }

    // Both indexes count from zero and are not checked. The pointer is good only while the popup
    // is shown, because the rows go away after closing; fetch the item again after another Open.
    SingleTierRewardItem* Item(int tier, int track) const { return popup->rows()[static_cast<std::size_t>(tier)]->items()[static_cast<std::size_t>(track)]; }

    // An empty reference counts as inactive, so a false result does not prove that the object
    // exists.
    static bool Active(const engine::Ref<engine::GameObject>& object) { return object.Get() && object->activeSelf(); }

    BattlePassPopup* popup = nullptr;
    std::vector<std::string> tutorials;
    int closes = 0;
};

TEST_F(BattlePassPopupTest, SnappingKeepsWholeTiersEvenOnABoundary) {
    struct Case {
        float progress;
        int tiers;
        float snapped;
    };
    // Progress is cut down to whole tiers: 0.37 of 20 tiers is 7.4, so 7 tiers remain and 7 / 20 =
    // 0.35. A value already on a boundary must keep its tier, so 0.35 stays 0.35 and does not fall
    // to 0.30. Likewise 0.99 gives 19 / 20 = 0.95, and only 1.0 fills the bar.
    for (const Case& c : {Case{0.37f, 20, 0.35f}, Case{0.35f, 20, 0.35f}, Case{0.3f, 10, 0.3f}, Case{0.0f, 20, 0.0f}, Case{0.99f, 20, 0.95f}, Case{1.0f, 20, 1.0f}}) {
        EXPECT_NEAR(BattlePassPopupUtils::ConvertTotalProgress(c.progress, 0, c.tiers), c.snapped, 1e-6f) << c.progress;
    }
}

TEST_F(BattlePassPopupTest, ShowingBuildsOneRowPerTierAndSizesTheBarAndTheCover) {
    // A stored 1 means the tutorial is finished, so it cannot change the focus or the scrolling
    // while the layout is measured.
    engine::StoredSettings::SetInt(BattlePassPopup::TUTORIAL_KEY, 1);
    struct Case {
        int points;
        float bar;
        const char* coverText;
    };
    // The bar counts whole tiers, while the cover's text shows the progress inside the current
    // one. With 37 points three tiers are reached, so the bar is 0.3, and 7 of the next 10 points
    // give "70%". At 100 points no tier is left and the text stays at "100%".
    for (const Case& c : {Case{37, 0.3f, "70%"}, Case{0, 0.0f, "0%"}, Case{100, 1.0f, "100%"}}) {
        SetPoints(c.points);
        Open();
        const auto rows = popup->rows();
        ASSERT_EQ(rows.size(), 10u);
        for (int tier = 0; tier < 10; ++tier) {
            EXPECT_EQ(rows[static_cast<std::size_t>(tier)]->tierNumberText->text(), std::to_string(tier + 1));
            EXPECT_EQ(rows[static_cast<std::size_t>(tier)]->items().size(), 2u);
        }
        const float height = popup->tiersGroupContainer->gameObject()->GetComponent<engine::RectTransform>()->rect().height;
        ASSERT_GT(height, 0.0f);
        // Bar and cover share the measured height of the row container: at 37 points the bar takes
        // 0.3 of it and the cover the other 0.7. Half a unit of tolerance absorbs layout rounding.
        EXPECT_NEAR(popup->battlePassProgressBar->progressBar->sizeDelta().y, height * c.bar, 0.5f) << c.points;
        EXPECT_NEAR(popup->lockedTiersRect->rectTransform->sizeDelta().y, height * (1.0f - c.bar), 0.5f) << c.points;
        EXPECT_EQ(popup->lockedTiersRect->progressText->text(), c.coverText);
        EXPECT_EQ(popup->focusedTier(), -1) << "opened without a skin: the boundary";
        CloseAndWait();
        // CloseAndWait returns as soon as the popup is no longer open; one more step passes before
        // the rows are expected to be gone.
        Step();
        EXPECT_TRUE(popup->rows().empty()) << "rows live only while shown";
    }
    EXPECT_EQ(closes, 3);
}

TEST_F(BattlePassPopupTest, AReachedFreeRewardIsClaimedByAClickAndAnUnboughtTrackIsOnlyOffered) {
    engine::StoredSettings::SetInt(BattlePassPopup::TUTORIAL_KEY, 1);
    // With 15 points the first tier (10) is reached and the second (20) is not, which gives a
    // claimable, a purchasable and a locked-by-progress item at once.
    SetPoints(15);
    auto* coins = engine::AssetRegistry::Load<Currency>("Currency/Coins");
    const int coinsBefore = coins->Value().Coins;
    Open();
    SingleTierRewardItem* free = Item(0, 0);
    SingleTierRewardItem* paid = Item(0, 1);
    SingleTierRewardItem* later = Item(1, 0);
    EXPECT_TRUE(Active(free->canBeClaimedState));
    EXPECT_FALSE(Active(free->lockedState));
    // A click there buys the track: the item says so, with the price, instead of "Claim!".
    EXPECT_TRUE(Active(paid->buyTrackState)) << "a reached reward of the unbought track offers the track";
    EXPECT_EQ(paid->buyTrackPriceText->text().rfind("Unlock ", 0), 0u) << paid->buyTrackPriceText->text();
    EXPECT_FALSE(Active(paid->canBeClaimedState));
    EXPECT_FALSE(Active(paid->lockedState));
    EXPECT_FALSE(Active(free->buyTrackState)) << "an owned track claims";
    EXPECT_TRUE(Active(later->notEnoughProgressState));
    EXPECT_FALSE(Active(later->canBeClaimedState));

    ClickThrough(free->claimButton.Get());
    EXPECT_TRUE(free->set()->IsClaimed());
    // The payout comes from the fixture's claimer, which adds the reward's amount to its currency.
    // The balance is compared with the one read before, so the starting coins do not matter.
    EXPECT_EQ(coins->Value().Coins, coinsBefore + free->set()->currencyRewards.front()->Amount);
    EXPECT_FLOAT_EQ(free->canvasGroup->alpha(), 0.7f);
    EXPECT_TRUE(Active(free->claimedButtonState));
    EXPECT_FALSE(Active(free->canBeClaimedState));
    // The first click hits the reward that is already claimed, the second one a tier that is not
    // reached. The claimer's count must stay at 1 after both.
    ClickThrough(free->claimButton.Get());
    ClickThrough(later->claimButton.Get());
    EXPECT_EQ(claimer.claims, 1) << "claimed and unreached rewards ignore clicks";

    // The paid track has no purchase rule here: the purchase fails and nothing changes.
    ClickThrough(paid->claimButton.Get());
    EXPECT_FALSE(paid->set()->IsClaimed());
    EXPECT_TRUE(Active(paid->buyTrackState));
    EXPECT_EQ(claimer.claims, 1);
}

TEST_F(BattlePassPopupTest, OpeningForASkinFocusesTheTierThatGivesItElseTheBoundary) {
    engine::StoredSettings::SetInt(BattlePassPopup::TUTORIAL_KEY, 1);
    auto* plum = engine::AssetRegistry::Load<SnakeSkinConfig>("Gameplay/Snake/Skins/Plum");
    auto* moss = engine::AssetRegistry::Load<SnakeSkinConfig>("Gameplay/Snake/Skins/Moss");
    RewardConfig reward;
    reward.rewardData = std::make_shared<SkinRewardData>(plum, "Plum");
    // The tier stores a plain pointer to the local reward, so it has to be taken out again before
    // this test ends. The skin sits on the second track, which is not owned: the focus does not
    // depend on having bought it.
    tiers->tracks[1]->GetTierRewardsConfig(7)->rewards.push_back(&reward);
    struct Case {
        SnakeSkinConfig* skin;
        int tier;
    };
    // Skins compare by their hash: another object with Plum's hash is Plum.
    SnakeSkinConfig plumTwin;
    plumTwin.SetHash(plum->Hash());
    // Plum and its twin lead to tier index 7. No tier gives Moss, and a null skin asks for
    // nothing, so both end with -1, the value for the boundary between reached and locked tiers.
    for (const Case& c : {Case{plum, 7}, Case{&plumTwin, 7}, Case{moss, -1}, Case{nullptr, -1}}) {
        passConfig->battlePassPopupEvent->Raise(BattlePassPopupData{c.skin});
        ASSERT_TRUE(StepUntil([this] { return popup->canvasGroup()->interactable(); }, 100));
        EXPECT_EQ(popup->focusedTier(), c.tier);
        CloseAndWait();
    }
    // Empties the tier's whole list, so the loaded asset keeps no pointer to the local reward.
    tiers->tracks[1]->GetTierRewardsConfig(7)->rewards.clear();
}

// The tutorial asks for the first free reward: it waits until that reward is reached, starts once
// the list has settled, and stays unfinished (it comes back) until the reward is claimed.
TEST_F(BattlePassPopupTest, TheTutorialStartsWhileItsRewardCanBeClaimedUntilItIsClaimed) {
    // The test relies on starting without a stored tutorial value.
    ASSERT_EQ(engine::StoredSettings::GetInt(BattlePassPopup::TUTORIAL_KEY, 0), 0);
    Open();
    Step(30);
    EXPECT_TRUE(tutorials.empty()) << "the first tier is not reached";
    EXPECT_FALSE(popup->tutorialFadeImage->gameObject()->activeSelf());
    CloseAndWait();

    // 15 points pass the first threshold of 10, so the first free reward can now be claimed.
    SetPoints(15);
    Open();
    Step(30);
    EXPECT_EQ(tutorials, std::vector<std::string>{"battle_pass"}) << "the id of the battle-pass tutorial";
    EXPECT_EQ(engine::StoredSettings::GetInt(BattlePassPopup::TUTORIAL_KEY, 0), 0) << "not finished by starting";
    EXPECT_EQ(popup->focusedTier(), 0) << "the list shows the first row";
    EXPECT_TRUE(popup->tutorialFadeImage->gameObject()->activeSelf());
    EXPECT_FALSE(popup->scrollRect->enabled());
    EXPECT_TRUE(Active(Item(0, 0)->tutorialHighlight));
    // Closing in the middle of the tutorial must undo what it changed: the fade goes off and
    // scrolling comes back, while the stored value stays 0.
    CloseAndWait();
    EXPECT_FALSE(popup->tutorialFadeImage->gameObject()->activeSelf()) << "no overlay left over";
    EXPECT_TRUE(popup->scrollRect->enabled());
    Open();
    Step(30);
    EXPECT_EQ(tutorials.size(), 2u) << "unfinished: it plays again";
    CloseAndWait();

    // The reward is claimed directly on its config while the popup is closed. The next opening has
    // to notice this, start no third tutorial and store the 1.
    tiers->GetTierRewardsConfig(0, 0)->SetClaimed(true);
    Open();
    Step(30);
    EXPECT_EQ(tutorials.size(), 2u) << "nothing left to show once claimed";
    EXPECT_EQ(engine::StoredSettings::GetInt(BattlePassPopup::TUTORIAL_KEY, 0), 1);
}

} // namespace
