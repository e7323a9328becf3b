#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/signals/Signal.h"

namespace game {

enum class ForceMode {
    Force,   // a continuous force over this frame: velocity += force * deltaTime (unit mass)
    Impulse, // an instant push: velocity += force
};

// The sample's stand-in for a rigid body: a unit mass that drifts with its velocity and is
// pushed by forces. Enough for the sample controller; gameplay has its own movement.
class SampleRigidbody : public engine::Component {
public:
    // Adds a push; ForceAdded reports it.
    void AddForce(const engine::Vector3& force, ForceMode mode);
    const engine::Vector3& velocity() const { return _velocity; }

    // Raised by every AddForce with its force and mode.
    engine::Signal<const engine::Vector3&, ForceMode> ForceAdded;

protected:
    // Moves the object by its velocity over the frame.
    void Update() override;

private:
    engine::Vector3 _velocity;
};

} // namespace game
