/*
 * Turns a body's velocity into movement of its Transform, one fixed step at a time. Forces only
 * change the velocity; Advance then applies it. Being enabled or disabled decides whether
 * PhysicsWorld knows the body, and direct moves mark that world dirty.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
constexpr float RAD_TO_DEG = 180.0f / 3.14159265358979f;
} // namespace

Rigidbody::~Rigidbody() {
    if (_registered) PhysicsWorld::Instance().Forget(this);
}

void Rigidbody::SetMass(float mass) {
    // Written as a negated test so that NaN is refused as well. AddForce divides by the mass, so
    // it must stay above zero.
    if (!(mass > 0.0f)) {
        Log::Error("[Rigidbody] Mass {} on {} is not above zero; it stays {}", mass, name(), _mass);
        return;
    }
    _mass = mass;
}

// With mass 2 and a step of, say, 0.02, a force of 10 adds 0.1 as Force, 0.2 as Acceleration, 5 as
// Impulse and 10 as VelocityChange.
void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    const float step = Physics::FIXED_DELTA_TIME;
    switch (mode) {
    case ForceMode::Force: _velocity += force * (step / _mass); break;
    case ForceMode::Acceleration: _velocity += force * step; break;
    case ForceMode::Impulse: _velocity += force / _mass; break;
    case ForceMode::VelocityChange: _velocity += force; break;
    }
}

void Rigidbody::MovePosition(const Vector3& position) {
    transform()->SetPosition(position);
    PhysicsWorld::Instance().MarkDirty();
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
    transform()->SetRotation(rotation);
    PhysicsWorld::Instance().MarkDirty();
}

Vector3 Rigidbody::position() const { return transform()->position(); }

Quaternion Rigidbody::rotation() const { return transform()->rotation(); }

void Rigidbody::OnEnable() { PhysicsWorld::Instance().Register(this); }

void Rigidbody::OnDisable() { PhysicsWorld::Instance().Unregister(this); }

void Rigidbody::Advance(float step, const Vector3& gravity) {
    // Gravity goes in first, so this step already moves with the new velocity.
    if (_useGravity) _velocity += gravity * step;
    Transform* t = transform();
    if (_velocity.SqrMagnitude() > 0.0f) t->SetPosition(t->position() + _velocity * step);
    const float spin = _angularVelocity.Magnitude();
    // A spin of pi for 0.02 seconds turns 3.6 degrees. Multiplying on the left turns about a world
    // axis.
    if (spin > 0.0f) t->SetRotation(Quaternion::AngleAxis(spin * step * RAD_TO_DEG, _angularVelocity / spin) * t->rotation());
}

} // namespace engine
