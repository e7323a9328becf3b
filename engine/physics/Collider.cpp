#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

#include <array>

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
    for (Transform* node = transform(); node; node = node->parent()) {
        Rigidbody* body = node->gameObject()->GetComponent<Rigidbody>();
        if (body && body->isActiveAndEnabled()) return body;
    }
    return nullptr;
}

WorldShape Collider::BuildWorldShape() const {
    const Transform* t = transform();
    // One walk up the hierarchy gives scale, rotation and centre together, in the same order of
    // operations as lossyScale, rotation and TransformPoint (so the same bits), which the physics
    // step does for every collider.
    std::array<const Transform*, MAX_CHAIN_DEPTH> chain{};
    std::size_t depth = 0;
    for (const Transform* node = t; node; node = node->parent()) {
        if (depth == chain.size()) return MakeWorldShape(t->TransformPoint(_center), t->rotation(), t->lossyScale());
        chain[depth++] = node;
    }
    Vector3 point = _center;
    for (std::size_t i = 0; i < depth; ++i) point = chain[i]->localRotation() * Vector3::Scale(chain[i]->localScale(), point) + chain[i]->localPosition();
    Vector3 scale = chain[depth - 1]->localScale();
    Quaternion rotation = chain[depth - 1]->localRotation();
    for (std::size_t i = depth - 1; i-- > 0;) {
        scale = Vector3::Scale(scale, chain[i]->localScale());
        rotation = rotation * chain[i]->localRotation();
    }
    return MakeWorldShape(point, rotation, scale);
}

void Collider::OnEnable() { PhysicsWorld::Instance().Register(this); }

void Collider::OnDisable() { PhysicsWorld::Instance().Unregister(this); }

void Collider::ShapeChanged() {
    if (_registered) PhysicsWorld::Instance().ShapeChanged(this);
}

} // namespace engine
