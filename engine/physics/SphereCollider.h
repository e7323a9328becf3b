#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A ball around the collider's centre; its world radius is `radius` times the largest axis of
// the object's world scale.
class SphereCollider final : public Collider {
public:
    SphereCollider() : Collider(ColliderShape::Sphere) {}

    float radius() const { return _radius; }
    // A negative radius is logged and taken as 0.
    void SetRadius(float radius);

protected:
    void MakeWorldShape(WorldShape& shape, const Vector3& worldCenter, const Quaternion& rotation, const Vector3& scale) const override;

private:
    float _radius = 0.5f;
};

} // namespace engine
