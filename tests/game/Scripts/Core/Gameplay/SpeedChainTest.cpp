/*
 * Pins how a snake's speed is built from a chain of calculators. The fold tests use a fake factory
 * whose calculators return fixed values, so just the order, the multiply or add choice and the cap
 * matter. The other tests resolve the aggregator from the container and run real calculators
 * against a spawned snake. In both, configs go in by raw pointer through Initialize with a cap
 * factor of 3, and CalculateSpeedModifier turns a base speed into the final one. Calculators that
 * depend on time move on through Time::BeginFrame, which has to come before the evaluation that
 * should see it.
 */
#include "SnakeFixture.h"

#include "game/Scripts/Core/Gameplay/Boosters/BaseBooster.h"
#include "game/Scripts/Core/Gameplay/Boosters/BoostersProcessor.h"

#include "game/Components/AbstractFactory/Core/IAbstractFactory.h"
#include "game/Scripts/Configs/SpeedCalculatorConfigs.h"
#include "game/Scripts/Core/Gameplay/Speed/SnakeSpeedAggregator.h"
#include "game/Scripts/Core/Gameplay/Speed/SpeedCalculators.h"

#include "engine/physics/BoxCollider.h"

#include <map>
#include <memory>
#include <vector>

using game::PlayerType;
using game::SnakeController;
using game::SpeedCalculatorType;

namespace {

// A calculator with a fixed value that counts its evaluations.
class FixedCalculator : public game::SnakeSpeedCalculator {
public:
    explicit FixedCalculator(float value) : _value(value) {}
    float CalculateSpeedModifier() override {
        ++calls;
        return _value;
    }
    int calls = 0;

private:
    float _value;
};

class FixedFactory : public game::IAbstractFactory<game::SnakeSpeedCalculator, SpeedCalculatorType> {
public:
    std::map<SpeedCalculatorType, float> values;
    std::vector<std::unique_ptr<FixedCalculator>> made;
    // Returns a raw pointer while made keeps ownership, so the factory has to outlive the
    // aggregator that uses it. A type without an entry in values yields null. Growing the vector
    // moves the unique_ptrs and not the calculators, so pointers handed out earlier stay valid.
    game::SnakeSpeedCalculator* Create(SpeedCalculatorType type) override {
        const auto found = values.find(type);
        if (found == values.end()) return nullptr;
        made.push_back(std::make_unique<FixedCalculator>(found->second));
        return made.back().get();
    }
};

// One step of the chain: multiply scales the running speed by value, otherwise value is added to
// it. Values reach the factory keyed by type, so a case that repeated a type would give both links
// the later value.
struct Link {
    SpeedCalculatorType type;
    float value;
    bool multiply;
};

struct FoldCase {
    const char* name;
    std::vector<Link> chain;
    float expected; // for a base speed of 2 and the cap of 3 x base
};

class SpeedFoldTest : public ::testing::TestWithParam<FoldCase> {};

TEST_P(SpeedFoldTest, TheChainFoldsInOrderOnceEachAndIsCapped) {
    const FoldCase& c = GetParam();
    FixedFactory factory;
    std::vector<std::unique_ptr<game::SpeedCalculatorConfig>> owned;
    // Two parallel lists: owned keeps the configs alive, configs passes them on in chain order.
    std::vector<game::SpeedCalculatorConfig*> configs;
    for (const Link& link : c.chain) {
        owned.push_back(std::make_unique<game::SpeedCalculatorConfig>());
        owned.back()->type = link.type;
        owned.back()->multiply = link.multiply;
        factory.values[link.type] = link.value;
        configs.push_back(owned.back().get());
    }
    game::SnakeSpeedAggregator aggregator;
    aggregator.Construct(&factory);
    aggregator.Initialize(configs, nullptr, 3.0f);
    EXPECT_FLOAT_EQ(aggregator.CalculateSpeedModifier(2.0f), c.expected) << c.name;
    // One evaluation of the chain has to ask each calculator exactly once, in the capped case too.
    for (const auto& calculator : factory.made) EXPECT_EQ(calculator->calls, 1);
}

// With a base of 2, multiply then add is 2 x 2 + 1 = 5, while add then multiply is (2 + 1) x 2 =
// 6, so swapping the links shows up. The capped case would reach 2 x 2 x 2 = 8 and stops at 3 x 2
// = 6. The last case gives 2 - 5 = -3: the cap limits the top alone, and a negative speed passes
// through.
INSTANTIATE_TEST_SUITE_P(
    Chains, SpeedFoldTest,
    ::testing::Values(FoldCase{"empty", {}, 2.0f}, FoldCase{"multiply", {{SpeedCalculatorType::ScaleToSpeed, 1.5f, true}}, 3.0f},
                      FoldCase{"add", {{SpeedCalculatorType::NutritionToSpeed, 1.0f, false}}, 3.0f},
                      FoldCase{"multiply then add", {{SpeedCalculatorType::ScaleToSpeed, 2.0f, true}, {SpeedCalculatorType::NutritionToSpeed, 1.0f, false}}, 5.0f},
                      FoldCase{"add then multiply", {{SpeedCalculatorType::NutritionToSpeed, 1.0f, false}, {SpeedCalculatorType::ScaleToSpeed, 2.0f, true}}, 6.0f},
                      FoldCase{"capped", {{SpeedCalculatorType::Booster, 2.0f, true}, {SpeedCalculatorType::NearbyEnemy, 2.0f, true}}, 6.0f},
                      FoldCase{"zero stops", {{SpeedCalculatorType::Legs, 0.0f, true}}, 0.0f},
                      FoldCase{"no lower bound", {{SpeedCalculatorType::Legs, -5.0f, false}}, -3.0f}));

class SpeedCalculatorsTest : public snaketest::SnakeFixture {
protected:
    // The list moves into a member so that it outlives this call. The pointers in it still refer
    // to the test's local configs, which therefore have to stay in scope until the last
    // evaluation.
    game::SnakeSpeedAggregator* Chain(SnakeController* snake, std::vector<game::SpeedCalculatorConfig*> configs) {
        chainConfigs = std::move(configs);
        auto* aggregator = container.Resolve<game::SnakeSpeedAggregator>();
        aggregator->Initialize(chainConfigs, snake, 3.0f);
        return aggregator;
    }
    std::vector<game::SpeedCalculatorConfig*> chainConfigs;
};

TEST_F(SpeedCalculatorsTest, ABiggerSnakeIsFaster) {
    SnakeController* bot = Spawn(PlayerType::Bot);
    bot->GetFoodProcessor()->settings.overallScaleRange = {0.0f, 4.0f};
    game::ScaleToSpeedConfig scale;
    scale.scaleToSpeedModifier = 0.5f;
    game::SnakeSpeedAggregator* chain = Chain(bot, {&scale});
    FeedTo(bot, 500.0f); // scale 2
    Step();
    // The part of the scale above 1 is weighted by the modifier: 1 + (2 - 1) x 0.5 = 1.5, so a
    // base of 4 becomes 6.
    EXPECT_NEAR(chain->CalculateSpeedModifier(4.0f), 1.5f * 4.0f, 1e-4f);
    bot->GetFoodProcessor()->settings.overallScaleRange = {0.0f, 1.6f}; // scale 0.8 at half progress
    Step();
    // A scale under 1 slows the snake by the same formula: 1 + (0.8 - 1) x 0.5 = 0.9.
    EXPECT_NEAR(chain->CalculateSpeedModifier(4.0f), 0.9f * 4.0f, 1e-4f);
}

TEST_F(SpeedCalculatorsTest, BoosterAndEnemyInFrontGiveFourTimesCappedAtThree) {
    SnakeController* bot = Spawn(PlayerType::Bot);
    // The snake's own boosters processor runs the Speed booster.
    auto* boosters = bot->gameObject()->GetComponent<game::BoostersProcessor>();
    ASSERT_NE(boosters, nullptr);
    boosters->TryActivateBooster(game::BoosterType::Speed, 10.0f);
    engine::GameObject* enemy = engine::GameObject::Create("Enemy");
    enemy->SetLayer(game::SnakeLayers::SNAKE_BODY);
    // Two units ahead of the bot, inside the ray length of 5 set below.
    enemy->transform()->SetPosition({0, 0, 2.0f});
    enemy->AddComponent<engine::BoxCollider>();
    engine::Physics::SyncTransforms();
    game::BoosterSpeedConfig boost;
    boost.speedModifier = 1.0f;
    game::NearbyEnemySpeedConfig near;
    near.speedIncrease = 1.0f;
    // Works as a rate: 1000 x 0.016 s is far beyond a full blend, so the enemy's increase is
    // complete after a single frame and the exact comparisons below hold.
    near.speedChangeLerpTime = 1000.0f;
    near.baseRaycastDistance = 5.0f;
    near.raycastLayerMask = game::SnakeLayers::BODIES;
    game::SnakeSpeedAggregator* chain = Chain(bot, {&boost, &near});
    engine::Time::BeginFrame(0.016f);
    // Both calculators give a factor of 1 + 1 = 2, so the product 4 is cut to 3 x 1.
    EXPECT_FLOAT_EQ(chain->CalculateSpeedModifier(1.0f), 3.0f);
    boosters->GetBooster(game::BoosterType::Speed)->ChangeState(false);
    // With the booster off just the enemy's factor of 2 is left, which is under the cap and so
    // shows unclipped.
    EXPECT_FLOAT_EQ(chain->CalculateSpeedModifier(1.0f), 2.0f);
    auto* enemyCalculator = dynamic_cast<game::NearbyEnemySpeedCalculator*>(chain->GetSpeedCalculator(SpeedCalculatorType::NearbyEnemy));
    ASSERT_NE(enemyCalculator, nullptr);
    EXPECT_TRUE(enemyCalculator->IsEnemyInFront());
}

TEST_F(SpeedCalculatorsTest, WithoutABoostersProcessorTheBoosterIsNeutral) {
    SnakeController* bot = Spawn(PlayerType::Bot);
    game::BoosterSpeedConfig boost;
    boost.speedModifier = 5.0f;
    // No Speed booster has been started, so the modifier of 5 stays out and the base speed comes
    // back unchanged.
    EXPECT_FLOAT_EQ(Chain(bot, {&boost})->CalculateSpeedModifier(2.0f), 2.0f);
}

TEST_F(SpeedCalculatorsTest, EatingRaisesTheNutritionBoostToItsMaximumThenItDecaysToZero) {
    SnakeController* bot = Spawn(PlayerType::Bot);
    game::NutritionToSpeedConfig nutrition;
    // Additive, so the boost is added to the base of 3 in the checks below.
    nutrition.multiply = false;
    nutrition.speedIncreasePerFoodPiece = 0.5f;
    nutrition.maxSpeedIncrease = 2.0f;
    nutrition.delayBeforeSpeedDecrease = 1.0f;
    nutrition.speedDecreasePerSecond = 1.0f;
    game::SnakeSpeedAggregator* chain = Chain(bot, {&nutrition});
    auto* calculator = dynamic_cast<game::NutritionToSpeedCalculator*>(chain->GetSpeedCalculator(SpeedCalculatorType::NutritionToSpeed));
    ASSERT_NE(calculator, nullptr);
    engine::Time::BeginFrame(5.0f);
    for (int piece = 0; piece < 3; ++piece) bot->OnCollectableProcessed.Invoke(nullptr);
    EXPECT_FLOAT_EQ(calculator->TargetSpeedModifier(), 2.0f);
    engine::Time::BeginFrame(0.5f); // 0.5 s after the last piece: no decay yet
    EXPECT_FLOAT_EQ(chain->CalculateSpeedModifier(3.0f), 5.0f);
    engine::Time::BeginFrame(0.5f); // now the delay has passed
    // Half a second at 1 per second takes 0.5 off the boost of 2, leaving 3 + 1.5 = 4.5.
    EXPECT_FLOAT_EQ(chain->CalculateSpeedModifier(3.0f), 4.5f);
    // Ten more half-second frames would take off 5, more than the 1.5 left, so this also shows
    // that the decay stops at zero. The chain is evaluated in every frame because nothing else
    // here runs the calculator.
    for (int i = 0; i < 10; ++i) {
        engine::Time::BeginFrame(0.5f);
        chain->CalculateSpeedModifier(3.0f);
    }
    EXPECT_FLOAT_EQ(calculator->TargetSpeedModifier(), 0.0f);
    EXPECT_FLOAT_EQ(chain->CalculateSpeedModifier(3.0f), 3.0f);
}

TEST_F(SpeedCalculatorsTest, LegsWithoutTheEvolutionAddNothing) {
    SnakeController* bot = Spawn(PlayerType::Bot);
    game::LegsSpeedCalculatorConfig legs;
    legs.multiply = false;
    legs.bonusSpeed = 2.0f;
    // Adding the bonus would give 4; the unchanged 2 shows that it depends on the evolution and
    // not on the config alone.
    EXPECT_FLOAT_EQ(Chain(bot, {&legs})->CalculateSpeedModifier(2.0f), 2.0f);
}

} // namespace
