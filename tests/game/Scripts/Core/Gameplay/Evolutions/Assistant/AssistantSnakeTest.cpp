/*
 * Tests the assistant snake as a whole beside its owner, then its speed calculator, food choice
 * and steering step in isolation. In the whole-snake tests the product is equipped before anything
 * spawns, so spawning a player is enough to get an assistant, which is then reached through the
 * owner's SnakeEvolutionsController. An assistant can be destroyed while a test runs, so tests
 * that step the game hold it in an engine::Ref and check that it is alive. The isolated tests
 * replace the evolution with fixed numbers or use a bare head transform, so their expected values
 * can be worked out by hand.
 */
#include "game/Scripts/Core/Gameplay/SnakeFixture.h"
#include "game/support/OwnedPurchaseRule.h"

#include "game/Components/PurchaseableEntities/IPurchaseProcessor.h"
#include "game/Scripts/Configs/SpeedCalculatorConfigs.h"
#include "game/Scripts/Core/Gameplay/Evolutions/Assistant/AssistantCalculators.h"
#include "game/Scripts/Core/Gameplay/Evolutions/Assistant/AssistantSnakeController.h"
#include "game/Scripts/Core/Gameplay/Evolutions/Assistant/AssistantSnakeEvolution.h"
#include "game/Scripts/Core/Gameplay/Evolutions/Assistant/AssistantSnakeEvolutionConfig.h"
#include "game/Scripts/Core/Gameplay/Evolutions/Drone/AttackingDroneShooting.h"
#include "game/Scripts/Core/Gameplay/Evolutions/Drone/AttackingDroneSnakeEvolution.h"
#include "game/Scripts/Core/Gameplay/Evolutions/Drone/SnakeDroneAssistant.h"
#include "game/Scripts/Core/Gameplay/Evolutions/SnakeEvolutionsConfig.h"
#include "game/Scripts/Core/Gameplay/Evolutions/SnakeEvolutionsController.h"
#include "game/Scripts/Core/Gameplay/Evolutions/TwoHeadsEvolutionConfig.h"
#include "game/Scripts/Core/Gameplay/Speed/SnakeSpeedAggregator.h"
#include "game/Scripts/Core/Gameplay/Speed/SpeedCalculators.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

using game::PlayerType;
using game::SnakeController;
using game::SnakeEvolutionType;

namespace {

using OwnedRule = testsupport::OwnedPurchaseRule;

// The level's snake container with the shipped assistant product bought and equipped; the snake
// templates' evolution list holds it and the (unequipped) legs.
class AssistantSnakeTest : public snaketest::SnakeFixture {
protected:
    // The product is initialised and equipped before the list is replaced, so a snake spawned
    // afterwards finds it ready to activate. Legs stay in the list without being equipped.
    void Bind(engine::DiContainer&) override {
        product = engine::AssetRegistry::Load<game::AssistantSnakeEvolutionConfig>("Gameplay/Snake/Evolutions/AssistantSnakeEvolutionConfig");
        ASSERT_NE(product, nullptr);
        product->Initialize(&owned);
        product->SetEquipped(true);
        auto* legs = engine::AssetRegistry::Load<game::EvolutionProduct>("Gameplay/Snake/Evolutions/LegsSnakeEvolutionConfig");
        auto* list = engine::AssetRegistry::Load<game::SnakeEvolutionsConfig>(game::SnakeEvolutionsController::EvolutionsListPath);
        ASSERT_NE(list, nullptr);
        list->evolutionConfigs = {legs, product};
    }

    // The lookup's return value is not needed: if nothing is found the pointer stays null, and a
    // dynamic_cast of null is null again.
    static game::AssistantSnakeEvolution* Evolution(SnakeController* snake) {
        game::SnakeEvolution* evolution = nullptr;
        snake->gameObject()->GetComponent<game::SnakeEvolutionsController>()->GetEvolutionByType(SnakeEvolutionType::AssistantSnake, evolution);
        return dynamic_cast<game::AssistantSnakeEvolution*>(evolution);
    }
    // Returns null both when the evolution is not active and when it has no assistant. The
    // deactivation test relies on this.
    static game::AssistantSnakeController* Assistant(SnakeController* snake) {
        game::AssistantSnakeEvolution* evolution = Evolution(snake);
        return evolution ? evolution->Assistant() : nullptr;
    }
    static game::SnakeEvolutionsController* Evolutions(SnakeController* snake) { return snake->gameObject()->GetComponent<game::SnakeEvolutionsController>(); }
    static engine::Vector3 HeadOf(SnakeController* snake) { return snake->Head()->transform()->position(); }

    OwnedRule owned;
    game::AssistantSnakeEvolutionConfig* product = nullptr;
};

TEST_F(AssistantSnakeTest, TheAssistantSpawnsBesideTheOwnerAsItsOwnKindOfSnakeAndKeepsUpWithIt) {
    // The player spawns away from the origin, so an assistant placed at the bare spawn offset,
    // without the owner's position added, would fail the checks below.
    SnakeController* player = Spawn(PlayerType::LocalPlayer, {10.0f, 0.0f, -5.0f});
    game::AssistantSnakeController* assistant = Assistant(player);
    ASSERT_NE(assistant, nullptr);
    EXPECT_EQ(assistant->GetPlayerType(), PlayerType::AssistantEvolution);
    EXPECT_TRUE(assistant->IsAlive());
    EXPECT_EQ(assistant->OwnerSnake(), player);
    EXPECT_EQ(assistant->gameObject()->scene(), player->gameObject()->scene());
    EXPECT_FLOAT_EQ(assistant->HeadMovement()->BaseSpeed(), player->HeadMovement()->BaseSpeed());
    EXPECT_NE(dynamic_cast<game::AssistantPositionCombiner*>(assistant->MovingDirectionGetter()), nullptr);
    // The cast proves that the calculator registered under this type really is the distance
    // calculator, not just that some calculator is there.
    auto* distance = dynamic_cast<game::DistanceSpeedCalculator*>(
        assistant->HeadMovement()->SpeedAggregator()->GetSpeedCalculator(game::SpeedCalculatorType::AssistantDistanceToSpeed));
    ASSERT_NE(distance, nullptr);
    // Beside the head: the spawn offset along its own (unturned) axes.
    const engine::Vector3 offset = HeadOf(assistant) - HeadOf(player);
    EXPECT_NEAR(offset.x, product->spawnOffset.x, 0.01f);
    EXPECT_NEAR(offset.z, product->spawnOffset.z, 0.01f);

    // The owner runs ahead; the assistant hunts and follows, never left behind.
    float farthest = 0.0f;
    const engine::Vector3 start = HeadOf(player);
    const engine::Ref<game::AssistantSnakeController> handle(assistant);
    for (int i = 0; i < 300; ++i) {
        Step();
        // Checked on each frame, before the distance is measured, so that a snake that died ends
        // the test instead of being dereferenced.
        ASSERT_TRUE(player->IsAlive()) << "frame " << i;
        ASSERT_TRUE(handle.IsAlive()) << "frame " << i;
        // Keeps the largest gap over all 300 frames. A final distance alone would hide an
        // assistant that fell behind and caught up again.
        farthest = std::max(farthest, engine::Vector3::Distance(HeadOf(player), HeadOf(assistant)));
    }
    // An owner that stood still would meet the distance limit trivially, so it must have covered
    // real ground for that limit to mean something.
    EXPECT_GT(engine::Vector3::Distance(HeadOf(player), start), 15.0f) << "the owner moved on";
    EXPECT_LT(farthest, 12.0f);
    EXPECT_LT(std::fabs(HeadOf(assistant).y), 0.01f) << "stays on the ground";
}

TEST_F(AssistantSnakeTest, WhatTheAssistantGainsIsFedToItsOwner) {
    SnakeController* player = Spawn(PlayerType::LocalPlayer);
    game::AssistantSnakeController* assistant = Assistant(player);
    ASSERT_NE(assistant, nullptr);
    // The owner's score is compared with its value before feeding, because a spawned snake need
    // not start at zero. The assistant's score is expected to be exactly the 7 it was fed.
    const float before = player->GetNutritionScore(false);
    assistant->Feed(7.0f, true);
    EXPECT_FLOAT_EQ(player->GetNutritionScore(false), before + 7.0f);
    EXPECT_FLOAT_EQ(assistant->GetNutritionScore(false), 7.0f) << "it grows from it too";
}

TEST_F(AssistantSnakeTest, TheAssistantGoesWithItsOwnerAndEachActivationMakesANewOne) {
    SnakeController* player = Spawn(PlayerType::LocalPlayer);
    const engine::Ref<game::AssistantSnakeController> first(Assistant(player));
    ASSERT_TRUE(first.IsAlive());
    // The extra parts make sure that there are middle parts to follow, and the 60 frames give them
    // time to appear.
    first->BodyController()->SpawnBodyParts(3);
    Step(60);
    // The middle parts (not the head and the tail, which belong to the assistant's object).
    std::vector<engine::Ref<game::SnakeBodyPart>> parts;
    const auto& body = first->BodyParts();
    // Runs from the second part to the last but one: a body of 5 gives indices 1, 2 and 3. Adding
    // 1 to i, instead of subtracting 1 from the unsigned size, keeps an empty body from wrapping
    // round to a huge limit.
    for (std::size_t i = 1; i + 1 < body.size(); ++i) parts.emplace_back(body[i]);
    ASSERT_GE(parts.size(), 3u);

    // Each case pairs a way to switch the evolution off with the way to switch it back on. The
    // lambdas capture nothing, so they convert to plain function pointers, and both receive the
    // snake and the product although each uses only one of them.
    struct Case {
        const char* what;
        void (*off)(SnakeController*, game::EvolutionProduct*);
        void (*on)(SnakeController*, game::EvolutionProduct*);
    };
    const Case cases[] = {
        {"unequipped", [](SnakeController*, game::EvolutionProduct* p) { p->SetEquipped(false); },
         [](SnakeController*, game::EvolutionProduct* p) { p->SetEquipped(true); }},
        {"owner switched off", [](SnakeController* s, game::EvolutionProduct*) { s->SetComponentsState(false); },
         [](SnakeController* s, game::EvolutionProduct*) { s->SetComponentsState(true); }},
    };
    engine::Ref<game::AssistantSnakeController> current = first;
    // The cases build on each other: the assistant made by one case is the one that the next case
    // must see disappear.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.off(player, product);
        // The evolution lets go of its assistant at once, while the object is only required to be
        // gone after the next frame. That is why a step separates the two checks.
        EXPECT_EQ(Assistant(player), nullptr);
        Step();
        EXPECT_FALSE(current.IsAlive());
        c.on(player, product);
        game::AssistantSnakeController* next = Assistant(player);
        ASSERT_NE(next, nullptr);
        EXPECT_NE(next, current.Get());
        EXPECT_TRUE(next->IsAlive());
        current = engine::Ref<game::AssistantSnakeController>(next);
        Step(5);
    }
    int survivors = 0;
    // Survival of at least one part is enough to show that the middle parts were not destroyed
    // together with the assistant they were attached to.
    for (const auto& part : parts) survivors += part.IsAlive() ? 1 : 0;
    EXPECT_GT(survivors, 0) << "the middle parts went back to the evolution's pool, not away with the assistant";

    // The owner's object going away takes the assistant with it, and nothing asks for the owner after.
    engine::GameObject::Destroy(player->gameObject());
    Step(3);
    EXPECT_FALSE(current.IsAlive());
}

TEST_F(AssistantSnakeTest, TheOwnerAndItsAssistantNeitherBiteNorShootEachOther) {
    auto* drone = engine::AssetRegistry::Load<game::EvolutionProduct>("Gameplay/Snake/Evolutions/AttackingDroneEvolutionConfig");
    drone->Initialize(&owned);
    drone->SetEquipped(true);
    SnakeController* player = Spawn(PlayerType::LocalPlayer);
    // The list filled in Bind does not hold the drone, so it is added to this snake's own list and
    // then activated by hand. It has to be in the list before activation can find it by type.
    Evolutions(player)->evolutionConfigs.push_back(drone);
    Evolutions(player)->ActivateEvolution(SnakeEvolutionType::AttackingDrone);
    player->BodyController()->SpawnBodyParts(4);
    Step(60);
    game::AssistantSnakeController* assistant = Assistant(player);
    ASSERT_NE(assistant, nullptr);
    const engine::Ref<game::AssistantSnakeController> handle(assistant);
    // Both piece counts are taken after the bodies have had time to grow and before any contact,
    // so they serve as the baseline for the checks at the end.
    const int ownerParts = player->PiecesCount();
    const int assistantParts = assistant->PiecesCount();
    game::SnakeEvolution* droneEvolution = nullptr;
    ASSERT_TRUE(Evolutions(player)->GetEvolutionByType(SnakeEvolutionType::AttackingDrone, droneEvolution));
    // Head on head, then head on the owner's body, held there for a while.
    const engine::Vector3 spots[] = {HeadOf(player), player->BodyParts()[2]->transform()->position()};
    for (const engine::Vector3& spot : spots) {
        for (int i = 0; i < 20; ++i) {
            // The position is set again before each of the 20 frames, because the assistant's own
            // movement would otherwise carry it away from the spot.
            assistant->HeadMovement()->MovingBody()->SetPosition(spot);
            Step();
        }
    }
    ASSERT_TRUE(handle.IsAlive());
    EXPECT_TRUE(player->IsAlive());
    EXPECT_TRUE(assistant->IsAlive());
    // The owner's count must not change at all. The assistant's may rise, since it can still eat
    // and grow during these frames, but it must not drop.
    EXPECT_EQ(player->PiecesCount(), ownerParts);
    EXPECT_GE(assistant->PiecesCount(), assistantParts);
    auto* turret = static_cast<game::AttackingDroneSnakeEvolution*>(droneEvolution)->Drone()->gameObject()->GetComponentInChildren<game::AttackingDroneShooting>();
    EXPECT_EQ(turret->TargetsInRangeCount(), 0) << "the owner's drone leaves the assistant alone";
    EXPECT_FALSE(turret->IsFiring());
}

TEST_F(AssistantSnakeTest, AProductOfAnotherKindUnderTheAssistantsTypeIsRefused) {
    game::AssistantSnakeEvolution evolution;
    auto* wrong = engine::AssetRegistry::Load<game::TwoHeadsEvolutionConfig>("Gameplay/Snake/Evolutions/TwoHeadsEvolutionConfig");
    try {
        // A null owner is enough here, because the expected exception has to come from checking
        // the config's type. FAIL records a failure and returns without throwing, so it cannot be
        // mistaken for that exception by the catch below.
        evolution.Initialize(nullptr, wrong);
        FAIL() << "no exception";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "AssistantSnakeEvolution: config is not AssistantSnakeEvolutionConfig");
    }
}

// The catch-up factor, from the distance and the two speeds an evolution reports.
class FakeEvolution : public game::AssistantSnakeEvolution {
public:
    // These values stand in for what a spawned evolution would measure, so each case can set
    // distance and speeds without a level.
    float distance = 0.0f;
    float base = 5.0f;
    float owner = 0.0f;
    float GetDistanceFromOwner() const override { return distance; }
    float MovementSpeed() const override { return base; }
    float OwnerSpeed() const override { return owner; }
};

// The expected value is a factor on the assistant's base speed. When linked is false, the
// calculator is never given the evolution. The name becomes part of the test's name, so it must be
// unique and consist of letters, digits and underscores.
struct DistanceCase {
    const char* name;
    bool linked;
    float distance;
    float base;
    float owner;
    float expected;
};

class DistanceSpeedTest : public testsupport::EngineFixture, public ::testing::WithParamInterface<DistanceCase> {};

// Up to the threshold of 5 the distance adds nothing. Beyond it, each unit adds the modifier of
// 0.5 to a factor of 1, so a distance of 9 gives 1 + (9 - 5) x 0.5 = 3.
TEST_P(DistanceSpeedTest, TheAssistantSpeedsUpWithDistanceAndNeverFallsBehindItsOwner) {
    const DistanceCase& c = GetParam();
    game::DistanceSpeedCalculatorConfig config; // threshold 5, modifier 0.5, owner factor 1.1
    auto* snake = engine::GameObject::Create("Assistant")->AddComponent<SnakeController>(); // scale 1
    game::DistanceSpeedCalculator calculator;
    calculator.Initialize(snake, &config);
    FakeEvolution evolution;
    evolution.distance = c.distance;
    evolution.base = c.base;
    evolution.owner = c.owner;
    if (c.linked) calculator.SetSnakeEvolutionsController(&evolution);
    EXPECT_NEAR(calculator.CalculateSpeedModifier(), c.expected, 1e-4f);
}

// The owner's speed sets a lower limit of 1.1 x owner / base. At distance 9, an owner at 13 gives
// 2.86, so the 3 from the distance stands, while 15 gives 3.3 and wins. Close by, an owner at 10
// raises the factor from 1 to 2.2. With a base speed of 0 there is nothing to divide by, so only
// the distance counts, and without a link the factor stays 1.
INSTANTIATE_TEST_SUITE_P(Cases, DistanceSpeedTest,
                         ::testing::Values(DistanceCase{"not_linked", false, 9.0f, 5.0f, 20.0f, 1.0f},
                                           DistanceCase{"within_threshold", true, 4.0f, 5.0f, 0.0f, 1.0f},
                                           DistanceCase{"on_the_threshold", true, 5.0f, 5.0f, 0.0f, 1.0f},
                                           DistanceCase{"nine_away", true, 9.0f, 5.0f, 0.0f, 3.0f},
                                           DistanceCase{"nine_away_owner_slower", true, 9.0f, 5.0f, 13.0f, 3.0f},
                                           DistanceCase{"nine_away_owner_faster", true, 9.0f, 5.0f, 15.0f, 3.3f},
                                           DistanceCase{"close_owner_running", true, 1.0f, 5.0f, 10.0f, 2.2f},
                                           DistanceCase{"no_base_speed", true, 9.0f, 0.0f, 10.0f, 3.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// The steering steps on their own, with the assistant's head at the origin facing +z.
class AssistantStepsTest : public testsupport::EngineFixture {
protected:
    // The base fixture is set up first, because the lines after it already create a game object
    // and load an asset.
    void SetUp() override {
        EngineFixture::SetUp();
        head = engine::GameObject::Create("AssistantHead")->transform();
        food = engine::AssetRegistry::Load<game::FoodPieceConfig>("Gameplay/Food/FoodDefault");
    }
    // The score is what the tracker weighs against distance. The piece stays in the world until
    // the caller destroys it.
    game::FoodPiece* Piece(const engine::Vector3& at, float score) {
        auto* piece = engine::GameObject::Create("Piece")->AddComponent<game::FoodPiece>();
        piece->Initialize(food, score, 1.0f, false, {});
        piece->transform()->SetPosition(at);
        return piece;
    }
    engine::Transform* head = nullptr;
    game::FoodPieceConfig* food = nullptr;
};

TEST_F(AssistantStepsTest, TheRichestClusterWinsOverTheNearestPiece) {
    game::FoodTrackerCalculatorConfig config;
    game::FoodTrackerCalculator tracker;
    tracker.Initialize(&config);
    tracker.SetAssistantSnakeHead(head);
    struct Case {
        const char* what;
        std::vector<std::pair<engine::Vector3, float>> pieces;
        // In the first case the index is unambiguous: the cluster's pieces lie at distances 8, 9
        // and about 8.14, so the one at 8 scores best even if all three share the same sum. Pieces
        // worth 0 must give no target at all, not the first one in the list.
        int best; // index into pieces, -1 for none
    };
    const Case cases[] = {
        // 3 x 1 / sqrt(8) = 1.06 against 1 / sqrt(2) = 0.71.
        {"cluster of three far away", {{{0, 0, 2}, 1.0f}, {{8, 0, 0}, 1.0f}, {{9, 0, 0}, 1.0f}, {{8, 0, 1.5f}, 1.0f}}, 1},
        // 3 x 0.4 / sqrt(8) = 0.42 against 0.71: not more than twice the single piece.
        {"thin cluster", {{{0, 0, 2}, 1.0f}, {{8, 0, 0}, 0.4f}, {{9, 0, 0}, 0.4f}, {{8, 0, 1.5f}, 0.4f}}, 0},
        // At 0.05 the distance counts as 0.1: 1 / sqrt(0.1) = 3.16 loses to 8 / sqrt(4) = 4
        // (unclamped it would be 1 / sqrt(0.05) = 4.47 and win).
        {"very close piece", {{{0, 0, -4}, 8.0f}, {{0.05f, 0, 0}, 1.0f}}, 0},
        {"nothing worth anything", {{{3, 0, 0}, 0.0f}, {{6, 0, 0}, 0.0f}}, -1},
        {"no candidates", {}, -1},
    };
    // One tracker serves all the cases, so a choice made in one must not carry over into the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<game::FoodPiece*> pieces;
        for (const auto& [at, score] : c.pieces) pieces.push_back(Piece(at, score));
        game::FoodPiece* best = tracker.SelectBestTarget(pieces);
        EXPECT_EQ(best, c.best < 0 ? nullptr : pieces[static_cast<std::size_t>(c.best)]);
        for (game::FoodPiece* piece : pieces) engine::GameObject::Destroy(piece->gameObject());
        // Completes the destruction right away, as no frame runs here to do it, so the next case
        // starts without the old pieces.
        engine::World::Instance().FlushDestroyed();
    }
}

TEST_F(AssistantStepsTest, TheFollowingStepTurnsFasterTowardAFarGoal) {
    game::FollowingAssistantCalculatorConfig config; // 180 deg/s, x(2d + 1) beyond 3 units
    struct Case {
        float distance;
        float degreesPerSecond;
    };
    // The near goal lies within the 3 units and keeps the plain rate. At distance 10 the rate is
    // multiplied by 2 x 10 + 1 = 21, which makes 3780 degrees per second.
    for (const Case& c : {Case{2.0f, 180.0f}, Case{10.0f, 21.0f * 180.0f}}) {
        SCOPED_TRACE(c.distance);
        game::FollowingAssistantCalculator step;
        step.Initialize(&config);
        step.SetAssistantSnakeHead(head);
        // Fixes the frame time at 0.01 seconds, so the expected turns are 1.8 degrees for the near
        // goal and 37.8 for the far one.
        engine::Time::BeginFrame(0.01f);
        engine::Vector3 goal{c.distance, 0.0f, 0.0f}; // straight to the right
        engine::Vector3 result;
        step.Calculate(goal, result);
        // With x as the first argument and z as the second, the angle is measured from +z and
        // grows towards +x; the factor converts radians to degrees. The goal lies at 90 degrees,
        // and the expected turn is capped there because the step must not swing past it.
        const float turned = std::atan2(result.x, result.z) * 57.2957795f;
        EXPECT_NEAR(turned, std::min(c.degreesPerSecond * 0.01f, 90.0f), 0.05f);
        // The result is a direction of length 1, however far away the goal is.
        EXPECT_NEAR(result.Magnitude(), 1.0f, 1e-4f);
    }
}

} // namespace
