/*
 * Checks raycasts and sphere overlaps against small scenes whose answers can be worked out by
 * hand. The ray table builds a new world for each row and compares point, normal and distance; the
 * other tests build one scene and query it repeatedly, so their later checks rely on the changes
 * made before them. Most queries run without any frame step, because new, resized or disabled
 * colliders must show up at once, while a collider moved through its transform is checked after a
 * sync or a frame.
 */
#include "PhysicsFixture.h"

#include "engine/physics/RaycastHit.h"

#include <cmath>
#include <functional>

using namespace engine;
using namespace physicstest;

namespace {

// Adds nothing to the fixture, but gives these tests their suite name and the type that the build
// functions take.
class QueryTest : public PhysicsFixture {};

// Half the diagonal of a square of side 2, which is how far the turned box's corners lie from its
// centre.
constexpr float ROOT2 = 1.41421356f;

// Compares each axis on its own within 1e-4. The label and case name go into the message because
// all rows of the table fail at the same lines.
void ExpectNear(const Vector3& actual, const Vector3& expected, const char* what, const std::string& name) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what << " " << name;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what << " " << name;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what << " " << name;
}

TEST_F(QueryTest, RaysHitSpheresBoxesAndCapsulesAtTheKnownPointNormalAndDistance) {
    // The build function makes the scene and returns the collider the ray must hit. Direction need
    // not have length 1, but distance is in world units: the row with direction {3, 0, 0} expects
    // 4, not a third of it.
    struct Case {
        std::string name;
        std::function<Collider*(QueryTest&)> build;
        Vector3 origin;
        Vector3 direction;
        Vector3 point;
        Vector3 normal;
        float distance;
    };
    // For the capsule rows, radius 0.5 and height 3 put the cap centres at z -1 and 1. The ray at
    // z 1.2 is 0.2 past a centre, so it lands at height sqrt(0.25 - 0.04) = sqrt(0.21), and the
    // normal is that offset over the radius, with z 0.2 / 0.5 = 0.4. In the far row, {300, 0,
    // -160} is 340 long, and the sphere's radius of 2 leaves 338.
    const std::vector<Case> cases = {
        {"sphere ahead", [](auto& t) { return t.Sphere("s", {0, 0, 10}, 1); }, {0, 0, 0}, {0, 0, 1}, {0, 0, 9}, {0, 0, -1}, 9},
        {"sphere scaled by its object", [](auto& t) {
             // The scale of 2 along x doubles the radius to 1, so the surface is met at 5 - 1 = 4.
             SphereCollider* s = t.Sphere("s", {5, 0, 0}, 0.5f);
             s->transform()->SetLocalScale({2, 1, 1});
             return s;
         },
         {0, 0, 0}, {3, 0, 0}, {4, 0, 0}, {-1, 0, 0}, 4},
        {"sphere off its centre", [](auto& t) {
             // The centre offset moves the sphere to z 12 while its object stays at 10, so the
             // near side is at 11.
             SphereCollider* s = t.Sphere("s", {0, 0, 10}, 1);
             s->SetCenter({0, 0, 2});
             return s;
         },
         {0, 0, 0}, {0, 0, 1}, {0, 0, 11}, {0, 0, -1}, 11},
        {"box face", [](auto& t) { return t.Box("b", {0, 0, 0}, {2, 2, 2}); }, {-5, 0.5f, 0}, {1, 0, 0}, {-1, 0.5f, 0}, {-1, 0, 0}, 4},
        {"box from above", [](auto& t) { return t.Box("b", {0, 0, 0}, {4, 2, 4}); }, {1, 9, 1}, {0, -1, 0}, {1, 1, 1}, {0, 1, 0}, 8},
        {"box turned 45 degrees", [](auto& t) {
             // Seen from above, the turned box is the diamond |x| + |z| = ROOT2. At z 0.5 the ray
             // enters at x = 0.5 - ROOT2, about -0.914, and having started at -5 it has gone 5.5 -
             // ROOT2, about 4.086.
             BoxCollider* b = t.Box("b", {0, 0, 0}, {2, 2, 2});
             b->transform()->SetEulerAngles({0, 45, 0});
             return b;
         },
         {-5, 0, 0.5f}, {1, 0, 0}, {0.5f - ROOT2, 0, 0.5f}, {-1 / ROOT2, 0, 1 / ROOT2}, 5.5f - ROOT2},
        {"capsule side", [](auto& t) { return t.Capsule("c", {0, 0, 0}, 0.5f, 3, CapsuleCollider::Z_AXIS); },
         {0, 5, 0}, {0, -1, 0}, {0, 0.5f, 0}, {0, 1, 0}, 4.5f},
        {"capsule end", [](auto& t) { return t.Capsule("c", {0, 0, 0}, 0.5f, 3, CapsuleCollider::Z_AXIS); },
         {0, 0, -5}, {0, 0, 1}, {0, 0, -1.5f}, {0, 0, -1}, 3.5f},
        {"capsule cap from above", [](auto& t) { return t.Capsule("c", {0, 0, 0}, 0.5f, 3, CapsuleCollider::Z_AXIS); },
         {0, 5, 1.2f}, {0, -1, 0}, {0, std::sqrt(0.21f), 1.2f}, {0, std::sqrt(0.21f) / 0.5f, 0.4f}, 5 - std::sqrt(0.21f)},
        {"capsule under a turned parent", [](auto& t) {
             GameObject* parent = t.Place("parent", {10, 0, 0});
             parent->transform()->SetEulerAngles({0, 90, 0});
             CapsuleCollider* c = t.Capsule("c", {0, 0, 0}, 0.5f, 3, CapsuleCollider::Z_AXIS);
             // Passing false keeps the local pose, so the capsule takes on the parent's place and
             // turn. Keeping the world pose would leave it around the ray's start.
             c->transform()->SetParent(parent->transform(), false);
             return c;  // now lies along x from 8.5 to 11.5
         },
         {0, 0, 0}, {1, 0, 0}, {8.5f, 0, 0}, {-1, 0, 0}, 8.5f},
        {"far across the grid", [](auto& t) { return t.Sphere("s", {150, 0, -80}, 2); }, {-150, 0, 80}, {300, 0, -160},
         Vector3{-150, 0, 80} + Vector3{300, 0, -160}.Normalized() * (340 - 2), Vector3{-300, 0, 160}.Normalized(), 338},
        {"endless ray down to a wide ground", [](auto& t) { return t.Box("ground", {0, -0.5f, 0}, {400, 1, 400}); },
         {3, 50, 7}, {0, -1, 0}, {3, 0, 7}, {0, 1, 0}, 50},
    };
    for (const Case& c : cases) {
        SetUp();
        Collider* target = c.build(*this);
        RaycastHit hit;
        // Asserted rather than expected, since the checks below read the hit and mean nothing
        // after a miss.
        ASSERT_TRUE(Physics::Raycast(c.origin, c.direction, Physics::INFINITE_DISTANCE, Physics::ALL_LAYERS, hit)) << c.name;
        EXPECT_EQ(hit.collider, target) << c.name;
        ExpectNear(hit.point, c.point, "point", c.name);
        ExpectNear(hit.normal, c.normal, "normal", c.name);
        // Looser than the 1e-4 used for points: distances reach 338, where neighbouring floats are
        // already about 3e-5 apart.
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f) << c.name;
        // Removes this row's objects before the next row builds its own. If the assert above
        // leaves the test early, TearDown does it instead.
        World::Reset();
    }
}

TEST_F(QueryTest, RaysMissWhenOutOfReachBesideBehindOrStartingInside) {
    Sphere("s", {0, 0, 10}, 1);
    Box("b", {20, 0, 0}, {2, 2, 2});
    RaycastHit hit;
    // A leftover value, so that the checks after the miss prove the hit is cleared and not just
    // left untouched.
    hit.distance = 7;
    // The sphere's near side is at z 9, so lengths of 8.9 and 9.1 fall just short of it and just
    // past it.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 8.9f, Physics::ALL_LAYERS, hit));
    EXPECT_EQ(hit.collider, nullptr);
    EXPECT_EQ(hit.distance, 0.0f);
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 9.1f, Physics::ALL_LAYERS, hit));
    EXPECT_FALSE(Physics::Raycast({1.1f, 0, 0}, {0, 0, 1}, 100, Physics::ALL_LAYERS, hit));  // beside
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, -1}, 100, Physics::ALL_LAYERS, hit));    // behind
    // A collider around the ray's start is not reported even where the ray leaves it: the sphere's
    // far side at z 11 and the box's at x 21 are well within 100.
    EXPECT_FALSE(Physics::Raycast({0, 0, 10}, {0, 0, 1}, 100, Physics::ALL_LAYERS, hit));    // inside the sphere
    EXPECT_FALSE(Physics::Raycast({20, 0, 0}, {1, 0, 0}, 100, Physics::ALL_LAYERS, hit));    // inside the box
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}, 100, Physics::ALL_LAYERS, hit));     // no direction
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 0, Physics::ALL_LAYERS, hit));       // no length
}

TEST_F(QueryTest, RaysReportTheNearestColliderThatTheirMaskAndTriggerRuleAccept) {
    // The spheres are created from farthest to nearest, so returning the first one created would
    // fail. Along the ray come ignored at 4, sensor at 9, snake at 14 and wall at 19, and each
    // filter that takes one away uncovers the next.
    SphereCollider* wall = Sphere("wall", {0, 0, 20}, 1);
    SphereCollider* snake = Sphere("snake", {0, 0, 15}, 1);
    snake->gameObject()->SetLayer(8);
    SphereCollider* sensor = Sphere("sensor", {0, 0, 10}, 1, true);
    SphereCollider* ignored = Sphere("ignored", {0, 0, 5}, 1);
    ignored->gameObject()->SetLayer(2);

    struct Case {
        const char* name;
        LayerMask mask;
        QueryTriggerInteraction triggers;
        bool globalHitsTriggers;
        Collider* expected;
    };
    // Ignore and Collide override the global setting, while UseGlobal follows it. In the fourth
    // row the default mask drops layer 2, the global setting drops the trigger, and snake is the
    // nearest left. In the last row the sensor is on layer 0 too, but is dropped as a trigger,
    // leaving wall.
    const std::vector<Case> cases = {
        {"default layers hit the trigger", Physics::DEFAULT_RAYCAST_LAYERS, QueryTriggerInteraction::UseGlobal, true, sensor},
        {"all layers see Ignore Raycast", Physics::ALL_LAYERS, QueryTriggerInteraction::UseGlobal, true, ignored},
        {"triggers ignored by the query", Physics::DEFAULT_RAYCAST_LAYERS, QueryTriggerInteraction::Ignore, true, snake},
        {"triggers ignored globally", Physics::DEFAULT_RAYCAST_LAYERS, QueryTriggerInteraction::UseGlobal, false, snake},
        {"triggers asked for despite the global", Physics::DEFAULT_RAYCAST_LAYERS, QueryTriggerInteraction::Collide, false, sensor},
        {"only layer 8", LayerMask::FromLayer(8), QueryTriggerInteraction::UseGlobal, true, snake},
        {"layer 0 without triggers", LayerMask::GetMask({"Default"}), QueryTriggerInteraction::Ignore, true, wall},
    };
    for (const Case& c : cases) {
        Physics::SetQueriesHitTriggers(c.globalHitsTriggers);
        RaycastHit hit;
        EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, c.mask, hit, c.triggers)) << c.name;
        EXPECT_EQ(hit.collider, c.expected) << c.name;
    }
    // The table leaves this at whatever its last row chose, and the short call below passes no
    // trigger rule, so its result depends on the setting.
    Physics::SetQueriesHitTriggers(true);
    RaycastHit hit;
    // The short form has no distance limit and uses the default layers, which is why it passes the
    // nearer sphere on layer 2.
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, sensor);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, LayerMask::FromLayer(9)));
}

TEST_F(QueryTest, QueriesSeeCollidersAddedRemovedOrResizedAtOnceAndMovedOnesAfterASync) {
    RaycastHit hit;
    SphereCollider* ball = Sphere("ball", {0, 0, 10}, 1);
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, Physics::ALL_LAYERS, hit));
    EXPECT_NEAR(hit.distance, 9, 1e-4f);
    // No sync or frame follows: the new radius must count in the very next query, moving the near
    // side from 9 to 8.
    ball->SetRadius(2);
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, Physics::ALL_LAYERS, hit));
    EXPECT_NEAR(hit.distance, 8, 1e-4f);

    // A move by hand is seen after SyncTransforms, or in the next frame.
    ball->transform()->SetPosition({0, 0, 20});
    Physics::SyncTransforms();
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, Physics::ALL_LAYERS, hit));
    EXPECT_NEAR(hit.distance, 18, 1e-4f);
    ball->transform()->SetPosition({0, 0, 30});
    Frame();
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, Physics::ALL_LAYERS, hit));
    EXPECT_NEAR(hit.distance, 28, 1e-4f);

    // Unlike a move, deactivating the object needs no sync before its collider stops being hit.
    ball->gameObject()->SetActive(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, Physics::ALL_LAYERS, hit));
}

TEST_F(QueryTest, OverlapSphereWritesTheTouchingCollidersInCreationOrderIntoTheCallersBuffer) {
    // Around a probe of radius 2 at the origin.
    Collider* cornerBox = Box("cornerBox", {2, 0, 2}, {2, 2, 2});           // nearest corner 1.41 away
    Collider* farBall = Sphere("farBall", {3.1f, 0, 0}, 1);                  // 3.1 - 1 > 2
    Collider* capsule = Capsule("capsule", {0, 0, -3}, 0.5f, 2, CapsuleCollider::Z_AXIS);  // end at -1.5
    Collider* sensor = Sphere("sensor", {0, 1, 0}, 0.2f, true);
    Collider* other = Sphere("other", {-1, 0, 0}, 0.2f);
    other->gameObject()->SetLayer(8);
    Collider* nearBall = Sphere("nearBall", {2.9f, 0, 0}, 1);                // 2.9 - 1 < 2
    (void)farBall;

    std::vector<Collider*> found;
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 2, Physics::ALL_LAYERS, found), 5);
    // Creation order, not distance: cornerBox comes first at 1.41 although sensor is only 0.8
    // away.
    EXPECT_EQ(found, (std::vector<Collider*>{cornerBox, capsule, sensor, other, nearBall}));

    // The same vector is passed again and must hold only the new result, so a query replaces what
    // was there.
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 2, Physics::ALL_LAYERS, found, QueryTriggerInteraction::Ignore), 4);
    EXPECT_EQ(found, (std::vector<Collider*>{cornerBox, capsule, other, nearBall}));

    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 2, LayerMask::FromLayer(8), found), 1);
    EXPECT_EQ(found, std::vector<Collider*>{other});

    // A fixed buffer takes the first ones that fit.
    Collider* buffer[2] = {nullptr, nullptr};
    // The count is what was written, not the five that touch, so a full buffer does not tell
    // whether more were found.
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 2, Physics::ALL_LAYERS, std::span<Collider*>(buffer)), 2);
    EXPECT_EQ(buffer[0], cornerBox);
    EXPECT_EQ(buffer[1], capsule);

    // Just short of the box corner at 1.414. The probe's bounding cube still overlaps the box, so
    // only an exact distance test leaves it out; the two small spheres, 0.8 away, remain.
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 1.4f, Physics::ALL_LAYERS, found), 2);
    EXPECT_EQ(found, (std::vector<Collider*>{sensor, other}));
}

} // namespace
