#include "PhysicsFixture.h"

#include "engine/math/Quaternion.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/WorldShape.h"

#include "support/AllocationCounter.h"

#include <cmath>

#include <vector>

using namespace engine;
using namespace physicstest;

namespace {

class Quiet : public Component {
protected:
    bool WantsUpdate() const override { return false; }
};

class ColliderCapacityTest : public PhysicsFixture {};

// A pool makes its pieces at load and switches them on during play, more at once than were ever
// on before: the world already has room for every collider made, so that step allocates nothing.
TEST_F(ColliderCapacityTest, CollidersMadeAtLoadJoinTheWorldDuringPlayWithoutAllocating) {
    constexpr int POOLED = 300;
    // The engine's start queue has seen this many components before, as after a level's load.
    std::vector<GameObject*> earlier;
    for (int i = 0; i < POOLED * 2; ++i) {
        earlier.push_back(GameObject::Create("earlier"));
        earlier.back()->AddComponent<Quiet>();
    }
    // And has woken a pooled object before.
    GameObject* woken = GameObject::Create("woken");
    woken->SetActive(false);
    woken->AddComponent<SphereCollider>();
    woken->SetActive(true);
    earlier.push_back(woken);
    Frame();
    Frame();
    for (GameObject* object : earlier) GameObject::Destroy(object);
    Frame();

    GameObject* head = Place("head", {500, 0, 500});
    head->AddComponent<Rigidbody>();
    head->AddComponent<SphereCollider>()->SetIsTrigger(true);
    std::vector<GameObject*> pooled;
    for (int i = 0; i < POOLED; ++i) {
        GameObject* object = Place("piece", {static_cast<float>(i % 20) * 3.0f, 0, static_cast<float>(i / 20) * 3.0f});
        object->SetActive(false);
        object->AddComponent<SphereCollider>()->SetRadius(0.5f);
        pooled.push_back(object);
    }
    Frame();
    ASSERT_EQ(PhysicsWorld::Instance().ColliderCount(), 1u);

    std::size_t allocations = 0;
    {
        testsupport::AllocationCounter counter;
        for (GameObject* object : pooled) object->SetActive(true);
        Frame();
        allocations = counter.Count();
    }
    EXPECT_EQ(allocations, 0u);
    EXPECT_EQ(PhysicsWorld::Instance().ColliderCount(), static_cast<std::size_t>(POOLED) + 1);
    Collider* found[4] = {};
    EXPECT_EQ(Physics::OverlapSphere({57, 0, 42}, 0.2f, Physics::ALL_LAYERS, std::span<Collider*>(found)), 1);
}

// The shape a step sees is the one the transform gives, bit for bit, through a turned and scaled
// hierarchy.
TEST_F(ColliderCapacityTest, TheStepMeasuresAColliderExactlyAsItsTransformDoes) {
    GameObject* top = Place("top", {3.1f, 0.7f, -2.3f});
    top->transform()->SetLocalRotation(Quaternion::Euler({0, 37, 0}));
    top->transform()->SetLocalScale({1.3f, 1.3f, 1.3f});
    GameObject* middle = GameObject::Create("middle", top->transform());
    middle->transform()->SetLocalPosition({0.4f, 0, 1.9f});
    middle->transform()->SetLocalRotation(Quaternion::Euler({10, -71, 5}));
    middle->transform()->SetLocalScale({0.7f, 1.1f, 0.9f});
    GameObject* leaf = GameObject::Create("leaf", middle->transform());
    leaf->transform()->SetLocalPosition({-1.2f, 0.3f, 0.8f});
    leaf->transform()->SetLocalRotation(Quaternion::Euler({0, 23, 0}));
    auto* box = leaf->AddComponent<BoxCollider>();
    box->SetSize({1.0f, 0.5f, 2.0f});
    box->SetCenter({0.2f, 0.1f, -0.3f});

    const WorldShape shape = box->BuildWorldShape();
    const Transform* t = leaf->transform();
    const Vector3 centre = t->TransformPoint(box->center());
    const Quaternion rotation = t->rotation();
    const Vector3 scale = t->lossyScale();
    EXPECT_EQ(shape.center.x, centre.x);
    EXPECT_EQ(shape.center.y, centre.y);
    EXPECT_EQ(shape.center.z, centre.z);
    const Vector3 forward = rotation * Vector3::forward();
    EXPECT_EQ(shape.axes[2].x, forward.x);
    EXPECT_EQ(shape.axes[2].z, forward.z);
    EXPECT_EQ(shape.halfExtents.z, std::fabs(2.0f * scale.z) * 0.5f);
    EXPECT_EQ(shape.halfExtents.y, std::fabs(0.5f * scale.y) * 0.5f);
}

} // namespace
