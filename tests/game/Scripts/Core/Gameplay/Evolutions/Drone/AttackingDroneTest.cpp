/*
 * Spawns snakes with an equipped attacking drone and checks how the drone follows, aims, fires and
 * disappears. The fixture equips the product before a test spawns anything, so a local player's
 * snake starts with its drone. The tests reach it from the snake through its evolutions controller
 * to the drone evolution, then to the drone, its turret and its moving body. Frames are advanced
 * with Step, because flight, aiming, firing and the final removal of objects take effect over
 * frames. The last two tests need no drone: they check the refusal of a wrong config and the
 * head's role as a target.
 */
#include "game/Scripts/Core/Gameplay/SnakeFixture.h"
#include "game/support/OwnedPurchaseRule.h"

#include "game/Components/Combat/Health/Core/IDamageable.h"
#include "game/Components/Combat/Targeting/SnakeTargetTracker.h"
#include "game/Components/Combat/Weapons/Projectile.h"
#include "game/Components/Combat/Weapons/ProjectileWeapon.h"
#include "game/Components/PurchaseableEntities/IPurchaseProcessor.h"
#include "game/Scripts/Core/Gameplay/Evolutions/Drone/AttackingDroneEvolutionConfig.h"
#include "game/Scripts/Core/Gameplay/Evolutions/Drone/AttackingDroneShooting.h"
#include "game/Scripts/Core/Gameplay/Evolutions/Drone/AttackingDroneSnakeEvolution.h"
#include "game/Scripts/Core/Gameplay/Evolutions/Drone/DroneCalculatorConfigs.h"
#include "game/Scripts/Core/Gameplay/Evolutions/Drone/SnakeDroneAssistant.h"
#include "game/Scripts/Core/Gameplay/Evolutions/Drone/SnakeDroneMovement.h"
#include "game/Scripts/Core/Gameplay/Evolutions/SnakeEvolutionsConfig.h"
#include "game/Scripts/Core/Gameplay/Evolutions/SnakeEvolutionsController.h"
#include "game/Scripts/Core/Gameplay/Evolutions/TwoHeadsEvolutionConfig.h"
#include "game/Scripts/Core/Gameplay/Head/SnakeHeadDamageable.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

#include <cmath>
#include <stdexcept>
#include <string>

using game::PlayerType;
using game::SnakeController;
using game::SnakeEvolutionType;

namespace {

using OwnedRule = testsupport::OwnedPurchaseRule;

// The level's snake container with the shipped drone product bought and equipped; the snake
// templates' evolution list holds it and the (unequipped) legs.
class AttackingDroneTest : public snaketest::SnakeFixture {
protected:
    // Runs before a test spawns its first snake. The product needs its purchase rule from
    // Initialize before SetEquipped, and the list asset is changed in place, so a snake spawned
    // afterwards finds the product already equipped.
    void Bind(engine::DiContainer&) override {
        product = engine::AssetRegistry::Load<game::AttackingDroneEvolutionConfig>("Gameplay/Snake/Evolutions/AttackingDroneEvolutionConfig");
        ASSERT_NE(product, nullptr);
        product->Initialize(&owned);
        product->SetEquipped(true);
        auto* list = engine::AssetRegistry::Load<game::SnakeEvolutionsConfig>(game::SnakeEvolutionsController::EvolutionsListPath);
        ASSERT_NE(list, nullptr);
        auto* legs = engine::AssetRegistry::Load<game::EvolutionProduct>("Gameplay/Snake/Evolutions/LegsSnakeEvolutionConfig");
        list->evolutionConfigs = {legs, product};
    }

    // The null start value matters: a failed lookup leaves null for the dynamic_cast, which passes
    // it on, so callers get null both for a missing evolution and for one of another class.
    static game::AttackingDroneSnakeEvolution* DroneEvolution(SnakeController* snake) {
        game::SnakeEvolution* evolution = nullptr;
        snake->gameObject()->GetComponent<game::SnakeEvolutionsController>()->GetEvolutionByType(SnakeEvolutionType::AttackingDrone, evolution);
        return dynamic_cast<game::AttackingDroneSnakeEvolution*>(evolution);
    }
    // Null has two causes: the snake has no drone evolution, or the evolution exists but is
    // switched off and has given up its drone. The unequip test relies on the second.
    static game::SnakeDroneAssistant* Drone(SnakeController* snake) {
        game::AttackingDroneSnakeEvolution* evolution = DroneEvolution(snake);
        return evolution ? evolution->Drone() : nullptr;
    }
    // The drone is dereferenced unchecked, so callers must have a live one.
    static game::AttackingDroneShooting* Turret(game::SnakeDroneAssistant* drone) {
        return drone->gameObject()->GetComponentInChildren<game::AttackingDroneShooting>();
    }
    // The flying part is the object with the movement component. Tests read position from here but
    // scale from the drone's own transform.
    static engine::Transform* Body(game::SnakeDroneAssistant* drone) {
        return drone->gameObject()->GetComponentInChildren<game::SnakeDroneMovement>()->transform();
    }
    // A snake that stays where it was put.
    SnakeController* Still(PlayerType type, engine::Vector3 position, float yaw = 0.0f) {
        SnakeController* snake = Spawn(type, position, yaw);
        // Stops the head after the spawn, so distances and angles worked out from the spawn
        // position stay valid while frames pass.
        snake->HeadMovement()->SetState(false);
        return snake;
    }
    // The yaw (degrees) that looks from one point to another.
    static float YawTowards(const engine::Vector3& from, const engine::Vector3& to) {
        // The x difference comes first because yaw 0 looks along +z and yaw 90 along +x. From the
        // origin to (6, 0, 3) this gives atan2(6, 3), about 63.4 degrees. The factor turns radians
        // into degrees.
        return std::atan2(to.x - from.x, to.z - from.z) * 57.2957795f;
    }

    // The product is given a pointer to this rule, so the rule has to live as long as the product
    // is used by a test.
    OwnedRule owned;
    game::AttackingDroneEvolutionConfig* product = nullptr;
};

// Covers the drone's set-up, its flight and its scale in turn. The drone has no parent, so it has
// to follow the head by its own movement and does not inherit the head's scale.
TEST_F(AttackingDroneTest, TheDroneHoversByTheMovingHeadAtItsSpeedAndGrowsWithIt) {
    SnakeController* player = Spawn(PlayerType::LocalPlayer);
    game::SnakeDroneAssistant* drone = Drone(player);
    ASSERT_NE(drone, nullptr);
    EXPECT_TRUE(drone->IsInitialized());
    EXPECT_EQ(drone->GetOwnerSnake(), player);
    EXPECT_EQ(drone->gameObject()->scene(), player->gameObject()->scene());
    EXPECT_EQ(drone->transform()->parent(), nullptr);
    EXPECT_FLOAT_EQ(product->followingDroneCalculatorConfig->baseSpeed, player->HeadMovement()->BaseSpeed());

    engine::Transform* head = player->Head()->ScaleTransform();
    const engine::Vector3 start = head->position();
    Step(180);
    // Without this guard the distance check below would also pass for a drone that never moved
    // beside a head that stood still.
    ASSERT_GT(engine::Vector3::Distance(head->position(), start), 5.0f) << "the head moved";
    const engine::Vector3 body = Body(drone)->position();
    // Height is left out here because the hover offset is checked on its own below, where the bob
    // may move the body between 1.4 and 2.6 units above the head.
    const engine::Vector3 flat{body.x - head->position().x, 0.0f, body.z - head->position().z};
    EXPECT_LT(flat.Magnitude(), 5.0f) << "keeps up with the head";
    EXPECT_NEAR(body.y - head->position().y, 2.0f, 0.6f) << "hovers at its offset, bobbing";

    // One frame has to be enough for the drone to take over the new scale. It is compared with the
    // head's world scale, since the drone has no parent to scale it.
    player->Head()->SetScale(2.0f);
    Step();
    EXPECT_GT(drone->transform()->localScale().x, 1.8f) << "grows with the head";
    EXPECT_NEAR(drone->transform()->localScale().x, head->lossyScale().x, 0.05f);
}

// From the player's head the near bot is about 6.7 units away, sqrt(36 + 9), and the far one about
// 10.8, sqrt(81 + 36). Both are in range, so the choice between them rests on distance alone. The
// far bot is spawned first, so picking the first one found would fail.
TEST_F(AttackingDroneTest, TheTurretPicksTheNearestOtherHeadTurnsToItAndItsShotsMakeThatSnakeSpill) {
    SnakeController* player = Still(PlayerType::LocalPlayer, {0, 0, 0});
    SnakeController* far = Still(PlayerType::Bot, {-9.0f, 0, 6.0f}, 90.0f);
    SnakeController* near = Still(PlayerType::Bot, {6.0f, 0, 3.0f}, -90.0f);
    int farHits = 0;
    int nearHits = 0;
    // Subscribed before any frame runs, so the counters include the very first shots.
    far->Head()->OnHitWithProjectileEvent.Subscribe([&] { ++farHits; });
    near->Head()->OnHitWithProjectileEvent.Subscribe([&] { ++nearHits; });
    game::AttackingDroneShooting* turret = Turret(Drone(player));
    ASSERT_TRUE(turret->IsInitialized());
    int started = 0;
    turret->OnStartedFiring.Subscribe([&] { ++started; });

    Step(60);
    ASSERT_TRUE(turret->HasCurrentTarget());
    EXPECT_EQ(turret->CurrentTarget()->GetSceneObject(), near->Head()->gameObject());
    EXPECT_EQ(turret->TargetsInRangeCount(), 2) << "both bot heads, never the player's own";
    EXPECT_TRUE(turret->IsFiring());
    // Sixty frames on one target raise the start event once, not once per shot.
    EXPECT_EQ(started, 1);
    // The angle is measured from the turret itself, which hovers away from the player's head, and
    // only yaw is expected although the target lies at another height.
    const engine::Vector3 from = turret->transform()->position();
    const float wanted = YawTowards(from, near->Head()->transform()->position());
    EXPECT_LT(engine::Quaternion::Angle(turret->transform()->rotation(), engine::Quaternion::Euler(0.0f, wanted, 0.0f)), 3.0f);

    auto hitData = turret->GetHitData();
    ASSERT_TRUE(hitData.has_value());
    EXPECT_EQ(hitData->hitTransform.Get(), near->Head()->transform());
    EXPECT_FLOAT_EQ(hitData->projectileSpeedMultiplier, 1.0f);

    // The hit count runs over all 180 frames, the first 60 included.
    Step(120);
    EXPECT_GT(nearHits, 2) << "the gun keeps hitting the target";
    EXPECT_EQ(farHits, 0) << "shots strike only their target";
}

// The bot stands on the +x side, so the turret must first turn away from its resting rotation,
// which is the identity. That makes the return to it a real movement.
TEST_F(AttackingDroneTest, WhenTheTargetGoesTheTurretStopsFiringAndReturnsToItsRestingRotation) {
    SnakeController* player = Still(PlayerType::LocalPlayer, {0, 0, 0});
    SnakeController* bot = Still(PlayerType::Bot, {7.0f, 0, 0}, -90.0f);
    game::AttackingDroneShooting* turret = Turret(Drone(player));
    int stopped = 0;
    turret->OnStoppedFiring.Subscribe([&] { ++stopped; });
    Step(30);
    ASSERT_TRUE(turret->IsFiring());

    // Moving the body 60 units off takes the bot out of range while it is still alive, so this
    // covers losing a target by distance and not by death.
    bot->HeadMovement()->MovingBody()->SetPosition({60.0f, 0, 0});
    Step(40);
    EXPECT_FALSE(turret->HasCurrentTarget());
    EXPECT_FALSE(turret->IsFiring());
    EXPECT_EQ(stopped, 1);
    EXPECT_FALSE(turret->GetHitData().has_value());
    EXPECT_LT(engine::Quaternion::Angle(turret->transform()->rotation(), engine::Quaternion::identity()), 1.0f);
    auto* weapon = turret->gameObject()->GetComponent<game::Combat::ProjectileWeapon>();
    // Exact comparison is right here: the stored time is only expected to stay untouched, so no
    // rounding comes in.
    const double lastShot = weapon->LastFireTime();
    Step(60);
    EXPECT_EQ(weapon->LastFireTime(), lastShot) << "no shot without a target";
}

// Goes through the ways a drone ends: unequipping, switching the snake's components off and
// destroying the snake.
TEST_F(AttackingDroneTest, UnequippingRemovesTheDroneAndEquippingAgainMakesAFreshOne) {
    SnakeController* player = Still(PlayerType::LocalPlayer, {0, 0, 0});
    Still(PlayerType::Bot, {6.0f, 0, 0}, -90.0f);
    // The Ref can be asked whether its object is still alive after removal. The raw turret pointer
    // below cannot, so it is used only until the product is unequipped.
    const engine::Ref<game::SnakeDroneAssistant> first(Drone(player));
    ASSERT_TRUE(first.IsAlive());
    game::AttackingDroneShooting* turret = Turret(first.Get());
    Step(30);
    ASSERT_TRUE(turret->IsFiring());
    // Makes sure the weapon already has its projectile pool, so the removal below is tested on a
    // drone that has been firing.
    ASSERT_NE(turret->gameObject()->GetComponent<game::Combat::ProjectileWeapon>()->ProjectilePool(), nullptr);

    product->SetEquipped(false);
    // The evolution lets go of its drone at once and stays in the controller as inactive, while
    // the object itself is gone only after the next frame. Hence the Step before the IsAlive
    // check.
    EXPECT_EQ(Drone(player), nullptr);
    EXPECT_FALSE(DroneEvolution(player)->IsActive());
    Step();
    EXPECT_FALSE(first.IsAlive());

    product->SetEquipped(true);
    game::SnakeDroneAssistant* second = Drone(player);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first.Get());
    Step(30);
    EXPECT_TRUE(Turret(second)->IsFiring());

    // Death switches every evolution off: the drone goes with it.
    player->SetComponentsState(false);
    EXPECT_EQ(Drone(player), nullptr);

    // So does the snake's object going away.
    player->SetComponentsState(true);
    // Switching the components on again has made a new drone, since the product is still equipped.
    const engine::Ref<game::SnakeDroneAssistant> third(Drone(player));
    ASSERT_TRUE(third.IsAlive());
    engine::GameObject::Destroy(player->gameObject());
    Step(3);
    EXPECT_FALSE(third.IsAlive());
}

// The evolution is used directly, without a controller. Initialize gets a null snake, and the
// config's type alone must lead to the exception.
TEST_F(AttackingDroneTest, AProductOfAnotherKindUnderTheDronesTypeIsRefused) {
    game::AttackingDroneSnakeEvolution evolution;
    auto* wrong = engine::AssetRegistry::Load<game::TwoHeadsEvolutionConfig>("Gameplay/Snake/Evolutions/TwoHeadsEvolutionConfig");
    try {
        evolution.Initialize(nullptr, wrong);
        FAIL() << "no exception";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "AttackingDroneSnakeEvolution: config is not AttackingDroneEvolutionConfig");
    }
}

// The damageable sits on the head's scaled object but reports the head's own object as its scene
// object, which is what the turret test compares its target with. Damage reaches the snake as one
// projectile hit event, and IsDead follows the snake's death.
TEST_F(AttackingDroneTest, ASnakeHeadIsATargetForTheCombatKitWhileItsSnakeLives) {
    SnakeController* bot = Still(PlayerType::Bot, {0, 0, 0});
    auto* damageable = bot->Head()->ScaleTransform()->gameObject()->GetComponent<game::Combat::IDamageable>();
    ASSERT_NE(dynamic_cast<game::SnakeHeadDamageable*>(damageable), nullptr) << "on the object of the head's box";
    EXPECT_EQ(damageable->GetSceneObject(), bot->Head()->gameObject());
    EXPECT_FALSE(damageable->IsDead());
    int hits = 0;
    bot->Head()->OnHitWithProjectileEvent.Subscribe([&] { ++hits; });
    game::Combat::DamageData damage(10.0f);
    damageable->TakeDamage(damage);
    EXPECT_EQ(hits, 1);
    bot->ForceDie();
    EXPECT_TRUE(damageable->IsDead());
}

} // namespace
