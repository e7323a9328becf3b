#include "PhysicsFixture.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

using namespace engine;
using namespace physicstest;

namespace {

class TriggerContactTest : public PhysicsFixture {};

// Writes "<label>.<Enter|Stay|Exit>" and may act while it hears a Stay.
class LabelledListener : public Component, public TriggerListener {
public:
    LabelledListener(std::string label, std::vector<std::string>* journal) : _label(std::move(label)), _journal(journal) {}

    void OnTriggerEnter(Collider*) override { _journal->push_back(_label + ".Enter"); }
    void OnTriggerStay(Collider*) override {
        _journal->push_back(_label + ".Stay");
        if (onStay) std::exchange(onStay, nullptr)();
    }
    void OnTriggerExit(Collider*) override { _journal->push_back(_label + ".Exit"); }

    std::function<void()> onStay;

protected:
    bool WantsUpdate() const override { return false; }

private:
    std::string _label;
    std::vector<std::string>* _journal;
};

// A ball of radius 0.5 flies along x at 25 units/s (0.5 per step) from x = -2.4 through a
// trigger box 2 wide at the origin: it touches while |x| <= 1.5.
TEST_F(TriggerContactTest, BallFlyingThroughATriggerBoxEntersStaysAndExitsOnTheRightSteps) {
    BoxCollider* gate = Box("gate", {0, 0, 0}, {2, 2, 2}, true);
    SphereCollider* ball = Sphere("ball", {-2.4f, 0, 0}, 0.5f);
    Body(ball, {25, 0, 0});
    Listen(gate);
    Listen(ball);

    const std::vector<std::pair<int, Journal>> expected = {
        {1, {}},                                                    // x = -1.9
        {2, {"gate.Enter(ball)", "ball.Enter(gate)"}},              // x = -1.4
        {3, {"gate.Stay(ball)", "ball.Stay(gate)"}},                // x = -0.9
        {7, {"gate.Stay(ball)", "ball.Stay(gate)"}},                // x = 1.1
        {8, {"gate.Exit(ball)", "ball.Exit(gate)"}},                // x = 1.6
        {9, {}},
    };
    int frame = 0;
    for (const auto& [atFrame, heard] : expected) {
        Journal last;
        while (frame < atFrame) {
            last = Frame();
            ++frame;
        }
        EXPECT_EQ(last, heard) << "frame " << atFrame;
    }
    EXPECT_NEAR(ball->transform()->position().x, -2.4f + 0.5f * 9, 1e-4f);
}

TEST_F(TriggerContactTest, FixedStepsFollowTheScaledFrameTime) {
    struct Case {
        float frameDelta;
        float timeScale;
        int frames;
        int expectedSteps;
    };
    const std::vector<Case> cases = {
        {0.02f, 1.0f, 10, 10},  // one step a frame
        {0.01f, 1.0f, 10, 5},   // one step every other frame
        {0.05f, 1.0f, 4, 10},   // 2.5 steps a frame: 2, 3, 2, 3
        {0.02f, 0.5f, 10, 5},   // slowed time
        {0.02f, 0.0f, 10, 0},   // paused
        {1.0f, 1.0f, 1, 16},    // a long frame runs at most 16 steps and drops the rest
    };
    for (const Case& c : cases) {
        SetUp();
        SphereCollider* ball = Sphere("ball", {0, 0, 0}, 0.5f);
        Body(ball, {1, 0, 0});
        Time::SetTimeScale(c.timeScale);
        for (int i = 0; i < c.frames; ++i) FrameLoop::Step(c.frameDelta);
        EXPECT_NEAR(ball->transform()->position().x, c.expectedSteps * STEP, 1e-4f)
            << "delta " << c.frameDelta << " scale " << c.timeScale;
        World::Reset();
    }
}

TEST_F(TriggerContactTest, ListenersOnTheBodysObjectHearTheContactsOfItsChildColliders) {
    BoxCollider* food = Box("food", {0, 0, 0}, {1, 1, 1}, true);
    GameObject* head = Place("head", {0, 0, 0});
    Body(head->transform());
    GameObject* mouth = GameObject::Create("mouth", head->transform());
    mouth->AddComponent<SphereCollider>()->SetIsTrigger(true);
    Listen(head->transform());
    Listen(mouth->transform());
    Listen(food);

    EXPECT_EQ(Frame(), (Journal{"food.Enter(mouth)", "mouth.Enter(food)", "head.Enter(food)"}));
}

TEST_F(TriggerContactTest, OnlyPairsWithATriggerAndABodyAreReported) {
    struct Case {
        const char* name;
        bool firstTrigger;
        bool firstBody;
        bool secondTrigger;
        bool secondBody;
        bool reported;
    };
    const std::vector<Case> cases = {
        {"trigger and body", true, false, false, true, true},
        {"two triggers, one body", true, true, true, false, true},
        {"two static triggers", true, false, true, false, false},
        {"two solids with bodies", false, true, false, true, false},
        {"two bodies' triggers", true, true, true, true, true},
    };
    for (const Case& c : cases) {
        SetUp();
        SphereCollider* a = Sphere("a", {0, 0, 0}, 1, c.firstTrigger);
        SphereCollider* b = Sphere("b", {0.5f, 0, 0}, 1, c.secondTrigger);
        if (c.firstBody) Body(a);
        if (c.secondBody) Body(b);
        Listen(a);
        EXPECT_EQ(Frame(), c.reported ? Journal{"a.Enter(b)"} : Journal{}) << c.name;
        World::Reset();
    }
}

TEST_F(TriggerContactTest, CollidersOfOneBodyNeverTouchEachOther) {
    GameObject* snake = Place("snake", {0, 0, 0});
    Body(snake->transform());
    for (const char* part : {"eat", "hit"}) {
        GameObject* child = GameObject::Create(part, snake->transform());
        child->AddComponent<SphereCollider>()->SetIsTrigger(true);
        Listen(child->transform());
    }
    EXPECT_EQ(Frame(), Journal{});
}

TEST_F(TriggerContactTest, IgnoredLayerPairsMakeNoContactUntilRestored) {
    SphereCollider* food = Sphere("food", {0, 0, 0}, 0.5f, true);
    SphereCollider* head = Sphere("head", {0, 0, 0}, 0.5f);
    Body(head);
    food->gameObject()->SetLayer(8);
    head->gameObject()->SetLayer(9);
    Listen(food);
    Physics::IgnoreLayerCollision(9, 8);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(8, 9));
    EXPECT_EQ(Frame(), Journal{});

    Physics::IgnoreLayerCollision(8, 9, false);
    EXPECT_EQ(Frame(), Journal{"food.Enter(head)"});

    // Moving an object to an ignored layer ends its contact at the next step.
    Physics::IgnoreLayerCollision(8, 10);
    head->gameObject()->SetLayer(10);
    EXPECT_EQ(Frame(), Journal{"food.Exit(head)"});
}

TEST_F(TriggerContactTest, ContactsArriveInCreationOrderWhateverTheirPlaceOrEnableOrder) {
    // Made in this order and spread over cells, so that the grid meets them in another order;
    // enabled first to last or last to first.
    auto build = [this](bool enableBackwards) {
        std::vector<Collider*> made = {Sphere("t3", {9, 0, 9}, 1, true), Sphere("t1", {-9, 0, -9}, 1, true),
                                       Sphere("b2", {9, 0, 9}, 1), Sphere("b1", {-9, 0, -9}, 1),
                                       Sphere("t2", {-9, 0, -9}, 1, true)};
        for (Collider* collider : made) collider->SetEnabled(false);
        Body(made[2]);
        Body(made[3]);
        if (enableBackwards) std::reverse(made.begin(), made.end());
        for (Collider* collider : made) {
            collider->SetEnabled(true);
            Listen(collider);
        }
        Journal heard = Frame();
        World::Reset();
        return heard;
    };
    // Pairs by their earlier collider, then the later one; in a pair the earlier one hears first.
    const Journal expected = {
        "t3.Enter(b2)", "b2.Enter(t3)", "t1.Enter(b1)", "b1.Enter(t1)", "b1.Enter(t2)", "t2.Enter(b1)",
    };
    EXPECT_EQ(build(true), expected);
    EXPECT_EQ(build(false), expected);
}

TEST_F(TriggerContactTest, ARadiusChangedAtRunTimeMakesAndEndsContacts) {
    SphereCollider* mouth = Sphere("mouth", {0, 0, 0}, 0.5f, true);
    Body(mouth);
    Sphere("food", {2, 0, 0}, 0.5f);
    Listen(mouth);
    EXPECT_EQ(Frame(), Journal{});
    mouth->SetRadius(1.6f);
    EXPECT_EQ(Frame(), Journal{"mouth.Enter(food)"});
    mouth->SetRadius(1.4f);
    EXPECT_EQ(Frame(), Journal{"mouth.Exit(food)"});
}

TEST_F(TriggerContactTest, BoxAndCapsuleSizesAndCentresChangedAtRunTimeAreSeen) {
    BoxCollider* box = Box("box", {0, 0, 0}, {1, 1, 1}, true);
    Body(box);
    Sphere("far", {2.5f, 0, 0}, 0.5f);
    CapsuleCollider* capsule = Capsule("capsule", {0, 0, 10}, 0.5f, 1, CapsuleCollider::Y_AXIS, true);
    Body(capsule);
    Sphere("above", {0, 3, 10}, 0.5f);
    Listen(box);
    Listen(capsule);
    EXPECT_EQ(Frame(), Journal{});

    box->SetSize({4.2f, 1, 1});       // reaches x = 2.1, the ball starts at 2
    capsule->SetHeight(5.2f);         // reaches y = 2.6, the ball starts at 2.5
    EXPECT_EQ(Frame(), (Journal{"box.Enter(far)", "capsule.Enter(above)"}));

    box->SetCenter({-1, 0, 0});       // now reaches x = 1.1
    capsule->SetDirection(CapsuleCollider::X_AXIS);
    EXPECT_EQ(Frame(), (Journal{"box.Exit(far)", "capsule.Exit(above)"}));
}

TEST_F(TriggerContactTest, TriggerFlagChangedAtRunTimeStartsAndEndsContacts) {
    SphereCollider* a = Sphere("a", {0, 0, 0}, 1);
    Body(a);
    SphereCollider* b = Sphere("b", {1, 0, 0}, 1);
    Listen(a);
    EXPECT_EQ(Frame(), Journal{});
    b->SetIsTrigger(true);
    EXPECT_EQ(Frame(), Journal{"a.Enter(b)"});
    b->SetIsTrigger(false);
    EXPECT_EQ(Frame(), Journal{"a.Exit(b)"});
}

TEST_F(TriggerContactTest, ABodysVelocityGravityAndForcesMoveItEachStep) {
    struct Case {
        const char* name;
        ForceMode mode;
        Vector3 force;
        float mass;
        Vector3 expectedVelocity;
    };
    const std::vector<Case> cases = {
        {"velocity change", ForceMode::VelocityChange, {30, 0, 0}, 2, {30, 0, 0}},
        {"impulse", ForceMode::Impulse, {30, 0, 0}, 2, {15, 0, 0}},
        {"force", ForceMode::Force, {100, 0, 0}, 2, {1, 0, 0}},
        {"acceleration", ForceMode::Acceleration, {100, 0, 0}, 2, {2, 0, 0}},
    };
    for (const Case& c : cases) {
        SetUp();
        SphereCollider* shot = Sphere("shot", {0, 0, 0}, 0.1f);
        Rigidbody* body = Body(shot);
        body->SetMass(c.mass);
        body->AddForce(c.force, c.mode);
        EXPECT_NEAR(body->velocity().x, c.expectedVelocity.x, 1e-4f) << c.name;
        Frame();
        EXPECT_NEAR(body->position().x, c.expectedVelocity.x * STEP, 1e-4f) << c.name;
        World::Reset();
    }

    SetUp();
    Rigidbody* falling = Body(Sphere("falling", {0, 10, 0}, 0.1f));
    falling->SetUseGravity(true);
    Frame();
    Frame();
    EXPECT_NEAR(falling->velocity().y, -9.81f * 2 * STEP, 1e-4f);
    EXPECT_NEAR(falling->position().y, 10 - 9.81f * STEP * STEP * 3, 1e-4f);
}

// Listeners come and go on the trigger's object and on the body's: each contact reaches the
// listeners present at that moment in component order, including one added by a listener while
// the contact is being delivered, and never one that was removed; many listeners on one object
// all hear, and a collider moved under another body is heard by that body's listeners.
TEST_F(TriggerContactTest, ContactsReachTheListenersPresentAtEachCallInComponentOrder) {
    GameObject* gate = Box("gate", {0, 0, 0}, {2, 2, 2}, true)->gameObject();
    GameObject* rider = Place("rider", {0, 0, 0});
    Body(rider->transform());
    GameObject* other = Place("other", {0, 0, 0});
    Body(other->transform());
    GameObject* ball = GameObject::Create("ball", rider->transform());
    ball->AddComponent<SphereCollider>()->SetRadius(0.5f);
    auto listen = [&](GameObject* object, const std::string& label) { return object->AddComponent<LabelledListener>(label, &journal); };
    LabelledListener* a = listen(gate, "A");
    LabelledListener* b = listen(gate, "B");
    listen(rider, "R");
    listen(other, "O");
    EXPECT_EQ(Frame(), (Journal{"A.Enter", "B.Enter", "R.Enter"}));

    LabelledListener* c = listen(gate, "C");
    EXPECT_EQ(Frame(), (Journal{"A.Stay", "B.Stay", "C.Stay", "R.Stay"}));

    GameObject::Destroy(b);
    World::Instance().FlushDestroyed();
    EXPECT_EQ(Frame(), (Journal{"A.Stay", "C.Stay", "R.Stay"}));

    // Added while the contact is delivered: it hears that same contact after those before it.
    a->onStay = [&] { listen(gate, "D"); };
    EXPECT_EQ(Frame(), (Journal{"A.Stay", "C.Stay", "D.Stay", "R.Stay"}));
    // Removed by a listener before it: destroying waits for the frame's end, so it still hears.
    a->onStay = [&] { GameObject::Destroy(c); };
    EXPECT_EQ(Frame(), (Journal{"A.Stay", "C.Stay", "D.Stay", "R.Stay"}));
    EXPECT_EQ(Frame(), (Journal{"A.Stay", "D.Stay", "R.Stay"}));

    for (const char* label : {"E", "F", "G", "H", "I"}) listen(gate, label);
    EXPECT_EQ(Frame(), (Journal{"A.Stay", "D.Stay", "E.Stay", "F.Stay", "G.Stay", "H.Stay", "I.Stay", "R.Stay"}));

    ball->transform()->SetParent(other->transform());
    EXPECT_EQ(Frame(), (Journal{"A.Stay", "D.Stay", "E.Stay", "F.Stay", "G.Stay", "H.Stay", "I.Stay", "O.Stay"}));
}

} // namespace
