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
    for (Transform* node = transform(); node; node = node->parent()) {
        Rigidbody* body = node->gameObject()->GetComponent<Rigidbody>();
        if (body && body->isActiveAndEnabled()) return body;
    }
    return nullptr;
}

WorldShape Collider::BuildWorldShape() const {
    // The transform keeps its world pose, so this costs the same at any depth.
    const Transform* t = transform();
    return MakeWorldShape(t->TransformPoint(_center), t->rotation(), t->lossyScale());
}

void Collider::OnWorldStale() { PhysicsWorld::Instance().ColliderMoved(this); }

void Collider::OnEnable() { PhysicsWorld::Instance().Register(this); }

void Collider::OnDisable() { PhysicsWorld::Instance().Unregister(this); }

void Collider::ShapeChanged() {
    if (_registered) PhysicsWorld::Instance().ShapeChanged(this);
}

} // namespace engine
