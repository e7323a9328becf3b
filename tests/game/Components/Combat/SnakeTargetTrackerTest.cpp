/*
 * Checks that a drone's target tracker passes over the head of the snake that owns the drone. Two
 * snakes are spawned within the tracker's radius, with the owner's head nearer, and a fake
 * assistant tells the tracker which snake is its owner. After some steps the enemy's head has to
 * be the current target and the only one counted.
 */
#include "game/Scripts/Core/Gameplay/SnakeFixture.h"
#include "game/support/SnakeBodyPartTestAccess.h"

#include "game/Components/Combat/TrackerSupport.h"

#include "game/Components/Combat/Targeting/ISnakeDroneAssistant.h"
#include "game/Components/Combat/Targeting/SnakeTargetTracker.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <gtest/gtest.h>

namespace combattest {
namespace {

struct FakeDrone : game::Combat::ISnakeDroneAssistant {
    game::SnakeController* owner = nullptr;
    game::SnakeController* GetOwnerSnake() const override { return owner; }
};

class SnakeTargetTrackerTest : public snaketest::SnakeFixture {
protected:
    // The head's hit box carries the head's damageable, as the drone's projectiles see it.
    static game::Combat::IDamageable* MakeHeadDamageable(game::SnakeController* snake) {
        // Creates nothing despite its name: it looks up the damageable on the head's collider
        // object and fails the test if there is none.
        auto* damageable = game::SnakeBodyPartTestAccess::Collider(*snake->Head())->gameObject()->GetComponent<game::Combat::IDamageable>();
        EXPECT_NE(damageable, nullptr);
        return damageable;
    }
};

TEST_F(SnakeTargetTrackerTest, TheDronesOwnHeadIsNeverChosenEvenWhenItIsInside) {
    game::SnakeController* own = Spawn(game::PlayerType::LocalPlayer, {0.0f, 0.0f, 0.0f});
    game::SnakeController* enemy = Spawn(game::PlayerType::Bot, {6.0f, 0.0f, 0.0f});
    ASSERT_NE(own, nullptr);
    ASSERT_NE(enemy, nullptr);
    // Called for its check alone. The own head must carry a damageable too, or it would be passed
    // over for lack of one and the test would prove nothing.
    MakeHeadDamageable(own);
    game::Combat::IDamageable* enemyHead = MakeHeadDamageable(enemy);

    engine::GameObject* droneObject = engine::GameObject::Create("Drone");
    // The own head is 1 unit away and the enemy's about 6.1, both well inside the radius of 15.
    droneObject->transform()->SetPosition({0.0f, 0.0f, 1.0f});
    droneObject->AddComponent<engine::SphereCollider>();
    droneObject->AddComponent<engine::Rigidbody>();
    auto* tracker = droneObject->AddComponent<game::Combat::SnakeTargetTracker>();
    FakeDrone drone;
    // The owner and the radius are set before Initialize, which receives the drone by address.
    drone.owner = own;
    tracker->detectionRadius = 15.0f;
    tracker->Initialize(&drone);
    EXPECT_EQ(tracker->Assistant(), &drone);

    Step(20);
    EXPECT_EQ(tracker->CurrentTarget(), enemyHead); // the own head is closer, but refused
    EXPECT_EQ(tracker->TargetsInRangeCount(), 1);
}

} // namespace
} // namespace combattest
