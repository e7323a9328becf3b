/*
 * Connects a collider's shape and pose to the physics world. Changes are only reported there, and
 * the volume is worked out when MeasureInto is called. The pose comes from one of two sources: the
 * transform, whose moves arrive through OnWorldStale, or the values last given to DrivePose.
 * Switching source while registered also adds or drops the transform listener, so a driven
 * collider doesn't react to transform moves.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {
std::uint64_t g_nextCreationOrder = 1;
} // namespace

Collider::Collider(ColliderShape shape) : _shape(shape), _creationOrder(g_nextCreationOrder++) { PhysicsWorld::Instance().ColliderMade(); }

Collider::~Collider() {
    PhysicsWorld& world = PhysicsWorld::Instance();
    if (_registered) world.Forget(this);
    world.ColliderFreed();
}

void Collider::SetIsTrigger(bool isTrigger) {
    _isTrigger = isTrigger;
    ShapeChanged();
}

void Collider::SetCenter(const Vector3& center) {
    _center = center;
    ShapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const {
    // The search starts at the collider's own object and passes over inactive or disabled bodies,
    // so an enabled one further up can be chosen.
    for (Transform* node = transform(); node; node = node->parent()) {
        Rigidbody* body = node->gameObject()->GetComponent<Rigidbody>();
        if (body && body->isActiveAndEnabled()) return body;
    }
    return nullptr;
}

void Collider::MeasureInto(WorldShape& shape) const {
    if (_driven) {
        if (_center == Vector3::zero()) return MakeWorldShape(shape, _drivenPosition, _drivenRotation, _drivenScale);
        // Scale comes before rotation because the centre is in local space: centre (1, 0, 0) with
        // scale (2, 1, 1) gives an offset of length 2 along the rotated x axis.
        const Vector3 offset = _drivenRotation * Vector3::Scale(_drivenScale, _center);
        return MakeWorldShape(shape, _drivenPosition + offset, _drivenRotation, _drivenScale);
    }
    // The transform keeps its world pose, so this costs the same at any depth.
    const Transform* t = transform();
    MakeWorldShape(shape, t->TransformPoint(_center), t->rotation(), t->lossyScale());
}

void Collider::OnWorldStale() { PhysicsWorld::Instance().ColliderMoved(this); }

void Collider::FollowTransform(bool follow) {
    // Keeps AddListener and RemoveListener paired when the same state is asked for twice.
    if (follow == _listening) return;
    _listening = follow;
    if (follow) transform()->AddListener(this);
    else transform()->RemoveListener(this);
}

void Collider::DrivePose(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    _drivenPosition = position;
    _drivenRotation = rotation;
    _drivenScale = scale;
    if (_driven) {
        // Called every frame: the world only notes that it measures again at its next sync.
        if (_registered) PhysicsWorld::Instance().DrivenPoseChanged(_registryIndex);
        return;
    }
    // Only the first driven pose gets here; it changes the source, so it needs the full
    // ShapeChanged notice.
    _driven = true;
    if (_registered) FollowTransform(false);
    ShapeChanged();
}

void Collider::StopDriving() {
    if (!_driven) return;
    _driven = false;
    if (_registered) FollowTransform(true);
    ShapeChanged();
}

void Collider::OnEnable() { PhysicsWorld::Instance().Register(this); }

void Collider::OnDisable() { PhysicsWorld::Instance().Unregister(this); }

void Collider::ShapeChanged() {
    if (_registered) PhysicsWorld::Instance().ShapeChanged(this);
}

} // namespace engine
