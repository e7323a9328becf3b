#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A capsule around the collider's centre: `height` from end to end (never less than two radii)
// along the local axis `direction` (0 = x, 1 = y, 2 = z). In the world the height is scaled by
// that axis of the object's world scale and the radius by the larger of the other two.
class CapsuleCollider final : public Collider {
public:
    static constexpr int X_AXIS = 0;
    static constexpr int Y_AXIS = 1;
    static constexpr int Z_AXIS = 2;

    CapsuleCollider() : Collider(ColliderShape::Capsule) {}

    float radius() const { return _radius; }
    // A negative radius is logged and taken as 0.
    void SetRadius(float radius);
    float height() const { return _height; }
    // A negative height is logged and taken as 0.
    void SetHeight(float height);
    int direction() const { return _direction; }
    // An axis outside 0..2 is logged and ignored.
    void SetDirection(int direction);

protected:
    void MakeWorldShape(WorldShape& shape, const Vector3& worldCenter, const Quaternion& rotation, const Vector3& scale) const override;

private:
    float _radius = 0.5f;
    float _height = 2.0f;
    int _direction = Y_AXIS;
};

} // namespace engine
