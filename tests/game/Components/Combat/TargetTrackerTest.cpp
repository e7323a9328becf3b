/*
 * Moves fake targets in and out of a tracker's trigger sphere and checks which one it picks, when
 * it picks again and which events it raises. The fixture writes each event into one list, "+" for
 * acquired and "-" for lost, so a test can compare the whole order at once. Arrivals, departures
 * and a periodic tick lead to a new choice. Tests therefore step a single frame to see an
 * immediate reaction and about a dozen to let a tick pass.
 */
#include "game/support/EngineFixture.h"

#include "game/Components/Combat/TrackerSupport.h"

#include "game/Components/Combat/Health/Core/Data/DamageData.h"
#include "game/Components/Combat/Targeting/TargetTracker.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace combattest {

// The class is declared in the shared support header, so this body stays outside the unnamed
// namespace and may exist only once in the program.
void FakeDamageable::TakeDamage(game::Combat::DamageData& damageData) {
    ++hits;
    lastAmount = damageData.DamageAmount();
}

namespace {

using game::Combat::IDamageable;
using game::Combat::TargetTracker;

// A tracker of radius 5 at the origin; targets are small solid balls moved in and out by hand.
// One frame is one physics step (0.02 s).
class TargetTrackerTest : public testsupport::EngineFixture {
protected:
    static constexpr float DT = 0.02f;

    void SetUp() override {
        EngineFixture::SetUp();
        engine::GameObject* object = engine::GameObject::Create("Tracker");
        object->AddComponent<engine::SphereCollider>();
        object->AddComponent<engine::Rigidbody>();
        tracker = object->AddComponent<TargetTracker>();
        tracker->detectionRadius = 5.0f;
        tracker->Initialize();
        // Subscribed before the first frame, so the list holds every change from the start.
        tracker->OnTargetAcquired.Subscribe([this](IDamageable* target) { events.push_back("+" + NameOf(target)); });
        tracker->OnTargetLost.Subscribe([this](IDamageable* target) { events.push_back("-" + NameOf(target)); });
    }

    static std::string NameOf(IDamageable* target) {
        // Gives "none" for a null target as well as for one without a scene object, because a loss
        // may be reported after the damageable is gone.
        return target && target->GetSceneObject() ? target->GetSceneObject()->name() : std::string("none");
    }

    FakeDamageable* MakeTarget(const char* name, engine::Vector3 position) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform()->SetPosition(position);
        object->AddComponent<engine::SphereCollider>()->SetRadius(0.1f);
        return object->AddComponent<FakeDamageable>();
    }

    static void Frames(int count) {
        for (int i = 0; i < count; ++i) engine::Engine::Step(DT);
    }

    std::string Current() const { return NameOf(tracker->CurrentTarget()); }

    TargetTracker* tracker = nullptr;
    std::vector<std::string> events;
};

TEST_F(TargetTrackerTest, InitialiseMakesTheSphereATriggerOfTheRadiusOnce) {
    auto* sphere = tracker->gameObject()->GetComponent<engine::SphereCollider>();
    EXPECT_TRUE(sphere->isTrigger());
    EXPECT_FLOAT_EQ(sphere->radius(), 5.0f);
    // The second call has to be ignored: the sphere keeps 5 although the field now says 9.
    tracker->detectionRadius = 9.0f;
    tracker->Initialize();
    EXPECT_FLOAT_EQ(sphere->radius(), 5.0f);
}

TEST_F(TargetTrackerTest, TheClosestArrivalIsChosenAndAnEqualLaterOneDoesNotTakeOver) {
    MakeTarget("Far", {4.0f, 0.0f, 0.0f});
    MakeTarget("Near", {0.0f, 0.0f, 2.0f});
    MakeTarget("Outside", {0.0f, 0.0f, 9.0f});
    Frames(1);
    EXPECT_EQ(Current(), "Near");
    EXPECT_EQ(tracker->TargetsInRangeCount(), 2);
    // Arrivals are handled one after another, even within a frame. Far is alone at first and is
    // chosen, then Near at distance 2 beats it at 4. Outside, at 9, never enters.
    EXPECT_EQ(events, (std::vector<std::string>{"+Far", "-Far", "+Near"}));
    MakeTarget("AlsoNear", {0.0f, 0.0f, -2.0f});
    Frames(20);
    EXPECT_EQ(Current(), "Near"); // a tie keeps the earlier arrival
    EXPECT_EQ(events.size(), 3u);  // choosing the same target again raises nothing
}

TEST_F(TargetTrackerTest, ATargetMovingCloserTakesOverOnlyAtTheNextTick) {
    MakeTarget("A", {0.0f, 0.0f, 3.0f});
    FakeDamageable* b = MakeTarget("B", {0.0f, 0.0f, 4.0f});
    Frames(1); // the arrivals chose at once
    ASSERT_EQ(Current(), "A");
    b->transform()->SetPosition({0.0f, 0.0f, 1.0f});
    Frames(9);
    EXPECT_EQ(Current(), "A"); // 0.18 s later: no tick yet
    // 12 frames, or 0.24 s, after the arrivals were handled the tick has come round and B at
    // distance 1 beats A at 3.
    Frames(3);
    EXPECT_EQ(Current(), "B");
    EXPECT_EQ(events, (std::vector<std::string>{"+A", "-A", "+B"}));
}

TEST_F(TargetTrackerTest, AnArrivalForcesAChoiceBetweenTicks) {
    MakeTarget("A", {0.0f, 0.0f, 3.0f});
    FakeDamageable* b = MakeTarget("B", {0.0f, 0.0f, 4.0f});
    Frames(10);
    b->transform()->SetPosition({0.0f, 0.0f, 1.0f});
    Frames(1);
    // C is the farthest of the three and cannot win itself. The choice measures the others afresh
    // and finds B at its new distance of 1.
    MakeTarget("C", {0.0f, 0.0f, 4.5f});
    Frames(1);
    EXPECT_EQ(Current(), "B");
}

TEST_F(TargetTrackerTest, WithoutClosestFirstEveryArrivalTakesOverAndLosingItFallsBackToTheEarliest) {
    // With this off, distance no longer counts: B takes over from A although it is farther away.
    tracker->prioritizeClosestTarget = false;
    MakeTarget("A", {0.0f, 0.0f, 1.0f});
    Frames(1);
    MakeTarget("B", {0.0f, 0.0f, 4.0f});
    Frames(1);
    FakeDamageable* c = MakeTarget("C", {0.0f, 0.0f, 3.0f});
    Frames(1);
    EXPECT_EQ(Current(), "C");
    // Far outside the radius of 5. The loss is answered within a frame, and the choice falls on A,
    // the earliest, rather than on B, the latest one left.
    c->transform()->SetPosition({0.0f, 0.0f, 20.0f});
    Frames(1);
    EXPECT_EQ(Current(), "A");
    EXPECT_EQ(events, (std::vector<std::string>{"+A", "-A", "+B", "-B", "+C", "-C", "+A"}));
}

TEST_F(TargetTrackerTest, DeadArrivalsAreRefusedAndADeadTargetIsDroppedAtTheNextChoice) {
    FakeDamageable* corpse = MakeTarget("Corpse", {0.0f, 0.0f, 1.0f});
    corpse->dead = true;
    FakeDamageable* a = MakeTarget("A", {0.0f, 0.0f, 2.0f});
    MakeTarget("B", {0.0f, 0.0f, 3.0f});
    Frames(1);
    // The corpse is nearest of all but was never taken in, so only A and B are counted.
    EXPECT_EQ(tracker->TargetsInRangeCount(), 2);
    ASSERT_EQ(Current(), "A");
    a->dead = true;
    Frames(1);
    EXPECT_EQ(Current(), "A"); // stays until the next choice
    // Long enough for a tick, which drops A from the count as well as from the choice.
    Frames(10);
    EXPECT_EQ(Current(), "B");
    EXPECT_EQ(tracker->TargetsInRangeCount(), 1);
    EXPECT_EQ(events, (std::vector<std::string>{"+A", "-A", "+B"}));
}

TEST_F(TargetTrackerTest, ADestroyedTargetLeavesTheSphereAtOnce) {
    FakeDamageable* a = MakeTarget("A", {0.0f, 0.0f, 2.0f});
    MakeTarget("B", {0.0f, 0.0f, 3.0f});
    Frames(1);
    ASSERT_EQ(Current(), "A");
    // Destroys the whole object, collider included. B follows within a frame instead of at the
    // next tick, and the "-A" entry shows that the name could still be read when the loss was
    // reported.
    engine::GameObject::Destroy(a->gameObject());
    Frames(1);
    EXPECT_EQ(Current(), "B");
    EXPECT_EQ(tracker->TargetsInRangeCount(), 1);
    EXPECT_EQ(events, (std::vector<std::string>{"+A", "-A", "+B"}));
}

TEST_F(TargetTrackerTest, ATargetWhoseDamageableIsDestroyedIsReportedLostWithoutIt) {
    FakeDamageable* a = MakeTarget("A", {0.0f, 0.0f, 2.0f});
    Frames(1);
    ASSERT_EQ(Current(), "A");
    engine::GameObject::Destroy(a); // the collider stays in the sphere
    // Here the collider does not leave, so the loss shows up after a tick. Listeners get a target
    // they cannot name and have to cope with that.
    Frames(12);
    EXPECT_EQ(tracker->CurrentTarget(), nullptr);
    EXPECT_EQ(tracker->TargetsInRangeCount(), 0);
    EXPECT_EQ(events, (std::vector<std::string>{"+A", "-none"})); // never a dangling target
}

TEST_F(TargetTrackerTest, DisposeForgetsEverythingSilentlyAndStopsTheTicks) {
    MakeTarget("A", {0.0f, 0.0f, 2.0f});
    Frames(1);
    tracker->Dispose();
    EXPECT_FALSE(tracker->HasCurrentTarget());
    EXPECT_EQ(tracker->TargetsInRangeCount(), 0);
    EXPECT_FALSE(tracker->IsInitialized());
    // No "-A" follows: code that disposes a tracker cannot count on a lost event to clear its own
    // target.
    EXPECT_EQ(events, (std::vector<std::string>{"+A"}));
}

} // namespace
} // namespace combattest
