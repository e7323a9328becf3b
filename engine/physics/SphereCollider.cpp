/*
 * Keeps a ball's radius from going negative and builds its world shape from the object's scale.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

void SphereCollider::SetRadius(float radius) {
    if (radius < 0.0f) {
        Log::Warning("[SphereCollider] Radius {} on {} is negative; 0 is used", radius, name());
        radius = 0.0f;
    }
    _radius = radius;
    ShapeChanged();
}

void SphereCollider::MakeWorldShape(WorldShape& shape, const Vector3& worldCenter, const Quaternion&, const Vector3& scale) const {
    // Absolute values keep a mirrored object's radius positive: 0.5 under scale (1, -3, 2) gives
    // 1.5.
    const float largest = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    shape = WorldShape::Sphere(worldCenter, _radius * largest);
}

} // namespace engine
