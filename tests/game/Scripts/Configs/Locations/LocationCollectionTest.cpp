/*
 * Checks how a LocationCollection turns the location index, the round counter and the owned
 * evolutions into a current location, a progress value and a list of soft caps, and how location
 * data is read from JSON and from the shipped assets. The arithmetic tests build a Road, which
 * wires a collection to variables they can change between calls; the collection reads those
 * through pointers, so a new value shows at the next call. The asset tests run on the engine
 * fixture, since they load currencies and the installer through the registry.
 */
#include "game/support/EngineFixture.h"

#include "game/Components/Rewards/CurrencyReward.h"
#include "game/Components/Rewards/SkinReward.h"
#include "game/Scripts/Configs/Locations/LocationCollection.h"
#include "game/Scripts/Configs/Locations/LocationConfig.h"
#include "game/Scripts/Configs/Locations/LocationsInstaller.h"
#include "game/Scripts/Core/Boss/BossConfig.h"
#include "game/Scripts/Core/Gameplay/Evolutions/EvolutionProduct.h"
#include "game/Scripts/Systems/CurrencySystem/Currency.h"

#include "engine/assets/AssetReader.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/signals/Variable.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <vector>

using namespace game;

namespace {

// An evolution whose ownership the test sets.
class OwnedEvolution : public EvolutionProduct {
public:
    // BoughtEvolutionProducts counts by IsEquipped, so this one flag decides whether the evolution
    // adds to the progress.
    bool owned = false;
    bool IsEquipped() const override { return owned; }
    SnakeEvolutionType EvolutionType() const override { return SnakeEvolutionType::Legs; }
};

// One location of `rounds` rounds (minimum soft cap 50, boss 300) at round `round`, with four
// evolutions of which `owned` are bought.
struct Road {
    BossConfig boss;
    LocationConfig location;
    std::vector<std::unique_ptr<OwnedEvolution>> evolutions;
    engine::IntVariable index;
    engine::IntVariable round;
    // Holds raw addresses into the members above, so a Road has to stay where it was built: after
    // a move these would still point into the old one. Being declared last, it is also destroyed
    // first, while they still exist.
    LocationCollection collection;

    Road(int rounds, int roundNow, int owned) {
        boss.nutritionScore = 300;
        location.roundToComplete = rounds;
        location.minSoftCap = 50;
        location.bossConfig = &boss;
        for (int i = 0; i < 4; ++i) {
            evolutions.push_back(std::make_unique<OwnedEvolution>());
            evolutions.back()->owned = i < owned;
            collection.evolutionProducts.push_back(evolutions.back().get());
        }
        collection.locations = {&location};
        index.SetValue(0);
        round.SetValue(roundNow);
        collection.currentLocationIndex = &index;
        collection.roundCounter = &round;
    }
};

TEST(LocationCollectionTest, ProgressCountsRoundsAndOwnedEvolutionsUnclamped) {
    struct Case {
        int rounds, round, owned;
        float progress;
    };
    // Progress is (round - 1 + owned) / (rounds - 1), with a divisor of at least 1 so that a
    // one-round location does not divide by zero. Round 5 of 5 with 2 owned gives (4 + 2) / 4 =
    // 1.5, and round 1 of 2 with 4 owned gives 4 / 1 = 4, both left above 1.
    const Case cases[] = {
        {3, 1, 0, 0.0f}, {3, 3, 0, 1.0f}, {3, 2, 0, 0.5f}, {1, 1, 0, 0.0f}, {1, 2, 0, 1.0f},
        {5, 1, 2, 0.5f}, {5, 5, 2, 1.5f}, {2, 1, 4, 4.0f},
    };
    for (const Case& c : cases) {
        Road road(c.rounds, c.round, c.owned);
        EXPECT_EQ(road.collection.BoughtEvolutionProducts(), c.owned);
        EXPECT_FLOAT_EQ(road.collection.GetLocationProgress(), c.progress) << c.rounds << " rounds, round " << c.round << ", " << c.owned << " owned";
    }
}

TEST(LocationCollectionTest, AnOverrideBelowTheComputedProgressIsIgnoredAndResetReturnsToIt) {
    Road road(5, 3, 0); // computed 0.5
    road.collection.OverrideProgress(0.25f);
    EXPECT_FALSE(road.collection.overrideProgress);
    EXPECT_FLOAT_EQ(road.collection.GetLocationProgress(), 0.5f);
    road.collection.OverrideProgress(0.5f);
    EXPECT_FLOAT_EQ(road.collection.GetLocationProgress(), 0.5f);
    road.collection.OverrideProgress(0.9f);
    // The computed progress is now (5 - 1) / 4 = 1.0, above the 0.9 in place. The comparison is
    // made when an override is set and not again on reading, so 0.9 stands until ResetProgress.
    road.round.SetValue(5);
    EXPECT_FLOAT_EQ(road.collection.GetLocationProgress(), 0.9f) << "the override holds while rounds go on";
    road.collection.ResetProgress();
    EXPECT_FALSE(road.collection.overrideProgress);
    EXPECT_FLOAT_EQ(road.collection.overrideProgressValue, 0.0f);
    EXPECT_FLOAT_EQ(road.collection.GetLocationProgress(), 1.0f);
}

TEST(LocationCollectionTest, IndicesOutsideTheRoadStayOnItsEnds) {
    LocationConfig first, second, third;
    engine::IntVariable index;
    LocationCollection collection;
    collection.locations = {&first, &second, &third};
    collection.currentLocationIndex = &index;
    struct Case {
        int index;
        const LocationConfig* expected;
    };
    // Location indices are clamped, unlike environment indices, which wrap: -4 gives the first and
    // 40 the last of the three. The same holds whether the index comes from the variable or as an
    // argument.
    for (const Case& c : {Case{-4, &first}, Case{0, &first}, Case{1, &second}, Case{2, &third}, Case{3, &third}, Case{40, &third}}) {
        index.SetValue(c.index);
        EXPECT_EQ(collection.GetCurrentLocation(), c.expected) << c.index;
        EXPECT_EQ(collection.GetLocation(c.index), c.expected) << c.index;
    }
}

TEST(LocationCollectionTest, WithoutTheIndexNoLocationAndNoProgressAndTheLogSaysWhy) {
    Road road(3, 2, 0);
    // Round 2 of 3 would otherwise give 0.5, so the 0 below comes from the missing index alone.
    road.collection.currentLocationIndex = nullptr;
    testsupport::LogCapture errors(engine::LogLevel::Error);
    EXPECT_EQ(road.collection.GetCurrentLocation(), nullptr);
    EXPECT_FLOAT_EQ(road.collection.GetLocationProgress(), 0.0f);
    EXPECT_TRUE(errors.Has({"[LocationCollection]", "currentLocationIndex"}));
}

TEST(LocationCollectionTest, SoftCapsRiseFromTheMinimumToTheBossOverTheRoundsLeftAfterEvolutions) {
    EXPECT_FLOAT_EQ(BossConfig{}.GetNutritionScoreSoftCap(0.5f), 0.0f);
    Road plain(3, 1, 0);
    EXPECT_FLOAT_EQ(plain.boss.GetNutritionScoreSoftCap(0.5f), 150.0f);
    // The span from minimum to boss, 300 - 50 = 250, is shared over rounds - 1 steps less one per
    // owned evolution. With 3 rounds and none owned that is 250 / 2 = 125 a round.
    EXPECT_EQ(plain.collection.SoftCapsText(), "Round 1, Soft Cap: 50.0\nRound 2, Soft Cap: 175.0\nRound 3, Soft Cap: 300.0\n");
    // One owned evolution leaves one step: the last round is past the boss.
    Road boosted(3, 1, 1);
    // The step is now 250 / 1, and round 3 lies two steps up at 50 + 500 = 550; no clamp holds it
    // at the boss's 300.
    EXPECT_EQ(boosted.collection.SoftCapsText(), "Round 1, Soft Cap: 50.0\nRound 2, Soft Cap: 300.0\nRound 3, Soft Cap: 550.0\n");
    testsupport::LogCapture info(engine::LogLevel::Info);
    plain.collection.PrintSoftCaps();
    EXPECT_TRUE(info.Has({"=== SOFT CAPS FOR ALL LOCATIONS ==="}));
    EXPECT_TRUE(info.Has({"Round 2, Soft Cap: 175.0"}));
    EXPECT_TRUE(info.Has({"=== END SOFT CAPS ==="}));
}

class LocationAssetsTest : public testsupport::EngineFixture {};

TEST_F(LocationAssetsTest, RewardDatasListTheRewardAssetsFirstThenTheCurrencyRewards) {
    auto* coins = engine::AssetRegistry::Load<Currency>("Currency/Coins");
    auto* gems = engine::AssetRegistry::Load<Currency>("Currency/Gems");
    CurrencyReward bundle;
    bundle.rewardData->Currency = gems;
    bundle.rewardData->Amount = 7;
    SkinReward skin;
    skin.title = "Ember";
    LocationRewardConfig entry;
    entry.rewards = {&bundle, &skin};
    entry.currencyRewards = {std::make_shared<CurrencyRewardData>(coins, 100, std::nullopt, "", FxEnum::None)};
    const auto datas = entry.GetAllRewardDatas();
    ASSERT_EQ(datas.size(), 3u);
    // Comparing pointers shows that the list hands on the reward's own data object and not a copy;
    // the last entry is checked the same way.
    EXPECT_EQ(datas[0], bundle.rewardData);
    EXPECT_EQ(datas[1]->RewardType(), RewardType::Skin);
    EXPECT_EQ(datas[1]->RewardTitle(), "Ember");
    EXPECT_EQ(datas[2], entry.currencyRewards[0]);
    EXPECT_TRUE(LocationRewardConfig{}.GetAllRewardDatas().empty());
}

TEST_F(LocationAssetsTest, ARoadMapReadsItsEntriesAndRefusesThemOutOfLevelOrder) {
    struct Case {
        int first, second;
        bool loads;
    };
    // Equal levels are accepted and only a falling pair is refused, so the order required is
    // non-descending.
    for (const Case& c : {Case{60, 120, true}, Case{60, 60, true}, Case{120, 60, false}}) {
        const nlohmann::json json = {
            {"locationName", "Meadow"},
            {"locationRewards",
             {{{"level", c.first}, {"notReceivedIcon", "Star"}, {"currencyRewards", {{{"Currency", {{"$ref", "Currency/Coins"}}}, {"Amount", 100}}}}},
              {{"level", c.second}, {"receivedIcon", "Check"}}}}};
        testsupport::LogCapture errors(engine::LogLevel::Error);
        const engine::AssetReader reader(json, "Gameplay/Locations/Test.json");
        LocationConfig location;
        location.Deserialize(reader);
        EXPECT_EQ(!reader.Failed(), c.loads) << c.first << " then " << c.second;
        EXPECT_EQ(errors.Has({"locationRewards", "ascending"}), !c.loads);
        // Even the refused map has both entries: the order error marks the reader as failed but
        // does not drop what was read, so the checks below hold in all three cases.
        ASSERT_EQ(location.locationRewards.size(), 2u);
        const LocationRewardConfig& entry = location.locationRewards[0];
        EXPECT_EQ(entry.Level(), c.first);
        EXPECT_EQ(entry.NotReceivedIcon(), "Star");
        ASSERT_EQ(entry.currencyRewards.size(), 1u);
        EXPECT_EQ(entry.currencyRewards[0]->Currency, engine::AssetRegistry::Load<Currency>("Currency/Coins"));
        EXPECT_EQ(entry.currencyRewards[0]->Amount, 100);
        // The second entry has no currencyRewards in its JSON, which is allowed and leaves an
        // empty list.
        EXPECT_TRUE(location.locationRewards[1].GetAllRewardDatas().empty());
        EXPECT_EQ(location.locationRewards[1].ReceivedIcon(), "Check");
    }
}

TEST_F(LocationAssetsTest, EveryShippedRoadEndsAtItsBossAndEveryEntryButTheFreeOnesPaysACurrency) {
    auto* installer = engine::AssetRegistry::Load<LocationsInstaller>("Gameplay/Locations/LocationsInstaller");
    ASSERT_NE(installer, nullptr);
    LocationCollection* collection = installer->locationCollection;
    ASSERT_NE(collection, nullptr);
    EXPECT_EQ(collection->evolutionProducts.size(), 4u);
    ASSERT_FALSE(collection->locations.empty());
    for (const LocationConfig* location : collection->locations) {
        // Both asserts guard the line further down, which dereferences the boss and calls back()
        // on the rewards; a failure here ends the test before that.
        ASSERT_NE(location->bossConfig, nullptr) << location->locationName;
        ASSERT_FALSE(location->locationRewards.empty()) << location->locationName;
        // The boss's entry is reached exactly when the location is complete.
        EXPECT_EQ(location->locationRewards.back().level, location->bossConfig->nutritionScore) << location->locationName;
        for (const LocationRewardConfig& entry : location->locationRewards) {
            for (const auto& data : entry.GetAllRewardDatas()) EXPECT_EQ(data->RewardType(), RewardType::Currency) << location->locationName;
            EXPECT_GT(entry.level, 0) << location->locationName << ": a free entry would be claimable before playing";
        }
    }

    engine::DiContainer container;
    container.Install(*installer);
    EXPECT_EQ(container.Resolve<LocationCollection>(), collection);
    // All three lookups must lead to the one shipped collection. The cast yields the address of
    // its base part, which with several bases can differ from the address of the whole object.
    EXPECT_EQ(container.Resolve<IGetLocationConfig>(), static_cast<IGetLocationConfig*>(collection));
    EXPECT_EQ(container.Resolve<IGetEnvironmentConfig>(), static_cast<IGetEnvironmentConfig*>(collection));
}

} // namespace
