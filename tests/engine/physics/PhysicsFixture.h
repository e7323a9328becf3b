/*
 * Gives physics tests a world that moves only when they step it, builders for colliders and
 * bodies, and a written record of contacts. SetUp hooks the fixed steps into the frame loop's
 * physics phase. Listen attaches a recorder to an object; Frame runs the loop once, the recorders
 * append their lines, and Frame returns them. All recorders of a test write to the fixture's one
 * journal, so the order of its lines is the order of the callbacks across objects.
 */
#pragma once

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TriggerListener.h"
#include "engine/support/LayerMaskTestAccess.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace physicstest {

// Writes "<own object>.<Enter|Stay|Exit>(<other collider's object>)" for every contact it hears.
class ContactRecorder : public engine::Component, public engine::TriggerListener {
public:
    // Keeps the pointer without owning it, so the journal must outlive every recorder that writes
    // to it.
    explicit ContactRecorder(std::vector<std::string>* journal) : _journal(journal) {}

    void OnTriggerEnter(engine::Collider* other) override { Write("Enter", other); }
    void OnTriggerStay(engine::Collider* other) override { Write("Stay", other); }
    void OnTriggerExit(engine::Collider* other) override { Write("Exit", other); }

protected:
    bool WantsUpdate() const override { return false; }

private:
    void Write(const char* phase, engine::Collider* other) {
        _journal->push_back(name() + "." + phase + "(" + other->gameObject()->name() + ")");
    }

    std::vector<std::string>* _journal;
};

// A fresh world on the fake clock whose frames run the physics phase.
class PhysicsFixture : public ::testing::Test {
public:
    // As long as one fixed step, which lets the expected journals treat one Frame call as one
    // step.
    static constexpr float STEP = engine::Physics::FIXED_DELTA_TIME;

    // Tests with a case table call this again before each case and reset the world after it. Old
    // journal lines stay until Frame clears them.
    void SetUp() override {
        engine::Time::Reset();
        engine::Physics::Reset();
        // Cleared before adding, since a second SetUp in the same test would otherwise run the
        // physics phase twice a frame.
        engine::FrameLoop::ClearSystems();
        engine::FrameLoop::AddSystem(engine::FramePhase::Physics, [] { engine::Physics::RunFixedSteps(); });
    }

    void TearDown() override {
        // The world ends first, while the journal still exists: resetting raises Exit on listeners
        // still in contact, and they write to it.
        engine::World::Reset();
        engine::FrameLoop::ClearSystems();
        engine::Physics::Reset();
        engine::LayerMaskTestAccess::ResetLayerNames();
        engine::Time::Reset();
    }

    // One frame of one fixed step; returns what was heard in it.
    std::vector<std::string> Frame() {
        // Lines written between frames, such as the exits raised when a collider is disabled, are
        // dropped here; read the journal before calling Frame to check them.
        journal.clear();
        engine::FrameLoop::Step(STEP);
        return journal;
    }

    static engine::GameObject* Place(const std::string& name, const engine::Vector3& position) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform()->SetPosition(position);
        return object;
    }

    // Public, because the case tables build through a reference to the fixture's type, which
    // protected access would refuse.
    engine::SphereCollider* Sphere(const std::string& name, const engine::Vector3& position, float radius, bool trigger = false) {
        engine::GameObject* object = Place(name, position);
        auto* sphere = object->AddComponent<engine::SphereCollider>();
        sphere->SetRadius(radius);
        sphere->SetIsTrigger(trigger);
        return sphere;
    }

    engine::BoxCollider* Box(const std::string& name, const engine::Vector3& position, const engine::Vector3& size, bool trigger = false) {
        engine::GameObject* object = Place(name, position);
        auto* box = object->AddComponent<engine::BoxCollider>();
        box->SetSize(size);
        box->SetIsTrigger(trigger);
        return box;
    }

    // The height includes both round ends: radius 0.5 and height 3 reach 1.5 either way from the
    // centre.
    engine::CapsuleCollider* Capsule(const std::string& name, const engine::Vector3& position, float radius, float height,
                                     int direction, bool trigger = false) {
        engine::GameObject* object = Place(name, position);
        auto* capsule = object->AddComponent<engine::CapsuleCollider>();
        capsule->SetRadius(radius);
        capsule->SetHeight(height);
        capsule->SetDirection(direction);
        capsule->SetIsTrigger(trigger);
        return capsule;
    }

    // Even at rest a body matters: with none on either object or its parents, the trigger tests
    // hear no contact.
    static engine::Rigidbody* Body(engine::Component* on, const engine::Vector3& velocity = {}) {
        auto* body = on->gameObject()->AddComponent<engine::Rigidbody>();
        body->SetVelocity(velocity);
        return body;
    }

    ContactRecorder* Listen(engine::Component* on) { return on->gameObject()->AddComponent<ContactRecorder>(&journal); }

    std::vector<std::string> journal;
};

using Journal = std::vector<std::string>;

} // namespace physicstest
