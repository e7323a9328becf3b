/*
 * Turns a radius, a height and a local axis into a world-space capsule. The setters clamp or
 * refuse bad values before storing them, then call ShapeChanged so that a registered collider is
 * measured again. MakeWorldShape applies the scale afresh on each call and leaves the stored
 * values unscaled.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CapsuleCollider::SetRadius(float radius) {
    if (radius < 0.0f) {
        Log::Warning("[CapsuleCollider] Radius {} on {} is negative; 0 is used", radius, name());
        radius = 0.0f;
    }
    _radius = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    if (height < 0.0f) {
        Log::Warning("[CapsuleCollider] Height {} on {} is negative; 0 is used", height, name());
        height = 0.0f;
    }
    _height = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int direction) {
    if (direction < X_AXIS || direction > Z_AXIS) {
        Log::Error("[CapsuleCollider] Direction {} on {} is not 0, 1 or 2; it stays {}", direction, name(), _direction);
        return;
    }
    _direction = direction;
    ShapeChanged();
}

void CapsuleCollider::MakeWorldShape(WorldShape& shape, const Vector3& worldCenter, const Quaternion& rotation, const Vector3& scale) const {
    // Mirrored objects have negative scale; without fabs the radius could come out negative.
    const float s[3] = {std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)};
    const Vector3 localAxes[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};
    const float axisScale = s[_direction];
    const float radiusScale = std::max(s[(_direction + 1) % 3], s[(_direction + 2) % 3]);
    const float worldRadius = _radius * radiusScale;
    // With radius 0.5, height 2, direction 1 and scale (1, 3, 2), worldRadius is 1 and halfHeight
    // 3, so the segment ends lie 2 from the centre. The max keeps reach from reversing: a too
    // short capsule becomes a sphere.
    const float halfHeight = std::max(_height * axisScale * 0.5f, worldRadius);
    const Vector3 axis = rotation * localAxes[_direction];
    const Vector3 reach = axis * (halfHeight - worldRadius);
    shape = WorldShape::Capsule(worldCenter - reach, worldCenter + reach, worldRadius);
}

} // namespace engine
