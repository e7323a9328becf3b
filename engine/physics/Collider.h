#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Bounds.h"
#include "engine/physics/WorldShape.h"

#include <cstdint>

namespace engine {

class Rigidbody;
class TriggerListener;

// A volume on a GameObject that the physics world knows while the collider is enabled on an
// active object. Triggers report contacts (TriggerListener) and solid colliders are what ray
// casts and overlap queries usually look for; there is no contact response between solids.
//
// A contact is only looked for when at least one of the two colliders is a trigger, at least
// one is attached to an enabled Rigidbody (on its object or a parent), they are not attached to
// the same body and their layers collide (Physics::IgnoreLayerCollision). Static colliders
// therefore never report contacts with each other.
//
// Shape values may change at any time; the physics world sees them at its next step or query.
class Collider : public Component, private TransformListener {
public:
    // Normally the collider has left the world in OnDisable; if not, it is forgotten silently.
    ~Collider() override;

    ColliderShape shape() const { return _shape; }
    bool isTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool isTrigger);
    // Offset of the volume's centre in the object's local space.
    const Vector3& center() const { return _center; }
    void SetCenter(const Vector3& center);

    // The nearest enabled Rigidbody on this object or a parent, or null.
    Rigidbody* attachedRigidbody() const;
    // The volume in world space, from the object's current transform (or its driven pose).
    WorldShape BuildWorldShape() const {
        WorldShape shape;
        MeasureInto(shape);
        return shape;
    }
    // Writes that volume over `shape`.
    void MeasureInto(WorldShape& shape) const;
    // The world-space box around the volume, from the object's current transform (or driven pose).
    Bounds bounds() const { return BuildWorldShape().bounds; }
    // The point of the volume nearest to `point` (the point itself when it is inside).
    Vector3 ClosestPoint(const Vector3& point) const { return BuildWorldShape().ClosestPoint(point); }
    // Rank of this collider among all colliders ever made; contacts are delivered in this order.
    std::uint64_t creationOrder() const { return _creationOrder; }

    // Drives the volume from its owner instead of from the transform: the object's world position,
    // rotation and scale are the ones given here until the next call, and the transform's moves
    // are no longer followed (neither are its parent changes: a driven collider looks for its body
    // when it registers or when a body above it comes or goes). For an object whose owner places
    // it every frame and knows its pose, so the world reads no transform for it.
    void DrivePose(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
    // Follows the transform again.
    void StopDriving();
    bool isDriven() const { return _driven; }

protected:
    explicit Collider(ColliderShape shape);

    // Registers with the physics world; contacts are looked for from the next step.
    void OnEnable() override;
    // Leaves the physics world; an exit is raised at once for every contact it was in.
    void OnDisable() override;
    bool WantsUpdate() const override { return false; }

    // Writes the volume over `shape` from the object's world position, rotation and scale.
    virtual void MakeWorldShape(WorldShape& shape, const Vector3& worldCenter, const Quaternion& rotation,
                                const Vector3& scale) const = 0;
    // Tells the physics world that the volume changed.
    void ShapeChanged();

private:
    friend class PhysicsWorld;

    // The trigger listeners among an object's components, in component order, as they were when
    // ComponentChanges::count() read `version`: a contact reaches them without looking at
    // every component. More than MAX_LISTENERS, and the world looks at every component instead.
    struct ContactListeners {
        static constexpr std::size_t MAX_LISTENERS = 4;
        const GameObject* object = nullptr;
        std::uint64_t version = 0;
        std::size_t count = 0;
        bool overflow = false;
        bool built = false;
        std::uint32_t componentIndex[MAX_LISTENERS] = {};
        TriggerListener* listener[MAX_LISTENERS] = {};
    };

    // Its transform moved: the physics world measures it again at its next step or query.
    void OnWorldStale() override;
    // Hears its transform's moves while registered and not driven.
    void FollowTransform(bool follow);

    ColliderShape _shape = ColliderShape::Sphere;
    bool _isTrigger = false;
    Vector3 _center;
    std::uint64_t _creationOrder = 0;
    // Physics world bookkeeping.
    bool _registered = false;
    std::uint32_t _registration = 0;
    std::size_t _registryIndex = 0;
    Ref<Rigidbody> _body;
    bool _listening = false;
    bool _driven = false;
    // The listeners on its own object and on its body's object.
    ContactListeners _ownListeners;
    ContactListeners _bodyListeners;
    Vector3 _drivenPosition;
    Quaternion _drivenRotation;
    Vector3 _drivenScale = Vector3::one();
};

} // namespace engine
