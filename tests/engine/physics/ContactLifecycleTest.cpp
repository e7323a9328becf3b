#include "PhysicsFixture.h"

#include "engine/runtime/Engine.h"
#include "engine/support/TestFolders.h"

#include <functional>

using namespace engine;
using namespace physicstest;

namespace {

class ContactLifecycleTest : public PhysicsFixture {
protected:
    // A trigger "zone" and a body "ball" that touch, both listening, after their Enter step.
    void Touching() {
        zone = Sphere("zone", {0, 0, 0}, 1, true);
        ball = Sphere("ball", {0.5f, 0, 0}, 0.5f);
        Body(ball);
        Listen(zone);
        Listen(ball);
        ASSERT_EQ(Frame(), (Journal{"zone.Enter(ball)", "ball.Enter(zone)"}));
    }

public:
    SphereCollider* zone = nullptr;
    SphereCollider* ball = nullptr;
};

// Leaving the physics world ends each contact at once with one exit on both sides; later steps
// say nothing more; coming back (when the collider still exists) enters again at the next step.
TEST_F(ContactLifecycleTest, LeavingTheWorldRaisesOneExitOnBothSidesAtOnce) {
    struct Case {
        const char* name;
        std::function<void(ContactLifecycleTest&)> leave;
        std::function<void(ContactLifecycleTest&)> comeBack;
    };
    const std::vector<Case> cases = {
        {"collider disabled", [](auto& t) { t.ball->SetEnabled(false); }, [](auto& t) { t.ball->SetEnabled(true); }},
        {"object deactivated (pooled)", [](auto& t) { t.ball->gameObject()->SetActive(false); },
         [](auto& t) { t.ball->gameObject()->SetActive(true); }},
        {"parent deactivated", [](auto& t) {
             GameObject* pool = GameObject::Create("pool");
             t.ball->transform()->SetParent(pool->transform());
             pool->SetActive(false);
         },
         [](auto& t) { t.ball->transform()->parent()->gameObject()->SetActive(true); }},
        {"trigger side disabled", [](auto& t) { t.zone->SetEnabled(false); }, [](auto& t) { t.zone->SetEnabled(true); }},
    };
    for (const Case& c : cases) {
        SetUp();
        Touching();
        journal.clear();
        c.leave(*this);
        EXPECT_EQ(journal, (Journal{"zone.Exit(ball)", "ball.Exit(zone)"})) << c.name;
        EXPECT_EQ(Frame(), Journal{}) << c.name;
        EXPECT_EQ(Frame(), Journal{}) << c.name;
        c.comeBack(*this);
        EXPECT_EQ(Frame(), (Journal{"zone.Enter(ball)", "ball.Enter(zone)"})) << c.name;
        World::Reset();
    }
}

TEST_F(ContactLifecycleTest, DestroyingRaisesOneExitAtTheEndOfTheFrameAndNeverCallsTheDeadObject) {
    struct Case {
        const char* name;
        std::function<void(ContactLifecycleTest&)> destroy;
        Journal exits;
    };
    const std::vector<Case> cases = {
        {"body's object", [](auto& t) { GameObject::Destroy(t.ball->gameObject()); }, {"zone.Exit(ball)", "ball.Exit(zone)"}},
        {"trigger's object", [](auto& t) { GameObject::Destroy(t.zone->gameObject()); }, {"zone.Exit(ball)", "ball.Exit(zone)"}},
        {"collider component only", [](auto& t) { GameObject::Destroy(t.ball); }, {"zone.Exit(ball)", "ball.Exit(zone)"}},
        {"parent of the body", [](auto& t) {
             GameObject* snake = GameObject::Create("snake");
             t.ball->transform()->SetParent(snake->transform());
             GameObject::Destroy(snake);
         },
         {"zone.Exit(ball)", "ball.Exit(zone)"}},
    };
    for (const Case& c : cases) {
        SetUp();
        Touching();
        c.destroy(*this);
        // Destruction waits for the end of the frame: the frame's step still sees the contact.
        EXPECT_EQ(Frame(), (Journal{"zone.Stay(ball)", "ball.Stay(zone)", c.exits[0], c.exits[1]})) << c.name;
        EXPECT_EQ(Frame(), Journal{}) << c.name;
        EXPECT_EQ(Physics::ContactCount(), 0u) << c.name;
        World::Reset();
    }
}

// What a mouth does on contact: the first mouth to touch a piece of food puts it back in its
// pool; the second mouth, touching in the same step, never hears of it.
class PoolOnEnter : public Component, public TriggerListener {
public:
    void OnTriggerEnter(Collider* other) override { other->gameObject()->SetActive(false); }
protected:
    bool WantsUpdate() const override { return false; }
};

TEST_F(ContactLifecycleTest, AColliderPooledFromACallbackIsNeverReportedAgainInThatStep) {
    // The mouths reach the food but not each other.
    SphereCollider* mouthA = Sphere("mouthA", {0, 0, 0}, 0.5f, true);
    SphereCollider* mouthB = Sphere("mouthB", {1.2f, 0, 0}, 0.5f, true);
    SphereCollider* food = Sphere("food", {0.6f, 0, 0}, 0.3f);
    Body(mouthA);
    Body(mouthB);
    Listen(mouthA);
    mouthA->gameObject()->AddComponent<PoolOnEnter>();
    Listen(mouthB);
    Listen(food);

    EXPECT_EQ(Frame(), (Journal{"mouthA.Enter(food)", "mouthA.Exit(food)"}));
    EXPECT_EQ(Frame(), Journal{});
    EXPECT_EQ(Physics::ContactCount(), 0u);
}

// A listener that ends the contact it is told about while the other side has not heard yet.
class DisableOtherOnEnter : public Component, public TriggerListener {
public:
    void OnTriggerEnter(Collider* other) override { other->SetEnabled(false); }
protected:
    bool WantsUpdate() const override { return false; }
};

TEST_F(ContactLifecycleTest, AnExitGoesOnlyToTheSidesThatHeardTheEnter) {
    SphereCollider* zone = Sphere("zone", {0, 0, 0}, 1, true);
    SphereCollider* ball = Sphere("ball", {0.5f, 0, 0}, 0.5f);
    Body(ball);
    zone->gameObject()->AddComponent<DisableOtherOnEnter>();
    Listen(zone);
    Listen(ball);
    EXPECT_EQ(Frame(), (Journal{"zone.Exit(ball)"}));
}

TEST_F(ContactLifecycleTest, ResettingTheWorldEndsEveryContactWhileBothObjectsExist) {
    SphereCollider* zone = Sphere("zone", {0, 0, 0}, 1, true);
    SphereCollider* ball = Sphere("ball", {0.5f, 0, 0}, 0.5f);
    Body(ball);
    Listen(zone);
    Listen(ball);
    Frame();
    journal.clear();
    World::Reset();
    EXPECT_EQ(journal, (Journal{"zone.Exit(ball)", "ball.Exit(zone)"}));
}

TEST(PhysicsInTheEngine, TheRuntimeFrameRunsFixedStepsThatMoveBodies) {
    testsupport::TempFolder data;
    EngineSettings settings;
    settings.headless = true;
    settings.assetsRoot = COILFRAY_ASSETS_DIR;
    settings.dataFolder = data.path();
    ASSERT_TRUE(Engine::Initialize(settings));
    Physics::Reset();
    GameObject* shot = GameObject::Create("shot");
    shot->AddComponent<SphereCollider>();
    shot->AddComponent<Rigidbody>()->SetVelocity({30, 0, 0});
    for (int i = 0; i < 5; ++i) Engine::Step(Physics::FIXED_DELTA_TIME);
    EXPECT_NEAR(shot->transform()->position().x, 30 * 5 * Physics::FIXED_DELTA_TIME, 1e-4f);
    Engine::Shutdown();
}

} // namespace
