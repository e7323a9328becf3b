#include "PhysicsFixture.h"

#include <vector>

using namespace engine;
using namespace physicstest;

namespace {

class MovedColliderTest : public PhysicsFixture {
protected:
    // The colliders touching a small probe at `at`, by object name.
    static std::vector<std::string> Near(const Vector3& at) {
        std::vector<Collider*> found;
        Physics::OverlapSphere(at, 0.1f, LayerMask(0xFFFFFFFFu), found, QueryTriggerInteraction::Collide);
        std::vector<std::string> names;
        for (const Collider* collider : found) names.push_back(collider->gameObject()->name());
        return names;
    }
};

using Names = std::vector<std::string>;

// A step measures only what changed: a trigger deep under a parent that moves, turns or scales
// (its own transform untouched) is found where the new pose puts it, step after step.
TEST_F(MovedColliderTest, AColliderUnderAMovedParentIsMeasuredAgain) {
    GameObject* root = Place("Root", {0, 0, 0});
    GameObject* arm = GameObject::Create("Arm", root->transform());
    GameObject* leaf = GameObject::Create("Leaf", arm->transform());
    leaf->transform()->SetLocalPosition({2, 0, 0});
    auto* sphere = leaf->AddComponent<SphereCollider>();
    sphere->SetRadius(0.5f);
    sphere->SetIsTrigger(true);
    Frame();
    EXPECT_EQ(Near({2, 0, 0}), Names{"Leaf"});
    root->transform()->SetPosition({0, 0, 10});
    Frame();
    EXPECT_EQ(Near({2, 0, 0}), Names{});
    EXPECT_EQ(Near({2, 0, 10}), Names{"Leaf"});
    arm->transform()->SetLocalEulerAngles({0, 90, 0});
    Frame();
    EXPECT_EQ(Near({0, 0, 8}), Names{"Leaf"});
    arm->transform()->SetLocalScale({3, 3, 3});
    Frame();
    EXPECT_EQ(Near({0, 0, 4}), Names{"Leaf"});
    // Moved under another parent with its world pose kept, then that parent moves.
    GameObject* other = Place("Other", {50, 0, 0});
    leaf->transform()->SetParent(other->transform(), true);
    other->transform()->SetPosition({60, 0, 0});
    Frame();
    EXPECT_EQ(Near({10, 0, 4}), Names{"Leaf"});
}

// A ball with a body flies at a trigger that sits still under a parent; the parent then carries
// the trigger away between two steps: the contact ends although neither the ball's path nor the
// trigger's own transform says so.
TEST_F(MovedColliderTest, ContactsFollowAParentThatCarriesATriggerAway) {
    GameObject* holder = Place("Holder", {0, 0, 0});
    GameObject* gate = GameObject::Create("Gate", holder->transform());
    auto* box = gate->AddComponent<BoxCollider>();
    box->SetSize({2, 2, 2});
    box->SetIsTrigger(true);
    Listen(box);
    SphereCollider* ball = Sphere("Ball", {0, 0, 0}, 0.5f);
    Body(ball);
    EXPECT_EQ(Frame(), (Journal{"Gate.Enter(Ball)"}));
    EXPECT_EQ(Frame(), (Journal{"Gate.Stay(Ball)"}));
    holder->transform()->SetPosition({0, 0, 20});
    EXPECT_EQ(Frame(), (Journal{"Gate.Exit(Ball)"}));
    holder->transform()->SetPosition({0, 0, 0});
    EXPECT_EQ(Frame(), (Journal{"Gate.Enter(Ball)"}));
}

// Bodies coming and going only make the colliders under them look again, and those always do:
// a collider gains a body enabled above it, loses it when disabled, finds the nearer one, and a
// collider moved under another body's object pairs as that body's.
TEST_F(MovedColliderTest, CollidersFindTheirBodyWhenBodiesComeGoOrTheyChangeParent) {
    BoxCollider* gate = Box("Gate", {0, 0, 0}, {4, 4, 4}, true);
    Listen(gate);
    GameObject* carrier = Place("Carrier", {0, 0, 0});
    GameObject* rider = GameObject::Create("Rider", carrier->transform());
    auto* riderSphere = rider->AddComponent<SphereCollider>();
    riderSphere->SetRadius(0.5f);
    // A body elsewhere comes and goes: nothing about the rider changes.
    GameObject* stranger = Place("Stranger", {100, 0, 0});
    stranger->AddComponent<SphereCollider>();
    Rigidbody* strangerBody = Body(stranger->transform());
    EXPECT_EQ(Frame(), Journal{});
    Rigidbody* carrierBody = Body(carrier->transform());
    EXPECT_EQ(Frame(), (Journal{"Gate.Enter(Rider)"}));
    strangerBody->SetEnabled(false);
    EXPECT_EQ(Frame(), (Journal{"Gate.Stay(Rider)"}));
    carrierBody->SetEnabled(false);
    EXPECT_EQ(Frame(), (Journal{"Gate.Exit(Rider)"}));
    carrierBody->SetEnabled(true);
    EXPECT_EQ(Frame(), (Journal{"Gate.Enter(Rider)"}));
    // Moved out from under the body to a plain object: no body, the contact ends.
    GameObject* plain = Place("Plain", {0, 0, 0});
    rider->transform()->SetParent(plain->transform(), false);
    EXPECT_EQ(Frame(), (Journal{"Gate.Exit(Rider)"}));
    // And back under a body's object by way of its parent.
    plain->transform()->SetParent(carrier->transform(), false);
    EXPECT_EQ(Frame(), (Journal{"Gate.Enter(Rider)"}));
}

// Colliders leave the world while others have moved since the last step, so that the moved ones
// take the leavers' places in the world's lists, and a leaver comes back into the place it left:
// each moved collider is found where it went, and nothing is left where it was.
TEST_F(MovedColliderTest, AMovedColliderIsMeasuredAgainWhenOthersLeaveAndComeBack) {
    SphereCollider* a = Sphere("A", {0, 0, 0}, 0.5f);
    SphereCollider* b = Sphere("B", {10, 0, 0}, 0.5f);
    SphereCollider* c = Sphere("C", {20, 0, 0}, 0.5f);
    Frame();
    c->transform()->SetPosition({30, 0, 0});
    a->SetEnabled(false);
    Frame();
    EXPECT_EQ(Near({20, 0, 0}), Names{});
    EXPECT_EQ(Near({30, 0, 0}), Names{"C"});
    // Moved again, then the one before it in the lists leaves and the first one comes back.
    c->transform()->SetPosition({40, 0, 0});
    b->transform()->SetPosition({50, 0, 0});
    b->SetEnabled(false);
    a->SetEnabled(true);
    a->transform()->SetPosition({60, 0, 0});
    Frame();
    EXPECT_EQ(Near({30, 0, 0}), Names{});
    EXPECT_EQ(Near({40, 0, 0}), Names{"C"});
    EXPECT_EQ(Near({0, 0, 0}), Names{});
    EXPECT_EQ(Near({60, 0, 0}), Names{"A"});
    // The one that left while moved comes back where it was last put.
    b->SetEnabled(true);
    Frame();
    EXPECT_EQ(Near({10, 0, 0}), Names{});
    EXPECT_EQ(Near({50, 0, 0}), Names{"B"});
}

// A collider that stays still is measured once: moving everything else around it and stepping
// many times leaves it where it was found, and moving it after a long rest is still seen.
TEST_F(MovedColliderTest, AStillColliderMovedAfterALongRestIsSeen) {
    SphereCollider* still = Sphere("Still", {0, 0, 0}, 0.5f);
    SphereCollider* busy = Sphere("Busy", {5, 0, 0}, 0.5f);
    for (int i = 0; i < 20; ++i) {
        busy->transform()->SetPosition({5.0f + static_cast<float>(i), 0, 0});
        Frame();
        EXPECT_EQ(Near({0, 0, 0}), Names{"Still"});
    }
    still->transform()->SetPosition({0, 0, -8});
    Frame();
    EXPECT_EQ(Near({0, 0, 0}), Names{});
    EXPECT_EQ(Near({0, 0, -8}), Names{"Still"});
}

// A collider's layer changed at run time is seen at the next step, though nothing moved.
TEST_F(MovedColliderTest, ALayerChangedOnAStillColliderIsSeen) {
    Physics::IgnoreLayerCollision(0, 5, true);
    BoxCollider* gate = Box("Gate", {0, 0, 0}, {4, 4, 4}, true);
    Listen(gate);
    SphereCollider* ball = Sphere("Ball", {0, 0, 0}, 0.5f);
    Body(ball);
    EXPECT_EQ(Frame(), (Journal{"Gate.Enter(Ball)"}));
    ball->gameObject()->SetLayer(5);
    EXPECT_EQ(Frame(), (Journal{"Gate.Exit(Ball)"}));
    ball->gameObject()->SetLayer(0);
    EXPECT_EQ(Frame(), (Journal{"Gate.Enter(Ball)"}));
}

} // namespace

namespace {

// A box whose owner drives its pose: queries and contacts find it where the owner puts it, with
// the owner's rotation and scale, wherever its transform is; after StopDriving it is where its
// transform says again.
TEST_F(MovedColliderTest, ADrivenColliderIsWhereItsOwnerPutsIt) {
    GameObject* holder = Place("Holder", {0, 0, 0});
    GameObject* part = GameObject::Create("Part", holder->transform());
    auto* box = part->AddComponent<BoxCollider>();
    box->SetSize({1, 1, 4});
    box->SetCenter({0, 0, 1});
    GameObject* mouth = Place("Mouth", {30, 0, 30});
    mouth->AddComponent<Rigidbody>()->SetIsKinematic(true);
    auto* trigger = mouth->AddComponent<SphereCollider>();
    trigger->SetRadius(0.2f);
    trigger->SetIsTrigger(true);
    mouth->AddComponent<ContactRecorder>(&journal);
    Frame();
    EXPECT_EQ(Near({0, 0, 2.5f}), Names{"Part"});

    // Turned a quarter about y and doubled: the 4-long side (8 now) lies along x from 28 to 36,
    // its centre 2 along x from the driven position.
    box->DrivePose({30, 0, 20}, Quaternion::AngleAxis(90.0f, Vector3::up()), {2, 2, 2});
    EXPECT_EQ(Near({0, 0, 2.5f}), Names{});
    EXPECT_EQ(Near({35.5f, 0, 20}), Names{"Part"});
    EXPECT_EQ(Near({30, 0, 21.5f}), Names{});
    EXPECT_EQ(Near({36.5f, 0, 20}), Names{});
    // Its transform moving changes nothing while it is driven.
    holder->transform()->SetPosition({37.5f, 0, 20});
    EXPECT_EQ(Near({35.5f, 0, 20}), Names{"Part"});
    EXPECT_EQ(Near({37.5f, 0, 22.5f}), Names{});
    // Driven onto the trigger: the contact is heard at the next step and ends when driven off.
    box->DrivePose({30, 0, 29}, Quaternion::identity(), {1, 1, 1});
    EXPECT_EQ(Frame(), Names{"Mouth.Enter(Part)"});
    box->DrivePose({30, 0, 10}, Quaternion::identity(), {1, 1, 1});
    EXPECT_EQ(Frame(), Names{"Mouth.Exit(Part)"});
    // Following its transform again, and its later moves.
    box->StopDriving();
    EXPECT_EQ(Near({37.5f, 0, 22.5f}), Names{"Part"});
    holder->transform()->SetPosition({30, 0, 29});
    EXPECT_EQ(Frame(), Names{"Mouth.Enter(Part)"});
    // Switched off and on while driven, it comes back at its driven pose.
    box->DrivePose({0, 0, 0}, Quaternion::identity(), {1, 1, 1});
    box->SetEnabled(false);
    box->SetEnabled(true);
    EXPECT_EQ(Near({0, 0, 2.5f}), Names{"Part"});
    EXPECT_EQ(Near({30, 0, 31.5f}), Names{});
}

} // namespace
