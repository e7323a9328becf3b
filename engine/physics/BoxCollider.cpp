#include "engine/physics/BoxCollider.h"

#include "engine/math/Quaternion.h"

#include <cmath>

namespace engine {

void BoxCollider::SetSize(const Vector3& size) {
    _size = {std::fabs(size.x), std::fabs(size.y), std::fabs(size.z)};
    ShapeChanged();
}

WorldShape BoxCollider::MakeWorldShape(const Vector3& worldCenter, const Quaternion& rotation, const Vector3& scale) const {
    // The columns of the rotation's matrix: the three turned unit axes from one set of products.
    const float x = rotation.x, y = rotation.y, z = rotation.z, w = rotation.w;
    const float xx = x * x, yy = y * y, zz = z * z;
    const float xy = x * y, xz = x * z, yz = y * z, wx = w * x, wy = w * y, wz = w * z;
    const Vector3 axes[3] = {{1.0f - 2.0f * (yy + zz), 2.0f * (xy + wz), 2.0f * (xz - wy)},
                             {2.0f * (xy - wz), 1.0f - 2.0f * (xx + zz), 2.0f * (yz + wx)},
                             {2.0f * (xz + wy), 2.0f * (yz - wx), 1.0f - 2.0f * (xx + yy)}};
    const Vector3 half{std::fabs(_size.x * scale.x) * 0.5f, std::fabs(_size.y * scale.y) * 0.5f, std::fabs(_size.z * scale.z) * 0.5f};
    return WorldShape::Box(worldCenter, axes, half);
}

} // namespace engine
