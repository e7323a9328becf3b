/*
 * Runs the battle pass, loaded from its shipped asset, against points, thresholds and purchases
 * that the tests control. Points decide the current tier. A claim raised on the claim event is
 * checked against them, goes through the track's purchase rule if the track is not owned, and ends
 * in the claimer, the stored flag and the static RewardClaimed signal. The rules and the claimer
 * are test doubles that record what they are asked. Flags and thresholds live on assets shared
 * through the registry, so rows that run in one test must restore them.
 */
#include "game/support/EngineFixture.h"

#include "game/Components/BattlePass/IRewardClaimer.h"
#include "game/Components/BattlePass/PassComponent.h"
#include "game/Components/BattlePass/PassTrackConfig.h"
#include "game/Components/BattlePass/TierRewardsConfig.h"
#include "game/Components/BattlePass/TiersCollection.h"
#include "game/Components/PurchaseableEntities/IPurchaseProcessor.h"
#include "game/Components/Rewards/CurrencyRewardData.h"
#include "game/Scripts/Systems/CurrencySystem/Currency.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/log/Log.h"
#include "engine/storage/StoredSettings.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace game;

namespace {

class RecordingClaimer : public IRewardClaimer {
public:
    // A reward that is not currency is recorded as -1, so the list's length counts rewards of
    // other kinds too.
    void ClaimReward(const BaseRewardData* rewardData) override {
        const auto* currency = dynamic_cast<const CurrencyRewardData*>(rewardData);
        claimed.push_back(currency ? currency->Amount : -1);
    }
    std::vector<int> claimed;
};

// A track rule that is owned or not as the test says, and keeps a purchase for the test to end.
class ScriptedRule : public IPurchaseProcessor {
public:
    void Initialize(const PurchaseRuleParams&) override {}
    bool CanPurchase() override { return !owned; }
    bool IsPurchased() override { return owned; }
    // Keeps both callbacks instead of answering, so a test can look at the state between the
    // request and the reply. A second request replaces the kept pair.
    void TryPurchase(Callback onSuccess, Callback onFail, const std::string& source) override {
        sources.push_back(source);
        pendingSuccess = std::move(onSuccess);
        pendingFail = std::move(onFail);
    }
    // Ownership is set before the callback runs, so code called from it already sees the track as
    // bought. The callback is not cleared, which lets a test replay the same success.
    void Succeed() {
        owned = true;
        if (pendingSuccess) pendingSuccess(nullptr);
    }
    void Cancel() {
        if (pendingFail) pendingFail(nullptr);
    }
    bool owned = false;
    std::vector<std::string> sources;
    Callback pendingSuccess;
    Callback pendingFail;
};

// The shipped pass, on thresholds the test chooses.
class PassComponentTest : public testsupport::EngineFixture {
protected:
    // Track 0 is free and gets an owned rule; track 1 is paid and its rule starts unowned. Both
    // rules are in place before Construct connects the pass to the claimer.
    void SetUp() override {
        EngineFixture::SetUp();
        pass = engine::AssetRegistry::Load<PassComponent>("Components/BattlePass/PassComponent");
        ASSERT_NE(pass, nullptr);
        tiers = pass->tiersCollection;
        points = pass->passProgressVariable;
        ASSERT_NE(tiers, nullptr);
        ASSERT_NE(points, nullptr);
        ASSERT_EQ(tiers->tracks.size(), 2u);
        freeTrack = tiers->tracks[0];
        paidTrack = tiers->tracks[1];
        freeTrack->Initialize(&freeRule);
        paidTrack->Initialize(&paidRule);
        freeRule.owned = true;
        pass->Construct({&claimer});
    }

    void TearDown() override {
        pass->Dispose();
        EngineFixture::TearDown();
    }

    // The currency is changed by a difference, not set: going from 20 to 30 adds 10.
    void SetPoints(int value) { points->AddToValue(value - points->Value().Coins, std::nullopt); }
    void UseThresholds(std::vector<int> required) {
        tiers->requiredPoints = std::move(required);
        // Taken from the stored list, since required has been moved from. The two must agree,
        // because a pass with more tiers than thresholds never completes.
        tiers->maxTiers = static_cast<int>(tiers->requiredPoints.size());
    }
    // Goes through the event the pass listens to rather than a direct call, so a disposed pass
    // does not hear it.
    void Claim(int tier, int track) { pass->claimPassRewardEvent->Raise(ClaimPassRewardData{tier, track}); }

    PassComponent* pass = nullptr;
    TiersCollection* tiers = nullptr;
    Currency* points = nullptr;
    PassTrackConfig* freeTrack = nullptr;
    PassTrackConfig* paidTrack = nullptr;
    ScriptedRule freeRule;
    ScriptedRule paidRule;
    RecordingClaimer claimer;
};

// The current tier is the number of thresholds reached, capped at the last index. At 15 points one
// is reached: tier 1, progress (15 - 10) / (20 - 10) = 0.5, total (1 + 0.5) / 4 = 0.375. At 20
// three are reached, so the tier jumps from 1 to 3 with total 3 / 4 = 0.75. From 40 on the tier
// stays 3 and both progress values stay at 1.
TEST_F(PassComponentTest, TiersAndProgressFollowThePointsAcrossTheThresholds) {
    // The third tier needs no more points than the second: its own progress is always 0.
    UseThresholds({10, 20, 20, 40});
    struct Case {
        int points;
        int currentTier;
        float tierProgress;
        float totalProgress;
        bool firstReached;
        bool thirdReached;
        bool thirdCompleted;
        bool completed;
    };
    const Case cases[] = {
        {0, 0, 0.0f, 0.0f, false, false, false, false},
        {5, 0, 0.5f, 0.125f, false, false, false, false},
        {10, 1, 0.0f, 0.25f, true, false, false, false},
        {15, 1, 0.5f, 0.375f, true, false, false, false},
        {20, 3, 0.0f, 0.75f, true, true, false, false},
        {30, 3, 0.5f, 0.875f, true, true, false, false},
        {40, 3, 1.0f, 1.0f, true, true, false, true},
        {500, 3, 1.0f, 1.0f, true, true, false, true},
    };
    for (const Case& c : cases) {
        SetPoints(c.points);
        EXPECT_EQ(pass->GetCurrentTierIndex(), c.currentTier) << c.points;
        // -1 asks for the current tier; the other indices outside the list, checked after the
        // loop, give 0.
        EXPECT_FLOAT_EQ(pass->GetTierProgress(-1), c.tierProgress) << c.points;
        EXPECT_FLOAT_EQ(pass->GetTotalProgress(), c.totalProgress) << c.points;
        EXPECT_EQ(pass->CanClaimRewardAccordingToProgress(0), c.firstReached) << c.points;
        EXPECT_EQ(pass->IsTierCompleted(0), c.firstReached) << c.points;
        EXPECT_EQ(pass->CanClaimRewardAccordingToProgress(2), c.thirdReached) << c.points;
        EXPECT_EQ(pass->IsTierCompleted(2), c.thirdCompleted) << c.points;
        EXPECT_EQ(pass->IsBattlePassCompleted(), c.completed) << c.points;
        EXPECT_EQ(pass->CanClaimAnyReward(), c.firstReached) << c.points;
        EXPECT_EQ(pass->currentTierIndex, c.currentTier) << "the inspection copy follows the points";
    }
    EXPECT_FLOAT_EQ(pass->GetTierProgress(-5), 0.0f);
    EXPECT_FLOAT_EQ(pass->GetTierProgress(9), 0.0f);
    EXPECT_FALSE(pass->CanClaimRewardAccordingToProgress(9));
}

// The bare component has no assets, and its queries still have to answer. The second part sets 5
// tiers against 2 thresholds, then 0 tiers; the total is a share of the tier count, so zero needs
// its own answer.
TEST_F(PassComponentTest, MissingOrShortConfigurationAnswersZeroWithItsWarningsInsteadOfFailing) {
    std::vector<std::string> lines;
    const auto hook = engine::Log::AddHook([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    PassComponent bare;
    EXPECT_EQ(bare.GetCurrentTierIndex(), 0);
    EXPECT_FLOAT_EQ(bare.GetTierProgress(-1), 0.0f);
    EXPECT_FLOAT_EQ(bare.GetTotalProgress(), 0.0f);
    EXPECT_FALSE(bare.IsBattlePassCompleted());
    EXPECT_FALSE(bare.CanClaimAnyReward());

    // More tiers than thresholds: never complete, and no reading past the list.
    tiers->requiredPoints = {10, 20};
    tiers->maxTiers = 5;
    SetPoints(1000);
    EXPECT_FALSE(pass->IsBattlePassCompleted());
    tiers->maxTiers = 0;
    EXPECT_FLOAT_EQ(pass->GetTotalProgress(), 0.0f);
    // The hook holds a reference to lines, so it is removed before that list goes out of scope.
    engine::Log::RemoveHook(hook);
    auto has = [&](const std::string& text) { return std::find(lines.begin(), lines.end(), text) != lines.end(); };
    EXPECT_TRUE(has("PassProgressVariable is not assigned!"));
    EXPECT_TRUE(has("PassProgressVariable or TiersCollection is not assigned!"));
    EXPECT_TRUE(has("Max tiers is 0 or negative. Check TiersCollection configuration."));
}

// The free rule already owns its track, so the claim runs to its end inside Raise and the checks
// can follow at once.
TEST_F(PassComponentTest, AClaimOnTheOwnedTrackPaysEveryRewardThenStoresTheFlagAndAnnouncesIt) {
    UseThresholds({10, 20, 30});
    SetPoints(10);
    int announced = 0;
    const auto token = PassComponent::RewardClaimed.Subscribe([&] { ++announced; });
    TierRewardsConfig* set = freeTrack->GetTierRewardsConfig(0);
    ASSERT_FALSE(set->IsClaimed());
    Claim(0, 0);
    // RewardClaimed is static and outlives the test, while the lambda refers to a local counter,
    // so the subscription must end here.
    PassComponent::RewardClaimed.Unsubscribe(token);
    ASSERT_EQ(claimer.claimed.size(), set->GetAllRewardDatas().size());
    EXPECT_EQ(claimer.claimed.front(), set->currencyRewards.front()->Amount);
    EXPECT_TRUE(set->IsClaimed());
    EXPECT_EQ(announced, 1);
    EXPECT_NE(engine::StoredSettings::GetString(set->key()).find("\"isClaimed\": true"), std::string::npos);
    EXPECT_TRUE(paidRule.sources.empty());
    EXPECT_TRUE(pass->CanClaimAnyReward()) << "the paid track's set of the tier is still unclaimed";
}

// 25 points reach tiers 0 and 1 but not 2. The first attempt is cancelled and leaves the set
// unclaimed, so the same claim can be made again.
TEST_F(PassComponentTest, AClaimOnTheUnboughtTrackBuysItFirstAndClaimsOnlyOnSuccess) {
    UseThresholds({10, 20, 30});
    SetPoints(25);
    TierRewardsConfig* set = paidTrack->GetTierRewardsConfig(1);
    Claim(1, 1);
    ASSERT_EQ(paidRule.sources, std::vector<std::string>{"battle_pass"});
    EXPECT_TRUE(claimer.claimed.empty()) << "nothing before the store answers";
    paidRule.Cancel();
    EXPECT_TRUE(claimer.claimed.empty());
    EXPECT_FALSE(set->IsClaimed());

    Claim(1, 1);
    paidRule.Succeed();
    EXPECT_EQ(claimer.claimed.size(), 1u);
    EXPECT_TRUE(set->IsClaimed());
    paidRule.Succeed();
    EXPECT_EQ(claimer.claimed.size(), 1u) << "a late second success pays nothing more";

    // Bought once, the track's other sets are claimed at once.
    Claim(0, 1);
    // The two requests are the cancelled one and the successful one. The third claim adds none,
    // because the rule now reports the track as owned.
    EXPECT_EQ(paidRule.sources.size(), 2u);
    EXPECT_EQ(claimer.claimed.size(), 2u);
}

// A claim is refused, before any purchase starts, for a tier not reached yet and for a set already
// claimed, whichever track it is on.
TEST_F(PassComponentTest, AClaimOfAnUnreachedTierOrAClaimedSetPaysNothingAndBuysNothing) {
    struct Case {
        const char* name;
        int tier;
        int track;
        bool claimedBefore;
        const char* warning;
    };
    const Case cases[] = {
        {"UnreachedOnTheOwnedTrack", 1, 0, false, "is not reached yet"},
        {"UnreachedOnTheUnboughtTrack", 2, 1, false, "is not reached yet"},
        {"ClaimedOnTheOwnedTrack", 0, 0, true, "is already claimed"},
        {"ClaimedOnTheUnboughtTrack", 0, 1, true, "is already claimed"},
    };
    UseThresholds({10, 20, 30});
    // 15 lies between the first two thresholds, so tier 0 is reached and tiers 1 and 2 are not.
    SetPoints(15);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TierRewardsConfig* set = tiers->tracks[static_cast<std::size_t>(c.track)]->GetTierRewardsConfig(c.tier);
        set->SetClaimed(c.claimedBefore);
        claimer.claimed.clear();
        paidRule.sources.clear();
        int announced = 0;
        const auto token = PassComponent::RewardClaimed.Subscribe([&] { ++announced; });
        testsupport::LogCapture warnings;
        Claim(c.tier, c.track);
        PassComponent::RewardClaimed.Unsubscribe(token);
        EXPECT_TRUE(claimer.claimed.empty());
        EXPECT_TRUE(paidRule.sources.empty()) << "no purchase starts";
        EXPECT_EQ(set->IsClaimed(), c.claimedBefore);
        EXPECT_EQ(announced, 0);
        EXPECT_TRUE(warnings.Has({"[PassComponent]", c.warning}));
        // The sets are shared assets and the rows run in one test, so the flag is put back for the
        // next row.
        set->SetClaimed(false);
    }
}

// A set with no rewards is still marked and announced, so an empty tier does not stay claimable.
// The bad indices then fail at two levels, track 7 in the collection and tier 99 in the track, and
// the pass adds its own warning after each.
TEST_F(PassComponentTest, AnEmptySetStillClaimsAndBadIndicesClaimNothing) {
    UseThresholds({10, 20, 30});
    SetPoints(30);
    TierRewardsConfig* set = freeTrack->GetTierRewardsConfig(2);
    set->currencyRewards.clear();
    set->rewards.clear();
    EXPECT_EQ(set->MainRewardTitle(), "");
    int announced = 0;
    const auto token = PassComponent::RewardClaimed.Subscribe([&] { ++announced; });
    Claim(2, 0);
    EXPECT_TRUE(set->IsClaimed());
    EXPECT_EQ(announced, 1);
    EXPECT_TRUE(claimer.claimed.empty());

    std::vector<std::string> warnings;
    const auto hook = engine::Log::AddHook([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
    });
    Claim(0, 7);
    Claim(99, 0);
    engine::Log::RemoveHook(hook);
    PassComponent::RewardClaimed.Unsubscribe(token);
    EXPECT_EQ(announced, 1);
    const std::vector<std::string> expected = {"TiersCollection: Track index 7 is out of range!", "Track or tier is not assigned!",
                                               "PassTrackConfig 'FreeTrack': Tier index 99 is out of range!", "Track or tier is not assigned!"};
    EXPECT_EQ(warnings, expected);
}

// On a live pass this claim would succeed, since 10 points reach tier 0 and the free track is
// owned. That leaves the ended subscription as the reason nothing happens.
TEST_F(PassComponentTest, ADisposedPassNoLongerClaims) {
    UseThresholds({10, 20, 30});
    SetPoints(10);
    pass->Dispose();
    Claim(0, 0);
    EXPECT_TRUE(claimer.claimed.empty());
    EXPECT_FALSE(freeTrack->GetTierRewardsConfig(0)->IsClaimed());
    // Constructed again so that TearDown disposes a live pass, as in the other tests.
    pass->Construct({&claimer});
}

} // namespace
