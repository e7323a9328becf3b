/*
 * Plays out bites, bounces, swallowing and the crown on live snakes from the shared fixture,
 * mostly by direct calls and single physics passes. A fight is one ShouldBounce call on the part
 * that was hit, with the hitter as argument: it answers whether to bounce and, if not, carries out
 * the bite, so state must be read before it. Eating goes through Physics, where a main camera
 * decides whether a bitten piece goes back at once or is held as a flight. Crown tests feed snakes
 * to set totals and then query each head's crown controller.
 */
#include "SnakeFixture.h"
#include "game/support/SnakeHeadTestAccess.h"

#include "game/Components/Helpers/CameraHelper.h"
#include "game/Components/Updater/IUpdater.h"
#include "game/Components/Updater/SceneUpdater.h"
#include "game/Scripts/Core/Gameplay/Head/SnakeHeadCrownController.h"
#include "game/Scripts/Core/Gameplay/Skins/SnakeModelAnimator.h"
#include "game/Scripts/Core/Gameplay/Head/SnakeTrigger.h"
#include "game/support/CameraHelperTestAccess.h"

#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"

#include <vector>

using engine::Vector3;
using game::PlayerType;
using game::SnakeController;

namespace {

class FightsTest : public snaketest::SnakeFixture {
protected:
    // Two switched-on bots with these eaten scores (initial score 0 each).
    void Pair(float hitterScore, float otherScore) {
        // The bots stand 40 units apart, so in tests that step no frames the fight comes from the
        // direct ShouldBounce call and not from contact.
        hitter = Spawn(PlayerType::Bot, {-20, 0, 0}, 0.0f, 0);
        other = Spawn(PlayerType::Bot, {20, 0, 0}, 0.0f, 0);
        // The extra parts make sure that BodyParts()[3] exists and that a bite has something to
        // remove.
        other->BodyController()->SpawnBodyParts(4);
        FeedTo(hitter, hitterScore);
        FeedTo(other, otherScore);
    }
    SnakeController* hitter = nullptr;
    SnakeController* other = nullptr;
};

struct BodyFight {
    float hitter;
    float other;
    bool bounces;
};

class BodyFightTest : public FightsTest, public ::testing::WithParamInterface<BodyFight> {};

TEST_P(BodyFightTest, AHeadBouncesOffABiggerBodyAndBitesTheOthers) {
    const BodyFight& c = GetParam();
    Pair(c.hitter, c.other);
    // Taken before ShouldBounce, because that call already shortens the body when it bites.
    const int before = other->PiecesCount();
    game::SnakeBodyPart* part = other->BodyParts()[3];
    EXPECT_EQ(part->ShouldBounce(hitter), c.bounces);
    EXPECT_EQ(other->PiecesCount() < before, !c.bounces);
    EXPECT_TRUE(hitter->IsAlive());
}

// The owner must be strictly bigger to be bounced off: 100 against 100.5 bounces, while the tie at
// 100 bites.
INSTANTIATE_TEST_SUITE_P(Scores, BodyFightTest,
                         ::testing::Values(BodyFight{100.0f, 100.5f, true}, BodyFight{100.0f, 100.0f, false}, BodyFight{100.0f, 40.0f, false}));

TEST_F(FightsTest, APartWithoutOwnerNeitherBouncesNorIsBitten) {
    // Equal scores would normally end in a bite, so only the missing owner can explain why nothing
    // happens here.
    Pair(10, 10);
    game::SnakeBodyPart* tail = other->BodyParts().back();
    tail->Dispose();
    int bitten = 0;
    // Subscribed after Dispose, so the counter covers the ShouldBounce call alone.
    tail->OnBeingEaten.Subscribe([&](const game::SnakeHitEventData&) { ++bitten; });
    EXPECT_FALSE(tail->ShouldBounce(hitter));
    EXPECT_EQ(bitten, 0);
}

struct HeadFight {
    float hitter;
    float other;
    bool otherDies;
};

class HeadFightTest : public FightsTest, public ::testing::WithParamInterface<HeadFight> {};

// ShouldBounce returns false in every case here, so the outcome is read from the bodies: a head
// that is eaten leaves its snake with no parts.
TEST_P(HeadFightTest, OnlyTheStrictlyBiggerHeadEats) {
    const HeadFight& c = GetParam();
    Pair(c.hitter, c.other);
    EXPECT_FALSE(other->Head()->ShouldBounce(hitter)); // a head never asks for a bounce
    EXPECT_EQ(other->BodyParts().empty(), c.otherDies);
    EXPECT_FALSE(hitter->BodyParts().empty());
    if (c.otherDies) {
        EXPECT_EQ(other->GetDeathData().killerSnake, hitter);
    }
}

// A tie goes the other way than on a body: at 60 against 60 neither head eats, whereas a body part
// of an equal snake is bitten.
INSTANTIATE_TEST_SUITE_P(Scores, HeadFightTest,
                         ::testing::Values(HeadFight{80.0f, 50.0f, true}, HeadFight{50.0f, 80.0f, false}, HeadFight{60.0f, 60.0f, false}));

TEST_F(FightsTest, HeadsMeetingThroughTheTriggersLeaveOnlyTheBiggerSnake) {
    Pair(80, 50);
    for (int frame = 0; frame < 25; ++frame) Step(); // grown in; they move apart meanwhile
    // Put the two heads on top of each other; each head's body trigger reports the other's head.
    hitter->HeadMovement()->MovingBody()->SetPosition({0, 0, 0});
    other->HeadMovement()->MovingBody()->SetPosition({0.3f, 0, 0});
    // The order in which the two triggers report does not matter, since the head with 50 cannot
    // eat the one with 80.
    Physics();
    EXPECT_TRUE(other->BodyParts().empty());
    EXPECT_FALSE(hitter->BodyParts().empty());
}

class EatingTest : public snaketest::SnakeFixture {
protected:
    // The piece is filed in the food grid but is not a passive one, and the empty last argument
    // means that no snake is barred from eating it.
    game::FoodPiece* PieceAt(Vector3 position, float score = 2.0f) {
        return Food()->SpawnFood(position, false, true, nullptr, score, 1.0f, {});
    }
    void Camera() {
        engine::GameObject* object = engine::GameObject::Create("Main Camera");
        object->SetTag(engine::Camera::MAIN_CAMERA_TAG);
        object->transform()->SetPosition({0, 30, -5});
        // The direction is the negated position, so the view is centred on the origin, where the
        // mouths and pieces are.
        object->transform()->SetRotation(engine::Quaternion::LookRotation(Vector3{0, -30, 5}));
        object->AddComponent<engine::Camera>();
        // Comes last so that the next lookup finds this camera and not a cached earlier result; a
        // test must call Camera before the bite for the piece to take flight.
        game::CameraHelperTestAccess::ResetCache();
    }
};

TEST_F(EatingTest, AMouthSwallowsFoodAndCreditsItAtTheBite) {
    SnakeController* bot = Spawn(PlayerType::Bot);
    game::FoodPiece* piece = PieceAt({0, 0, 0.5f}, 3.0f);
    int processed = 0;
    bot->OnCollectableProcessed.Subscribe([&](game::BaseCollectable*) { ++processed; });
    Physics();
    EXPECT_EQ(processed, 1);
    EXPECT_FLOAT_EQ(bot->GetNutritionScore(false), 3.0f);
    // Off screen (no camera): credited and taken back at once, without a flight.
    EXPECT_FALSE(piece->gameObject()->activeSelf());
    EXPECT_EQ(bot->Head()->FlightCount(), 0u);
}

TEST_F(EatingTest, APieceBeingEatenCannotBeTakenByAnotherMouth) {
    Camera();
    SnakeController* first = Spawn(PlayerType::Bot);
    SnakeController* second = Spawn(PlayerType::Bot, {0.6f, 0, 0});
    game::FoodPiece* piece = PieceAt({0.3f, 0, 0.5f});
    Physics();
    // The piece lies at x 0.3, midway between mouths at 0 and 0.6, so either may win; the sums
    // check for a single winner without fixing which one.
    EXPECT_EQ(first->Head()->FlightCount() + second->Head()->FlightCount(), 1u);
    EXPECT_FLOAT_EQ(first->GetNutritionScore(false) + second->GetNutritionScore(false), 2.0f);
    EXPECT_TRUE(piece->IsBeingEaten());
    EXPECT_FALSE(piece->BeginEating(second));
    // One of these two calls comes from the snake that already holds the piece, so even the holder
    // cannot begin twice.
    EXPECT_FALSE(piece->BeginEating(first));
}

TEST_F(EatingTest, ASnakeReturnedMidSwallowHandsItsPiecesBack) {
    Camera();
    SnakeController* bot = Spawn(PlayerType::Bot);
    game::FoodPiece* piece = PieceAt({0, 0, 0.5f});
    int eaten = 0;
    piece->OnEaten.Subscribe([&](game::FoodPiece*) { ++eaten; });
    Physics();
    // Without a flight under way, the return below would prove nothing about handing pieces back.
    ASSERT_EQ(bot->Head()->FlightCount(), 1u);
    spawner->ReturnSnakeToPool(bot);
    EXPECT_EQ(eaten, 1);
    EXPECT_FALSE(piece->IsBeingEaten());
    EXPECT_FALSE(piece->gameObject()->activeSelf()); // back with the spawner
    EXPECT_EQ(bot->Head()->FlightCount(), 0u);
}

TEST_F(EatingTest, ASnakeThatDiesMidSwallowHandsItsPiecesBack) {
    Camera();
    SnakeController* bot = Spawn(PlayerType::Bot);
    game::FoodPiece* piece = PieceAt({0, 0, 0.5f});
    int eaten = 0;
    piece->OnEaten.Subscribe([&](game::FoodPiece*) { ++eaten; });
    Physics();
    ASSERT_TRUE(piece->IsBeingEaten());
    // Death alone must release the piece; the snake is not returned to the pool here.
    bot->ForceDie();
    EXPECT_EQ(eaten, 1);
    EXPECT_FALSE(piece->IsBeingEaten());
    EXPECT_EQ(bot->Head()->FlightCount(), 0u);
}

TEST_F(EatingTest, AFlightEndsAtTheMouthAndThenThePieceGoesBack) {
    Camera();
    SnakeController* bot = Spawn(PlayerType::Bot, {}, 0.0f, 1, false);
    game::FoodPiece* piece = PieceAt({0, 0, 0.8f});
    bot->Activate();
    Physics();
    ASSERT_EQ(bot->Head()->FlightCount(), 1u);
    // Stops at the first frame without a flight; the limit of 30 keeps a flight that never ends
    // from hanging the test, and the check below then fails.
    for (int frame = 0; frame < 30 && bot->Head()->FlightCount() > 0; ++frame) Step();
    EXPECT_EQ(bot->Head()->FlightCount(), 0u);
    EXPECT_FALSE(piece->gameObject()->activeSelf());
}

TEST_F(EatingTest, AMouthInViewChompsAtMostOncePerEatDurationAndItsHeadSettlesBack) {
    Camera();
    SnakeController* bot = Spawn(PlayerType::Bot, {}, 0.0f, 1, false);
    // The animator is not there right after the spawn, so the test waits up to 30 frames and stops
    // here rather than use a null pointer below.
    ASSERT_TRUE(StepUntil([&] { return game::SnakeHeadTestAccess::HeadParams(*bot->Head())[0].headEntities[0].animator.Get() != nullptr; }, 30)) << "the head model's animator";
    game::SingleHeadEntity& mouth = game::SnakeHeadTestAccess::HeadParams(*bot->Head())[0].headEntities[0];
    game::SnakeModelAnimator* animator = mouth.animator.Get();
    EXPECT_FALSE(animator->enabled()) << "the animator waits for a bite in view";
    // Each bite uses a new piece at the same spot before the origin, so the head has to stay near
    // it throughout the test.
    const auto bite = [&] {
        PieceAt({0, 0, 0.5f});
        Physics();
    };

    bite();
    EXPECT_EQ(animator->EatCount(), 1);
    EXPECT_TRUE(animator->enabled());
    Step();
    EXPECT_LT(mouth.headModel->localScale().z, 1.0f) << "the head squashes";
    bite();
    EXPECT_EQ(animator->EatCount(), 1) << "a second bite within the eat duration does not chomp again";
    // Long enough to outlast the eat duration, so the scale is back at one and the next bite
    // counts: three bites in all, two chomps.
    for (int frame = 0; frame < 25; ++frame) Step();
    EXPECT_EQ(mouth.headModel->localScale(), engine::Vector3::one());
    bite();
    EXPECT_EQ(animator->EatCount(), 2);
}

TEST_F(EatingTest, ASnakeDoesNotEatWhatItSpilledNorKindsItDoesNotSupport) {
    SnakeController* bot = Spawn(PlayerType::Bot);
    // The list of snakes barred from the piece, which is how spilled food is kept from the snake
    // that dropped it.
    SnakeController* const self[1] = {bot};
    Food()->SpawnFood({0, 0, 0.5f}, false, true, nullptr, 5.0f, 1.0f, self);
    Physics();
    EXPECT_FLOAT_EQ(bot->GetNutritionScore(false), 0.0f);
    // Narrowed only after the first check, so that the zero above is due to the barred list and
    // not to the kind of collectable.
    bot->settings.supportedCollectableTypes = {game::CollectableType::Currency};
    PieceAt({0, 0, -0.5f});
    Physics();
    EXPECT_FLOAT_EQ(bot->GetNutritionScore(false), 0.0f);
}

class CrownTest : public snaketest::SnakeFixture {
protected:
    void Bind(engine::DiContainer& c) override {
        // Kept in a field so that a test can count the handlers that heads add to this updater.
        updater = engine::GameObject::Create("RoundUpdater")->AddComponent<game::SceneUpdater>();
        c.Bind<game::IUpdater>().To<game::SceneUpdater>().FromInstance(updater).WithId(game::UpdaterType::OnlyRound);
    }
    game::SceneUpdater* updater = nullptr;
};

TEST_F(CrownTest, TheBiggestSnakeWearsTheCrown) {
    SnakeController* player = Spawn(PlayerType::LocalPlayer, {}, 180.0f, 0);
    SnakeController* botA = Spawn(PlayerType::Bot, {20, 0, 0}, 0.0f, 0);
    SnakeController* botB = Spawn(PlayerType::Bot, {-20, 0, 0}, 0.0f, 0);
    snakes.local = player;
    // The order matters: between equal top bots the earlier entry wears the crown.
    snakes.bots = {botA, botB};
    // Updates before reading, so each answer reflects the scores just fed without stepping a
    // frame.
    auto crown = [](SnakeController* s) {
        s->Head()->crownController->UpdateCrown();
        return s->Head()->crownController->IsCrownActive();
    };
    FeedTo(player, 50);
    FeedTo(botA, 30);
    FeedTo(botB, 30);
    EXPECT_TRUE(crown(player));
    EXPECT_FALSE(crown(botA)); // the top bot, but the player is bigger
    // FeedTo raises the score to a total and does not add to it: botA goes from 30 to 50 and ties
    // with the player, who keeps the crown.
    FeedTo(botA, 50);
    EXPECT_TRUE(crown(player)); // an equal bot does not take it
    FeedTo(botB, 70);
    EXPECT_FALSE(crown(player));
    EXPECT_TRUE(crown(botB));
    EXPECT_FALSE(crown(botA));
    FeedTo(botA, 70); // equal top bots: the earlier in the list
    EXPECT_TRUE(crown(botA));
    EXPECT_FALSE(crown(botB));
}

TEST_F(CrownTest, TheCrownHandlerIsAddedOncePerHead) {
    SnakeController* bot = Spawn(PlayerType::Bot);
    auto* crown = bot->Head()->crownController;
    EXPECT_EQ(crown->SubscriptionCount(), 1);
    // Taken once the first bot's head has subscribed, so only later additions show up in the
    // difference.
    const std::size_t ticks = updater->OnUpdate().Count();
    for (int life = 0; life < 3; ++life) {
        bot->ForceDie();
        spawner->ReturnSnakeToPool(bot);
        SnakeController* again = nullptr;
        // The pool may hand out another bot first, so up to four spawns are tried to get the same
        // one back; a repeated subscription would only show on a reused head.
        for (int i = 0; i < 4 && again != bot; ++i) again = Spawn(PlayerType::Bot);
    }
    // Had each of the three further lives added a handler, this would be 4.
    EXPECT_EQ(crown->SubscriptionCount(), 1);
    EXPECT_EQ(updater->OnUpdate().Count(), ticks + 2); // the two other pooled bots' heads joined once each
}

} // namespace
