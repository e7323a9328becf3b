/*
 * Checks where a snake's head gets its direction and what contacts do to it: the stick, the bot's
 * random walk, and bounces off walls, bigger snakes and arena bounds. The bounce tests set the
 * clock with At and hand colliders straight to OnHitSomething or OnStillTouching, so the moment of
 * contact is exact and does not depend on physics callbacks. Where the heading matters, a Tick
 * comes first, because the head takes its direction from its getter there. Bounce delays are
 * measured on the same clock, so times within a test have to rise.
 */
#include "SnakeFixture.h"
#include "game/support/SnakeBodyPartTestAccess.h"

#include "game/Scripts/Core/Gameplay/Movement/AIMovingDirection.h"
#include "game/Scripts/Core/Gameplay/Movement/JoystickMovingDirection.h"
#include "game/Scripts/Core/Gameplay/Arena/LocationBound.h"
#include "game/Scripts/Core/Gameplay/Snake/IObstacle.h"

#include "engine/core/Random.h"
#include "engine/input/InputControl.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"

#include <cmath>

using engine::Vector3;
using game::PlayerType;
using game::SnakeController;

namespace {

// An arena wall: always a bounce, 0.1 s apart.
class Wall : public engine::Component, public game::IObstacle {
public:
    bool ShouldBounce(SnakeController*) override {
        ++asked;
        return true;
    }
    float NextBounceDelay() const override { return 0.1f; }
    int asked = 0;
};

class SteeringTest : public snaketest::SnakeFixture {
protected:
    // A wall box at `center` with the given size.
    engine::BoxCollider* MakeWall(Vector3 center, Vector3 size) {
        engine::GameObject* object = engine::GameObject::Create("Wall");
        object->SetLayer(game::SnakeLayers::OBSTACLE);
        object->transform()->SetPosition(center);
        auto* box = object->AddComponent<engine::BoxCollider>();
        box->SetSize(size);
        // The Wall component is what makes the box an obstacle; a collider without one is ignored
        // by the head. The game object owns the component, and walls just remembers it in order of
        // creation, so walls[0] is the first wall made.
        walls.push_back(object->AddComponent<Wall>());
        return box;
    }
    // A switched-on bot whose parts have grown in, heading along `direction` (its walk's first
    // draw already made, so the direction holds).
    SnakeController* Ready(Vector3 direction, Vector3 position = {}) {
        // Spawned switched off, so that the bot does not steer or wander during the 25 frames in
        // which its parts grow.
        SnakeController* bot = Spawn(PlayerType::Bot, position, 0.0f, 1, false);
        for (int frame = 0; frame < 25; ++frame) Step();
        bot->Activate();
        auto* walk = dynamic_cast<game::AIMovingDirection*>(bot->MovingDirectionGetter());
        walk->GetMovingDirection();
        // The bounce callback doubles as a setter: the walk adopts the direction it is given as
        // its target. It has to follow the call above, or the first draw would replace the
        // direction.
        walk->OnBounced(direction);
        // The head casts rays at the walls, so physics needs the current positions before the
        // first contact.
        engine::Physics::SyncTransforms();
        return bot;
    }
    // Moves just the clock, in frames of 0.01 s, without stepping the world. It stops on the first
    // frame at or after the given time, so it may overshoot by up to one frame, and it does
    // nothing when that time has already passed.
    static void At(double seconds) {
        while (engine::Time::time() < seconds) engine::Time::BeginFrame(0.01f);
    }
    std::vector<Wall*> walls;
};

struct StickCase {
    float deflection;
    bool turns;
};

class JoystickTest : public snaketest::SnakeFixture, public ::testing::WithParamInterface<StickCase> {};

TEST_P(JoystickTest, TheStickNearItsCentreKeepsTheLastDirection) {
    engine::InputDevice* joystick = engine::InputSystem::AddDevice("Joystick");
    // A yaw of 180 degrees makes the starting direction (0, 0, -1), which is at right angles to
    // the stick's push along x, so a turn cannot be mistaken for the old direction.
    SnakeController* player = Spawn(PlayerType::LocalPlayer, {}, 180.0f);
    auto* steering = dynamic_cast<game::JoystickMovingDirection*>(player->MovingDirectionGetter());
    ASSERT_NE(steering, nullptr);
    EXPECT_EQ(steering->GetMovingDirection(), (Vector3{0, 0, -1}));
    // The event is queued and reaches the control during the next Step, so the direction must be
    // read after it.
    engine::InputSystem::QueueDeltaStateEvent(*joystick->GetControl("stick"), engine::InputValue::FromVector2({GetParam().deflection, 0.0f}));
    Step();
    const Vector3 direction = steering->GetMovingDirection();
    // The direction has unit length however far the stick is pushed: a deflection of 0.11 gives x
    // = 1 just as 1.0 does.
    if (GetParam().turns) EXPECT_NEAR(direction.x, 1.0f, 1e-4f);
    else EXPECT_EQ(direction, (Vector3{0, 0, -1}));
}

// 0.09 and 0.11 lie on either side of the dead zone's edge.
INSTANTIATE_TEST_SUITE_P(Deflections, JoystickTest, ::testing::Values(StickCase{0.09f, false}, StickCase{0.11f, true}, StickCase{1.0f, true}));

TEST_F(SteeringTest, ThePlayerKeepsTheLastDirectionOfItsEarlierLife) {
    SnakeController* player = Spawn(PlayerType::LocalPlayer, {}, 90.0f);
    auto* steering = dynamic_cast<game::JoystickMovingDirection*>(player->MovingDirectionGetter());
    steering->SetLastMovingDirection({1, 0, 0});
    player->ForceDie();
    spawner->ReturnSnakeToPool(player);
    SnakeController* again = Spawn(PlayerType::LocalPlayer);
    // The pool hands back the same snake with the same steering object, which is why its last
    // direction can survive. The second spawn uses the default yaw, so the remembered (1, 0, 0)
    // wins over the spawn rotation.
    EXPECT_EQ(again->MovingDirectionGetter(), steering);
    EXPECT_EQ(steering->GetMovingDirection(), (Vector3{1, 0, 0}));
}

TEST_F(SteeringTest, ABotDrawsItsNextTargetWithinHalfTheAngleArea) {
    game::AIMovingParameters parameters;
    parameters.angleArea = 60.0f;
    parameters.distanceRange = {0.0f, 0.0f};
    SnakeController* bot = Spawn(PlayerType::Bot, {}, 0.0f, 1, false);
    // A separate walk that borrows the bot's head and the local parameters by pointer, so both
    // have to outlive it.
    game::AIMovingDirection walk(&parameters);
    for (int seed = 1; seed <= 40; ++seed) {
        engine::Random::InitState(static_cast<std::uint64_t>(seed));
        // Starting again from +z for each seed keeps the turns from adding up, so the angle below
        // is that of a single draw.
        walk.Initialize(bot->HeadMovement(), {0, 0, 1});
        walk.GetMovingDirection();
        const float angle = Vector3::Angle({0, 0, 1}, walk.TargetDirection());
        // An area of 60 degrees is centred on the current direction, which leaves 30 to either
        // side; the small extra allows for rounding.
        EXPECT_LE(angle, 30.0f + 1e-3f) << "seed " << seed;
    }
    walk.Dispose();
}

TEST_F(SteeringTest, TheHeadMovesAlongItsDirectionAtTheChainSpeedAndTurnsItsModelByTheRate) {
    SnakeController* bot = Ready({1, 0, 0});
    bot->HeadMovement()->settings.rotationSpeed = 90.0f;
    engine::Transform* head = bot->HeadMovement()->MovingBody();
    const Vector3 start = head->position();
    engine::Time::BeginFrame(0.5f);
    bot->HeadMovement()->Tick(0.5f);
    const float moved = Vector3::Distance(start, head->position());
    EXPECT_NEAR(moved, bot->HeadMovement()->CurrentSpeed() * 0.5f, 1e-4f);
    // The whole distance lies along +x although the model has turned just half of the way:
    // movement follows the direction at once, and the rotation rate affects the model alone.
    EXPECT_NEAR(head->position().x - start.x, moved, 1e-4f);
    EXPECT_NEAR(head->eulerAngles().y, 45.0f, 0.01f); // half of 90 degrees, at 90 per second
    bot->HeadMovement()->SetState(false);
    const Vector3 frozen = head->position();
    // A head that is switched off ignores the tick, so its position has to match exactly.
    bot->HeadMovement()->Tick(0.5f);
    EXPECT_EQ(head->position(), frozen);
}

TEST_F(SteeringTest, AWallStraightAheadReflectsTheDirectionAndLocksSteering) {
    MakeWall({0, 0, 2.5f}, {10, 2, 1});
    SnakeController* bot = Ready({0, 0, 1});
    auto* walk = dynamic_cast<game::AIMovingDirection*>(bot->MovingDirectionGetter());
    At(1.0);
    // A tick of zero length makes the head take up the walk's direction without moving it.
    bot->HeadMovement()->Tick(0.0f);
    bot->HeadMovement()->OnHitSomething(walls[0]->gameObject()->GetComponent<engine::Collider>());
    EXPECT_TRUE(bot->HeadMovement()->IsBouncing());
    const Vector3 d = bot->HeadMovement()->MovingDirection();
    // The wall's near face looks towards -z, so reflecting (0, 0, 1) gives (0, 0, -1).
    EXPECT_NEAR(d.z, -1.0f, 1e-4f);
    EXPECT_EQ(walk->TargetDirection(), d); // the walk takes the bounced way
    At(1.0 + 0.6);
    // The lock is lifted by a tick after its time has run out, so the clock and the tick are both
    // needed before the check.
    bot->HeadMovement()->Tick(0.0f);
    EXPECT_FALSE(bot->HeadMovement()->IsBouncing());
}

TEST_F(SteeringTest, ACornerReversesTheDirectionInsteadOfReflectingIt) {
    // Two walls: one ahead, one to the front right, so the head's rays meet two colliders.
    MakeWall({0, 0, 2.0f}, {1.2f, 2, 1});
    // This box spans x from 1.1 to 2.1 and the first from -0.6 to 0.6, so they stay separate
    // colliders with their near faces level at z = 1.5.
    MakeWall({1.6f, 0, 2.0f}, {1.0f, 2, 1.0f});
    const Vector3 in = Vector3{0.3f, 0, 1}.Normalized();
    SnakeController* bot = Ready(in);
    At(1.0);
    bot->HeadMovement()->Tick(0.0f);
    bot->HeadMovement()->OnHitSomething(walls[0]->gameObject()->GetComponent<engine::Collider>());
    const Vector3 d = bot->HeadMovement()->MovingDirection();
    // The sign of x tells the two outcomes apart. The direction going in is about (0.29, 0, 0.96);
    // a reflection off the wall ahead would keep x at 0.29, while a reversal makes it -0.29.
    EXPECT_NEAR(d.x, -in.x, 1e-4f);
    EXPECT_NEAR(d.z, -in.z, 1e-4f);
}

TEST_F(SteeringTest, BounceDelaysFollowTheObstacleAndAnyContactRestartsThem) {
    SnakeController* bot = Spawn(PlayerType::Bot);
    SnakeController* big = Spawn(PlayerType::Bot, {30, 0, 0});
    // The amounts fed put the bot between the other two: bigger than small, which it can cut, and
    // smaller than big, which it bounces off.
    FeedTo(big, 500.0f);
    SnakeController* small = Spawn(PlayerType::Bot, {-30, 0, 0}, 0.0f, 1);
    FeedTo(bot, 50.0f);
    engine::Collider* wall = MakeWall({0, 0, 2.5f}, {10, 2, 1});
    engine::Physics::SyncTransforms();
    int bounces = 0;
    bot->HeadMovement()->OnBounced.Subscribe([&](const Vector3&) { ++bounces; });
    auto collider = [](SnakeController* s) { return game::SnakeBodyPartTestAccess::Collider(*s->BodyParts().back()); };

    // The blocks lie ten seconds apart, so no delay from one reaches into the next.
    At(10.0);
    bot->HeadMovement()->OnHitSomething(wall);
    At(10.05);
    bot->HeadMovement()->OnHitSomething(wall);
    EXPECT_EQ(bounces, 1); // the wall waits 0.1 s

    At(20.0);
    bot->HeadMovement()->OnHitSomething(collider(big));
    At(20.06);
    bot->HeadMovement()->OnHitSomething(collider(big));
    EXPECT_EQ(bounces, 3); // a bigger snake's parts wait 0.05 s

    At(30.0);
    const int before = small->PiecesCount();
    bot->HeadMovement()->OnHitSomething(collider(small)); // cuts, no bounce
    EXPECT_LT(small->PiecesCount(), before);
    At(30.05);
    // The last bounce was about ten seconds ago, so just the cut can hold this one back: 0.05 s
    // have passed of the wall's 0.1 s.
    bot->HeadMovement()->OnHitSomething(wall);
    EXPECT_EQ(bounces, 3); // the cut restarted the wall's delay
}

TEST_F(SteeringTest, ItsOwnPartsAndNonObstaclesAreIgnored) {
    SnakeController* bot = Spawn(PlayerType::Bot);
    int bounces = 0;
    bot->HeadMovement()->OnBounced.Subscribe([&](const Vector3&) { ++bounces; });
    const int before = bot->PiecesCount();
    bot->HeadMovement()->OnHitSomething(game::SnakeBodyPartTestAccess::Collider(*bot->BodyParts().back()));
    engine::GameObject* plain = engine::GameObject::Create("Rock");
    // The rock has a collider but no obstacle component, so the contact has nothing to ask about
    // bouncing.
    bot->HeadMovement()->OnHitSomething(plain->AddComponent<engine::BoxCollider>());
    EXPECT_EQ(bounces, 0);
    EXPECT_EQ(bot->PiecesCount(), before);
}

TEST_F(SteeringTest, AHeadStillInsideAnArenaWallBouncesOnceTheDelayHasPassedWhileHeadingOut) {
    // An arena wall across +z whose face looks back into the arena.
    engine::GameObject* object = engine::GameObject::Create("Bound");
    object->SetLayer(game::SnakeLayers::OBSTACLE);
    object->transform()->SetPosition({0, 0, 2.5f});
    // Turning the object by 180 degrees points its forward axis at -z, towards the arena's middle.
    // A heading with a +z part therefore leads out.
    object->transform()->SetEulerAngles({0, 180, 0});
    object->AddComponent<engine::BoxCollider>()->SetSize({10, 2, 1});
    object->AddComponent<game::LocationBound>();
    engine::Collider* bound = object->GetComponent<engine::Collider>();
    // Placed far off at z = -20, so it does not get in the way of the head's rays; the test passes
    // it to the callback by hand.
    engine::Collider* plainObstacle = MakeWall({0, 0, -20}, {10, 2, 1});
    struct Case {
        const char* name;
        Vector3 heading;
        bool boundTouched; // otherwise the obstacle that does not keep heads out
        double touchAt;    // seconds after the first contact, which bounced nothing
        bool bounces;
    };
    // The slanted heading has a z part of just 0.2 before normalising and still counts as heading
    // out, while moving exactly along the wall does not. The touches at 0.05 s and 0.15 s fall on
    // either side of the bound's delay.
    const Case cases[] = {
        {"heading out after the delay", {0, 0, 1}, true, 0.15, true},
        {"heading out at a slant after the delay", Vector3{1, 0, 0.2f}.Normalized(), true, 0.15, true},
        {"heading out within the delay", {0, 0, 1}, true, 0.05, false},
        {"heading back in", {0, 0, -1}, true, 0.15, false},
        {"along the wall", {1, 0, 0}, true, 0.15, false},
        {"an obstacle that keeps nothing out", {0, 0, 1}, false, 0.15, false},
    };
    double start = 10.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SnakeController* bot = Ready(c.heading);
        SnakeController* small = Spawn(PlayerType::Bot, {-30, 0, 0}, 0.0f, 1);
        FeedTo(bot, 50.0f);
        int bounces = 0;
        const auto token = bot->HeadMovement()->OnBounced.Subscribe([&](const Vector3&) { ++bounces; });
        At(start);
        bot->HeadMovement()->Tick(0.0f);
        // Guards the case itself: if the walk had drawn another direction, the result below would
        // say nothing about the intended heading.
        ASSERT_NEAR(Vector3::Dot(bot->HeadMovement()->MovingDirection(), c.heading), 1.0f, 1e-4f);
        // A cut just before touching the wall restarts the delay, so the wall's own contact bounces nothing.
        bot->HeadMovement()->OnHitSomething(game::SnakeBodyPartTestAccess::Collider(*small->BodyParts().back()));
        bot->HeadMovement()->OnHitSomething(c.boundTouched ? bound : plainObstacle);
        ASSERT_EQ(bounces, 0);
        At(start + c.touchAt);
        // Stands for a contact that goes on without a new hit. It has to check the delay and the
        // heading again, or a head caught in the wall during the delay would get no further
        // bounce.
        bot->HeadMovement()->OnStillTouching(c.boundTouched ? bound : plainObstacle);
        EXPECT_EQ(bounces, c.bounces ? 1 : 0);
        if (c.bounces) {
            EXPECT_FALSE(object->GetComponent<game::LocationBound>()->KeepsOut(bot->HeadMovement()->MovingDirection())); // back into the arena
        }
        // The handler refers to this round's bounces counter, so it has to be detached before the
        // counter goes out of scope.
        bot->HeadMovement()->OnBounced.Unsubscribe(token);
        start += 10.0;
    }
}

} // namespace
