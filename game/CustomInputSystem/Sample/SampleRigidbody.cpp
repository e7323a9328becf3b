/*
 * Adds pushes to a velocity and moves the object by that velocity each frame.
 */
#include "game/CustomInputSystem/Sample/SampleRigidbody.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void SampleRigidbody::AddForce(const engine::Vector3& force, ForceMode mode) {
    // With a frame time of 0.02, a Force of 40 adds 0.8 to the velocity, while an Impulse of 20
    // adds all 20.
    _velocity += mode == ForceMode::Impulse ? force : force * engine::Time::deltaTime();
    // Raised after the change, so handlers reading velocity() see the new value.
    ForceAdded.Invoke(force, mode);
}

void SampleRigidbody::Update() {
    transform()->SetLocalPosition(transform()->localPosition() + _velocity * engine::Time::deltaTime());
}

} // namespace game
