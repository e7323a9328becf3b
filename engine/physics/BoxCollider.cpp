/*
 * Holds a box's size as magnitudes and turns it into a world shape.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/math/Quaternion.h"

#include <cmath>

namespace engine {

void BoxCollider::SetSize(const Vector3& size) {
    _size = {std::fabs(size.x), std::fabs(size.y), std::fabs(size.z)};
    ShapeChanged();
}

void BoxCollider::MakeWorldShape(WorldShape& shape, const Vector3& worldCenter, const Quaternion& rotation,
                                 const Vector3& scale) const {
    // Half extents stay positive under mirroring: a size of 2 with a scale of -3 gives 3.
    const Vector3 half{std::fabs(_size.x * scale.x) * 0.5f, std::fabs(_size.y * scale.y) * 0.5f, std::fabs(_size.z * scale.z) * 0.5f};
    shape.SetBox(worldCenter, rotation, half);
}

} // namespace engine
