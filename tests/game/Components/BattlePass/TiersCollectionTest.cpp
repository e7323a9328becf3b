/*
 * Exercises the tier thresholds of the battle pass: the shipped values, lookups by points and by
 * index, parsing from text, and generation with validation. A log hook collects the lines with
 * their levels, since part of the outcome shows only as messages. The tests change the loaded
 * collection in place and often compare the last line logged, so the order of calls within a test
 * matters.
 */
#include "game/support/EngineFixture.h"

#include "game/Components/BattlePass/PassTrackConfig.h"
#include "game/Components/BattlePass/TiersCollection.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace game;

namespace {

class TiersCollectionTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        tiers = engine::AssetRegistry::Load<TiersCollection>("Components/BattlePass/TiersCollection");
        ASSERT_NE(tiers, nullptr);
        // Added after the load, so messages from loading the asset do not enter the counts. The
        // lambda uses this, which is why TearDown removes it first.
        hook = engine::Log::AddHook([this](engine::LogLevel level, std::string_view line) { lines.push_back({level, std::string(line)}); });
    }
    void TearDown() override {
        engine::Log::RemoveHook(hook);
        EngineFixture::TearDown();
    }
    int Count(engine::LogLevel level) const {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [level](const auto& line) { return line.first == level; }));
    }

    TiersCollection* tiers = nullptr;
    std::uint64_t hook = 0;
    std::vector<std::pair<engine::LogLevel, std::string>> lines;
};

// The reverse lookup must give back the tier a set was read from, so a set used for two tiers
// would fail: one answer cannot equal both indices. A track may hold more sets than maxTiers, but
// not fewer.
TEST_F(TiersCollectionTest, TheShippedPassHasOneAscendingThresholdAndOneSetPerTrackForEveryTier) {
    ASSERT_EQ(static_cast<int>(tiers->requiredPoints.size()), tiers->maxTiers);
    EXPECT_TRUE(std::is_sorted(tiers->requiredPoints.begin(), tiers->requiredPoints.end()));
    EXPECT_GT(tiers->requiredPoints.front(), 0);
    for (PassTrackConfig* track : tiers->tracks) {
        ASSERT_NE(dynamic_cast<CoilfrayPassTrack*>(track), nullptr);
        EXPECT_GE(track->GetTierCount(), tiers->maxTiers) << track->name();
        for (int tier = 0; tier < tiers->maxTiers; ++tier) {
            EXPECT_EQ(tiers->GetTierIndexOfTierRewardsConfig(track->GetTierRewardsConfig(tier)), tier);
        }
    }
    EXPECT_EQ(tiers->GetTierIndexOfTierRewardsConfig(nullptr), -1);
}

// The tier is the number of thresholds reached, capped at the last index: 39 passes 10 and 20 and
// gives 2, while 40 reaches all three and still gives 2. With no thresholds both lookups answer 0
// and warn once each.
TEST_F(TiersCollectionTest, TierLookupsByPointsAndByIndex) {
    tiers->requiredPoints = {10, 20, 40};
    struct Case {
        float points;
        int tier;
    };
    for (const Case& c : {Case{0, 0}, Case{9.9f, 0}, Case{10, 1}, Case{39, 2}, Case{40, 2}, Case{1000, 2}}) {
        EXPECT_EQ(tiers->GetTierIndexForProgress(c.points), c.tier) << c.points;
    }
    EXPECT_EQ(tiers->GetProgressPointsForTier(1), 20);
    tiers->requiredPoints.clear();
    EXPECT_EQ(tiers->GetTierIndexForProgress(5), 0);
    EXPECT_EQ(tiers->GetProgressPointsForTier(0), 0);
    EXPECT_EQ(Count(engine::LogLevel::Warning), 2);
    EXPECT_EQ(lines.back().second, "TiersCollection 'TiersCollection': requiredPoints is empty. Use 'Generate Required Points' button.");
}

// Commas, spaces, tabs and line breaks all separate values, and the empty piece between two commas
// is dropped without a warning. That leaves abc and -5 to warn about, in text order, and the three
// valid values set the tier count to 3.
TEST_F(TiersCollectionTest, ParsingKeepsTheValidValuesInOrderAndWarnsForEachBadOne) {
    tiers->requiredPointsTextInput = "10, 20,, abc\n-5\t40";
    tiers->ParseRequiredPointsFromText();
    EXPECT_EQ(tiers->requiredPoints, (std::vector<int>{10, 20, 40}));
    EXPECT_EQ(tiers->maxTiers, 3);
    EXPECT_EQ(Count(engine::LogLevel::Warning), 2);
    EXPECT_EQ(lines[0].second, "TiersCollection 'TiersCollection': Could not parse 'abc' as integer. Skipping this value.");
    EXPECT_EQ(lines[1].second, "TiersCollection 'TiersCollection': Negative value '-5' ignored. Only non-negative values are allowed.");
    EXPECT_EQ(lines.back().second, "Parsed values: [10, 20, 40]");

    // Nothing valid: an error and the tier count kept; blank text changes nothing.
    tiers->requiredPointsTextInput = "x -1";
    tiers->ParseRequiredPointsFromText();
    EXPECT_EQ(tiers->maxTiers, 3);
    EXPECT_EQ(lines.back().second, "TiersCollection 'TiersCollection': No valid points were parsed from text input!");
    tiers->requiredPoints = {1, 2};
    tiers->requiredPointsTextInput = " \n\t";
    tiers->ParseRequiredPointsFromText();
    EXPECT_EQ(tiers->requiredPoints, (std::vector<int>{1, 2}));
}

TEST_F(TiersCollectionTest, GeneratingFromTheDefaultProgressionGivesTenToTwentyNine) {
    tiers->maxTiers = 20;
    // The loaded asset may carry its own progression, so a default one replaces it; the values
    // then run from 10 for the first tier to 29 for the twentieth.
    tiers->progressionSettings = ProgressionSettings{};
    tiers->GenerateRequiredPoints();
    ASSERT_EQ(tiers->requiredPoints.size(), 20u);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(tiers->requiredPoints[static_cast<std::size_t>(i)], 10 + i);
    tiers->ValidateRequiredPoints();
    EXPECT_EQ(lines.back().second, "TiersCollection 'TiersCollection': Required points validation passed. 20 tiers configured.");
    // Changes the count without generating again, so 20 thresholds face 21 tiers and validation
    // reports the mismatch.
    tiers->maxTiers = 21;
    tiers->ValidateRequiredPoints();
    EXPECT_EQ(lines.back().second,
              "TiersCollection 'TiersCollection': requiredPoints count (20) doesn't match maxTiers (21). Use 'Generate Required Points' to fix.");
}

} // namespace
