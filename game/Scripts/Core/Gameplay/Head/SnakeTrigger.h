#pragma once

#include "game/Scripts/Core/Gameplay/Snake/SnakeEvent.h"

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/physics/TriggerListener.h"

namespace engine {
class Collider;
}

namespace game {

// Reports the contacts of the trigger collider on its object (a head's mouth or body trigger)
// and resizes it.
class SnakeTrigger : public engine::Component, public engine::TriggerListener {
public:
    SnakeEvent<engine::Collider*> OnTriggerEntered;
    SnakeEvent<engine::Collider*> OnTriggerStayed;
    SnakeEvent<engine::Collider*> OnTriggerExited;

    // Box: size; sphere: radius size.x / 2; capsule: radius size.x / 2 and height size.y. No
    // collider: the warning "No collider found on <name>"; another kind: a warning naming it.
    void SetColliderSize(const engine::Vector3& size);
    void SetColliderSize(float uniformSize) { SetColliderSize(engine::Vector3{uniformSize, uniformSize, uniformSize}); }
    // Box: size; sphere: (2r, 2r, 2r); capsule: (2r, height, 2r); otherwise zero.
    engine::Vector3 GetColliderSize() const;
    // A sphere's or capsule's radius, else 0.
    float GetColliderRadius() const;
    // Sets a sphere's or capsule's radius; nothing for other kinds.
    void SetColliderRadius(float radius);
    // The collider on this object, or null.
    engine::Collider* collider() const;

    void OnTriggerEnter(engine::Collider* other) override { OnTriggerEntered.Invoke(other); }
    void OnTriggerStay(engine::Collider* other) override { OnTriggerStayed.Invoke(other); }
    void OnTriggerExit(engine::Collider* other) override { OnTriggerExited.Invoke(other); }

protected:
    bool WantsUpdate() const override { return false; }
};

} // namespace game
