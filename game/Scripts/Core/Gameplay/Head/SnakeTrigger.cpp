/*
 * Reads and resizes the collider on a trigger's own object, so that callers need not know its
 * shape. Each method fetches the collider again through collider() and picks the shape by
 * dynamic_cast. Sizes are full extents, so they are halved or doubled on the way to and from a
 * radius.
 */
#include "game/Scripts/Core/Gameplay/Head/SnakeTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/di/TypeName.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"

namespace game {

engine::Collider* SnakeTrigger::collider() const { return gameObject()->GetComponent<engine::Collider>(); }

void SnakeTrigger::SetColliderSize(const engine::Vector3& size) {
    engine::Collider* found = collider();
    // Has to return here, since the last branch dereferences found for its type name.
    if (!found) {
        engine::Log::Warning("No collider found on {}", name());
        return;
    }
    if (auto* box = dynamic_cast<engine::BoxCollider*>(found)) {
        box->SetSize(size);
    } else if (auto* sphere = dynamic_cast<engine::SphereCollider*>(found)) {
        // Only x counts for a sphere: a size of (3, 1, 1) gives radius 1.5.
        sphere->SetRadius(size.x / 2.0f);
    } else if (auto* capsule = dynamic_cast<engine::CapsuleCollider*>(found)) {
        // A size of (2, 5, 2) becomes radius 1 and height 5; z is ignored.
        capsule->SetRadius(size.x / 2.0f);
        capsule->SetHeight(size.y);
    } else {
        engine::Log::Warning("Collider type {} is not supported for size modification on {}", engine::TypeName(typeid(*found)), name());
    }
}

engine::Vector3 SnakeTrigger::GetColliderSize() const {
    engine::Collider* found = collider();
    // A cast of null yields null, so a missing collider falls through to the zero result.
    if (auto* box = dynamic_cast<engine::BoxCollider*>(found)) return box->size();
    if (auto* sphere = dynamic_cast<engine::SphereCollider*>(found)) {
        const float d = sphere->radius() * 2.0f;
        return {d, d, d};
    }
    if (auto* capsule = dynamic_cast<engine::CapsuleCollider*>(found)) {
        const float d = capsule->radius() * 2.0f;
        return {d, capsule->height(), d};
    }
    return engine::Vector3::zero();
}

float SnakeTrigger::GetColliderRadius() const {
    engine::Collider* found = collider();
    if (auto* sphere = dynamic_cast<engine::SphereCollider*>(found)) return sphere->radius();
    if (auto* capsule = dynamic_cast<engine::CapsuleCollider*>(found)) return capsule->radius();
    return 0.0f;
}

void SnakeTrigger::SetColliderRadius(float radius) {
    engine::Collider* found = collider();
    // Unlike SetColliderSize, this logs nothing when the collider is missing or a box.
    if (auto* sphere = dynamic_cast<engine::SphereCollider*>(found)) sphere->SetRadius(radius);
    else if (auto* capsule = dynamic_cast<engine::CapsuleCollider*>(found)) capsule->SetRadius(radius);
}

} // namespace game
