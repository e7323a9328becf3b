#pragma once

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

// How AddForce changes a body's velocity (mass in kilograms, one fixed step of time).
enum class ForceMode {
    Force,          // velocity += force / mass * step
    Acceleration,   // velocity += force * step
    Impulse,        // velocity += force / mass
    VelocityChange, // velocity += force
};

// A kinematic body: each physics step moves its object by its velocity (and turns it by its
// angular velocity); contacts never push it. Colliders on its object and its children are
// attached to it, which lets them report trigger contacts, and its object's components hear
// those contacts too.
class Rigidbody final : public Component {
public:
    // Normally the body has left the world in OnDisable; if not, it is forgotten here.
    ~Rigidbody() override;

    // World units per second.
    const Vector3& velocity() const { return _velocity; }
    void SetVelocity(const Vector3& velocity) { _velocity = velocity; }
    // Radians per second about the vector's direction.
    const Vector3& angularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(const Vector3& angularVelocity) { _angularVelocity = angularVelocity; }
    // With gravity, each step adds Physics::gravity() times the step to the velocity.
    bool useGravity() const { return _useGravity; }
    void SetUseGravity(bool useGravity) { _useGravity = useGravity; }
    // Kept for callers that set it; every body here is kinematic in the sense above.
    bool isKinematic() const { return _isKinematic; }
    void SetIsKinematic(bool isKinematic) { _isKinematic = isKinematic; }
    float mass() const { return _mass; }
    // A mass that is not above zero is logged and ignored.
    void SetMass(float mass);

    // Changes the velocity as the mode says.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    // Puts the object at this world position now.
    void MovePosition(const Vector3& position);
    // Turns the object to this world rotation now.
    void MoveRotation(const Quaternion& rotation);
    Vector3 position() const;
    Quaternion rotation() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdate() const override { return false; }

private:
    friend class PhysicsWorld;

    // One step of motion.
    void Advance(float step, const Vector3& gravity);

    Vector3 _velocity;
    Vector3 _angularVelocity;
    bool _useGravity = false;
    bool _isKinematic = true;
    float _mass = 1.0f;
    bool _registered = false;
};

} // namespace engine
