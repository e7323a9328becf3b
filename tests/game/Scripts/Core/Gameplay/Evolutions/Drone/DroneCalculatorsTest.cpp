/*
 * Checks the drone's movement and aiming calculators by themselves, with no snake or drone
 * spawned. Each test fills a config, hands it to a calculator, sets the frame time by hand and
 * compares the result with a value worked out from the config's numbers. Calculators keep state
 * between Calculate calls, such as the velocity, so the order of the calls is part of each test.
 */
#include "game/support/EngineFixture.h"

#include "game/Components/Combat/TrackerSupport.h"
#include "game/Scripts/Core/Gameplay/Evolutions/Drone/DroneCalculators.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

#include <cmath>

namespace {

using game::FollowingMovementCalculator;

class DroneCalculatorsTest : public testsupport::EngineFixture {
protected:
    void TearDown() override {
        // Objects made by a test are cleared before the base fixture shuts down, so none reach the
        // next test.
        engine::World::Reset();
        EngineFixture::TearDown();
    }
};

// The wanted flight speed by distance to the goal, at head scales 1 and 2 (defaults: base 5,
// arrival 0.5, speed-up beyond 1 unit by 0.5 per unit).
struct SpeedCase {
    float scale;
    float distance;
    float expected;
};

class FollowingSpeedTest : public DroneCalculatorsTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(FollowingSpeedTest, TheWantedSpeedGrowsWithDistanceAndScale) {
    const SpeedCase& c = GetParam();
    engine::GameObject* head = engine::GameObject::Create("Head");
    head->transform()->SetLocalScale(engine::Vector3::one() * c.scale);
    game::FollowingDroneCalculatorConfig config;
    FollowingMovementCalculator step;
    step.Initialize(&config);
    step.SetRoot(head->transform());
    EXPECT_NEAR(step.WantedSpeed(c.distance), c.expected, 1e-4f) << c.scale << " " << c.distance;
}

INSTANTIATE_TEST_SUITE_P(Drone, FollowingSpeedTest,
                         ::testing::Values(SpeedCase{1.0f, 3.0f, 12.5f}, SpeedCase{1.0f, 0.8f, 5.0f}, SpeedCase{1.0f, 0.4f, 0.0f},
                                           SpeedCase{2.0f, 0.8f, 0.0f}, SpeedCase{2.0f, 1.5f, 10.0f}, SpeedCase{2.0f, 3.0f, 25.0f}));

TEST_F(DroneCalculatorsTest, WithinTheArrivalThresholdTheFlightSlowsByTheDecelerationEachFrame) {
    game::FollowingDroneCalculatorConfig config;
    config.useSmoothDamping = false;
    // At 0.02 seconds per frame this allows a change of 1000 * 0.02 = 20, more than the 12.5
    // wanted, so full speed is reached in a single call.
    config.acceleration = 1000.0f;
    FollowingMovementCalculator step;
    step.Initialize(&config);
    // All three Calculate calls run within this one frame time.
    engine::Time::BeginFrame(0.02f);
    engine::Vector3 goal{0, 0, 0};
    engine::Vector3 result;
    step.Calculate(goal, result);  // starts at the goal
    goal = {0, 0, 3};
    step.Calculate(goal, result);  // now flies at 12.5 towards it
    ASSERT_NEAR(step.Velocity().Magnitude(), 12.5f, 1e-3f);
    goal = result;                 // arrived
    const float before = step.Velocity().Magnitude();
    step.Calculate(goal, result);
    // The deceleration is 15 by default, so one call keeps 1 - 15 * 0.02 = 0.7 of the speed: 12.5
    // becomes 8.75, not a sudden stop.
    EXPECT_NEAR(step.Velocity().Magnitude(), before * (1.0f - 15.0f * 0.02f), 1e-3f);
}

// The expected angle is measured from the starting rotation. A target at +x is 90 degrees away, so
// 90 means fully turned.
struct TurnCase {
    bool useSlerp;
    float frameTime;
    float expectedDegrees;
};

class LookAtTurnTest : public DroneCalculatorsTest, public ::testing::WithParamInterface<TurnCase> {};

// A turret facing +z with a target to its right (+x): with slerp at 180 the fraction exceeds 1 and
// it faces the target at once; without slerp it turns 180 degrees per second.
TEST_P(LookAtTurnTest, TheTurretTurnsTowardsItsTarget) {
    const TurnCase& c = GetParam();
    engine::GameObject* turret = engine::GameObject::Create("Turret");
    auto* target = engine::GameObject::Create("Target")->AddComponent<combattest::FakeDamageable>();
    target->transform()->SetPosition({10, 0, 0});
    game::LookAtTargetCalculatorConfig config;
    config.useSlerp = c.useSlerp;
    game::LookAtTargetCalculator step;
    step.Initialize(&config);
    step.SetRoot(turret->transform());
    step.SetCurrentTarget(target, target);
    engine::Time::BeginFrame(c.frameTime);
    // Starts at the identity. The result is passed in again by the second call, so the way back
    // begins from the rotation the first call reached.
    engine::Quaternion goal = turret->transform()->rotation();
    engine::Quaternion result = goal;
    step.Calculate(goal, result);
    EXPECT_NEAR(engine::Quaternion::Angle(engine::Quaternion::identity(), result), c.expectedDegrees, 0.05f);
    // A dead target: back towards the default rotation.
    target->dead = true;
    engine::Time::BeginFrame(0.1f);
    step.Calculate(goal, result);
    EXPECT_LT(engine::Quaternion::Angle(engine::Quaternion::identity(), result), c.expectedDegrees);
}

// With slerp the fraction is 180 * 0.016 = 2.88, capped at the full 90 degrees. Without it the
// turn is 180 * 0.1 = 18 and 180 * 0.25 = 45 degrees, both short of the target.
INSTANTIATE_TEST_SUITE_P(Drone, LookAtTurnTest,
                         ::testing::Values(TurnCase{true, 0.016f, 90.0f}, TurnCase{false, 0.1f, 18.0f}, TurnCase{false, 0.25f, 45.0f}));

} // namespace
