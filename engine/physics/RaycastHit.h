#pragma once

#include "engine/math/Vector3.h"

namespace engine {

class Collider;

// Where a ray met a collider. A default hit is empty: zero point and normal, no collider.
struct RaycastHit {
    // The world point on the collider's surface.
    Vector3 point;
    // The surface normal at that point, of unit length, facing the ray.
    Vector3 normal;
    // Distance from the ray's origin to the point.
    float distance = 0.0f;
    // The collider that was hit; valid for the frame of the query (keep a Ref<Collider> longer).
    Collider* collider = nullptr;
};

// Whether a query reports trigger colliders.
enum class QueryTriggerInteraction {
    UseGlobal, // as Physics::queriesHitTriggers says
    Ignore,
    Collide,
};

} // namespace engine
