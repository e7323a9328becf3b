/*
 * Checks how eaten food turns into score, body parts, overall scale and evolution stage, and that
 * unusable configurations are refused on load. Many growth cases take a snake's food processor
 * from one helper, which replaces its settings, restarts it and records its announcements; they
 * then feed it and compare prices, scores and what was announced. Evolution stages are tried on a
 * bare object without a snake. The load cases deserialize deliberately broken JSON and look for
 * the logged error, and the last test loads the gameplay assets from disk.
 */
#include "SnakeFixture.h"

#include "game/Scripts/Configs/SnakeTemplateConfig.h"
#include "game/Scripts/Core/Gameplay/Growth/SnakeBodyEvolution.h"

#include "engine/assets/AssetReader.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

using game::FoodProcessor;
using game::NutritionChangeData;
using game::PlayerType;
using game::SnakeController;

namespace {

// Gives the growth tests a processor in a known state and a record of what it announced.
// Processors made in the same test write to the same list, so back() is the newest announcement
// from whichever was fed last.
class GrowthTest : public snaketest::SnakeFixture {
protected:
    // A switched-on bot's food processor, started afresh with these settings and without the
    // template's score modifier (every feed counts in full).
    FoodProcessor* Processor(const FoodProcessor::Settings& settings, PlayerType type = PlayerType::Bot) {
        SnakeController* snake = Spawn(type);
        FoodProcessor* food = snake->GetFoodProcessor();
        food->settings = settings;
        food->scoreModifierCurve = nullptr;
        // A bot is held at its soft cap, so the cap is lifted far out of reach; otherwise it could
        // cut the larger feeds.
        food->SetScoreSoftCap(1e9f);
        // The restart follows the new settings and begins at score 0 with 3 parts, the count from
        // which the expected prices start. Subscribing only afterwards keeps anything the restart
        // might announce out of the record.
        food->Initialize(0.0f, 3);
        food->OnNutritionChanged.Subscribe([this](const NutritionChangeData& data) { changes.push_back(data); });
        return food;
    }
    std::vector<NutritionChangeData> changes;
};

// Prices follow the sums 3, 6, 10, 15 times the multiplier: with 2 that is 6, 12, 20 and 30, and a
// feed of exactly the price buys one part.
TEST_F(GrowthTest, MultiplierPricesGrowWithThePartCount) {
    FoodProcessor::Settings settings;
    settings.Deserialize(engine::AssetReader(nlohmann::json{{"_nextBodyPartNutritionMultiplier", 2.0f}}, "Growth.json"));
    FoodProcessor* food = Processor(settings);
    const float m = 2.0f;
    for (float price : {3 * m, 6 * m, 10 * m, 15 * m}) {
        EXPECT_FLOAT_EQ(food->NextBodyPartPrice(), price);
        food->Feed(price);
        EXPECT_EQ(changes.back().newBodyPartsCount, 1);
    }
    // One feed can buy several parts: 18 pays for the parts at 6 and 12 and takes the count from 3
    // to 5. The next price is then 18, not the 20 reached when the same two parts are bought by
    // separate feeds.
    FoodProcessor* other = Processor(settings);
    other->Feed(3 * m + 6 * m);
    EXPECT_EQ(changes.back().newBodyPartsCount, 2);
    EXPECT_FLOAT_EQ(other->NextBodyPartPrice(), 9 * m);
    EXPECT_EQ(other->BodyPartsCount(), 5);
}

struct ThresholdCase {
    engine::Vector2 range;
    float price;
};

// The curve is constantly 0, so the price comes from the lower end of the range. Halves go to the
// even neighbour, so 1.5 and 2.5 both give 2 and 3.5 gives 4, while 0.2 would round to 0 and is
// raised to 1.
class ThresholdPriceTest : public GrowthTest, public ::testing::WithParamInterface<ThresholdCase> {};

TEST_P(ThresholdPriceTest, RoundsHalfToEvenAndNeverBelowOne) {
    FoodProcessor::Settings settings;
    settings.nextBodyPartWithMultiplierEnabled = false;
    settings.nextBodyPartScoreCurve = engine::AnimationCurve::Constant(0.0f, 1.0f, 0.0f);
    settings.nextBodyPartScoreRange = GetParam().range;
    EXPECT_FLOAT_EQ(Processor(settings)->NextBodyPartPrice(), GetParam().price);
}

INSTANTIATE_TEST_SUITE_P(Ranges, ThresholdPriceTest,
                         ::testing::Values(ThresholdCase{{1.5f, 2.5f}, 2.0f}, ThresholdCase{{2.5f, 3.5f}, 2.0f}, ThresholdCase{{0.2f, 0.4f}, 1.0f},
                                           ThresholdCase{{3.5f, 9.0f}, 4.0f}));

// The score eaten while the cap is out of reach, the feed made once the cap is 100, and the score
// expected after it.
struct CapCase {
    PlayerType type;
    float eaten;
    float feed;
    float after;
};

class SoftCapTest : public GrowthTest, public ::testing::WithParamInterface<CapCase> {};

TEST_P(SoftCapTest, OnlyBotsAreHeldAtTheirSoftCap) {
    const CapCase& c = GetParam();
    FoodProcessor* food = Processor(FoodProcessor::Settings{}, c.type);
    // This feed must come before the cap is lowered, so that a bot can start above it, as in the
    // case of 110.
    food->Feed(c.eaten);
    food->SetScoreSoftCap(100.0f);
    food->Feed(c.feed);
    EXPECT_FLOAT_EQ(food->GetScore(false), c.after);
}

// A bot at 95 fed 20 stops at 100, and one already at 110 is brought back down to 100 by its next
// feed. The local player goes on to 115.
INSTANTIATE_TEST_SUITE_P(Caps, SoftCapTest,
                         ::testing::Values(CapCase{PlayerType::Bot, 95, 20, 100}, CapCase{PlayerType::Bot, 110, 20, 100},
                                           CapCase{PlayerType::LocalPlayer, 95, 20, 115}));

TEST_F(GrowthTest, AFeedOfZeroStillAnnouncesAndASwitchedOffProcessorFeedsNothing) {
    FoodProcessor* food = Processor(FoodProcessor::Settings{});
    food->Feed(5.0f);
    // Drops the announcement of the first feed, so the counts below cover just the zero feed and
    // the one made while switched off.
    changes.clear();
    food->Feed(0.0f);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_FLOAT_EQ(changes[0].nutritionScoreDelta, 0.0f);
    EXPECT_EQ(changes[0].newBodyPartsCount, 0);
    EXPECT_FLOAT_EQ(changes[0].nutritionScore, 5.0f);
    food->SetState(false);
    food->Feed(50.0f);
    EXPECT_FLOAT_EQ(food->GetScore(false), 5.0f);
    EXPECT_EQ(changes.size(), 1u);
}

TEST_F(GrowthTest, PartsBoughtByFoodJoinTheBodyBeforeTheTail) {
    SnakeController* bot = Spawn(PlayerType::Bot);
    // The tail is remembered before feeding; finding the same object at the back afterwards shows
    // that new parts were inserted ahead of it.
    game::SnakeBodyPart* tail = bot->BodyParts().back();
    bot->GetFoodProcessor()->settings.Deserialize(engine::AssetReader(nlohmann::json{{"_nextBodyPartNutritionMultiplier", 1.0f}}, "Growth.json"));
    bot->GetFoodProcessor()->Initialize(0.0f, 3);
    bot->Feed(3.0f + 6.0f, true); // two parts, at 3 and 6
    EXPECT_EQ(bot->PiecesCount(), 4);
    EXPECT_EQ(bot->BodyParts().back(), tail);
}

// Progress is the score's share of the way from the minimum to the boss score: 250 of 1000 is
// 0.25, and a quarter of the way from 1 to 3 gives a size of 1.5. The processor is stepped before
// each reading so that the size catches up with the score or settings. With the minimum equal to
// the boss score the span is zero, and progress falls back to 0 and the size to 1.
TEST_F(GrowthTest, TheScaleFollowsTheEatenScoreTowardsTheBossScore) {
    FoodProcessor::Settings settings;
    settings.overallScaleRange = {1.0f, 3.0f};
    settings.defaultBossNutritionScore = 1000;
    FoodProcessor* food = Processor(settings);
    food->Feed(250.0f);
    Step();
    EXPECT_NEAR(food->Size(), 1.5f, 1e-4f);
    EXPECT_NEAR(food->ScaleProgress(), 0.25f, 1e-4f);
    food->settings.overallScaleNutritionMin = 1000.0f; // min equals the boss score
    Step();
    EXPECT_FLOAT_EQ(food->ScaleProgress(), 0.0f);
    EXPECT_FLOAT_EQ(food->Size(), 1.0f);
}

// The stage limits are shares of the boss score, here 200, 500 and 1000. A score of 600 is past
// the first two, yet each announcement advances one stage, so reaching index 2 takes two of them.
TEST(SnakeBodyEvolutionTest, OneStagePerChangeAndTheWeightWithinTheStage) {
    game::SnakeBodyEvolutionSettings settings;
    settings.evolutionDatas = {0.2f, 0.5f, 1.0f};
    game::SnakeBodyEvolution evolution;
    evolution.Initialize(&settings, nullptr, 1000);
    NutritionChangeData data;
    data.nutritionScore = 600.0f;
    evolution.OnNutritionChanged(data);
    EXPECT_EQ(evolution.CurrentEvolutionIndex(), 1);
    evolution.OnNutritionChanged(data);
    EXPECT_EQ(evolution.CurrentEvolutionIndex(), 2);
    evolution.OnNutritionChanged(data); // the last stage
    EXPECT_EQ(evolution.CurrentEvolutionIndex(), 2);

    struct Row {
        int stage;
        float score;
        float weight;
    };
    // The weight is the score's position between the previous limit and the stage's own, clamped
    // to 0 and 100. In stage 1, 350 lies halfway between 200 and 500 and gives 50; stage 0 starts
    // from 0, so 100 of 200 gives 50 too. GrowCurrent leaves the stage alone: 900 in stage 1 stays
    // at 100.
    for (const Row row : {Row{1, 350, 50}, Row{1, 100, 0}, Row{1, 900, 100}, Row{2, 750, 50}, Row{2, 1200, 100}, Row{0, 100, 50}}) {
        game::SnakeBodyEvolution e;
        e.Initialize(&settings, nullptr, 1000);
        for (int i = 0; i < row.stage; ++i) e.Evolve(false);
        e.GrowCurrent(row.score);
        EXPECT_FLOAT_EQ(e.TargetBlendShapeWeight(), row.weight) << row.stage << " " << row.score;
    }
}

// Configurations that would loop or divide by zero are refused when they load.
struct BrokenCase {
    const char* name;
    const char* type;
    const char* json;
    const char* field;
};

class BrokenConfigTest : public testsupport::EngineFixture, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenConfigTest, IsRefusedNamingTheAssetAndTheField) {
    const BrokenCase& c = GetParam();
    // The capture has to exist before Deserialize runs, since the refusal is logged there.
    testsupport::LogCapture log(engine::LogLevel::Error);
    const nlohmann::json json = nlohmann::json::parse(c.json);
    const engine::AssetReader reader(json, "Gameplay/Snake/Broken.json");
    std::unique_ptr<engine::Asset> asset;
    // Any type other than "template" or "skin" is loaded as a spawner configuration, so a new kind
    // of asset needs its own branch here.
    if (std::string(c.type) == "template") asset = std::make_unique<game::SnakeTemplateConfig>();
    else if (std::string(c.type) == "skin") asset = std::make_unique<game::SnakeSkinConfig>();
    else asset = std::make_unique<game::SnakeSpawnerConfig>();
    asset->Deserialize(reader);
    EXPECT_TRUE(reader.Failed()) << c.name;
    EXPECT_TRUE(log.Has({"Gameplay/Snake/Broken", c.field})) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Configs, BrokenConfigTest,
    ::testing::Values(BrokenCase{"part price of zero", "template", R"({"food": {"_nextBodyPartNutritionMultiplier": 0}})", "food._nextBodyPartNutritionMultiplier"},
                      BrokenCase{"no price mode", "template",
                                 R"({"food": {"nextBodyPartWithMultiplierEnabled": false, "nextBodyPartWithScoreThresholdEnabled": false}})",
                                 "food.nextBodyPartWithScoreThresholdEnabled"},
                      BrokenCase{"threshold over zero parts", "template",
                                 R"({"food": {"nextBodyPartWithMultiplierEnabled": false, "maxBodyPartsCount": 0}})", "food.maxBodyPartsCount"},
                      BrokenCase{"one evolution stage", "template", R"({"body": {"_bodyEvolutionSettings": {"evolutionDatas": [0.5]}}})",
                                 "body._bodyEvolutionSettings.evolutionDatas"},
                      BrokenCase{"no shed food rows", "template", R"({"controller": {"eatenFoodParams": []}})", "controller.eatenFoodParams"},
                      BrokenCase{"feed without duration", "template", R"({"controller": {"fakeFeedDurationRange": {"x": 0, "y": 1}}})",
                                 "controller.fakeFeedDurationRange"},
                      BrokenCase{"feed without steps", "template", R"({"controller": {"maxFeedCountPerSecond": 0}})", "controller.maxFeedCountPerSecond"},
                      BrokenCase{"skin without slots", "skin", R"({"skins": []})", "skins"},
                      BrokenCase{"bots without skins", "spawner", R"({"fallbackBotSkins": []})", "fallbackBotSkins"}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores here, so "part price of zero"
        // becomes "part_price_of_zero". Names must still differ after the replacement. The cast is
        // needed because isalnum is undefined for negative char values.
        std::string name = info.param.name;
        for (char& ch : name) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    });

TEST_F(GrowthTest, EveryShippedGameplayAssetLoads) {
    const std::filesystem::path root = std::filesystem::path(COILFRAY_ASSETS_DIR) / "Gameplay";
    int loaded = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".json") continue;
        // The registry is asked for a path relative to the assets folder, with forward slashes and
        // no extension, hence the conversion.
        std::string path = std::filesystem::relative(entry.path(), COILFRAY_ASSETS_DIR).replace_extension().generic_string();
        EXPECT_NE(engine::AssetRegistry::Load(path), nullptr) << path;
        ++loaded;
    }
    // Without this check a folder holding no JSON files would let the test pass with nothing
    // loaded.
    EXPECT_GT(loaded, 10);
}

} // namespace
