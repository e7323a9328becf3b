#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A box around the collider's centre, aligned with the object's axes; its world size is `size`
// scaled by the object's world scale.
class BoxCollider final : public Collider {
public:
    BoxCollider() : Collider(ColliderShape::Box) {}

    const Vector3& size() const { return _size; }
    // Negative components are taken by their magnitude.
    void SetSize(const Vector3& size);

protected:
    void MakeWorldShape(WorldShape& shape, const Vector3& worldCenter, const Quaternion& rotation, const Vector3& scale) const override;

private:
    Vector3 _size = Vector3::one();
};

} // namespace engine
