#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

#include <algorithm>

namespace engine {

Transform* Transform::Find(const std::string& childName) const {
    for (Transform* child : _children) {
        if (child->gameObject()->name() == childName) return child;
    }
    return nullptr;
}

Transform* Transform::root() {
    Transform* node = this;
    while (node->_parent) node = node->_parent;
    return node;
}

bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* node = this; node; node = node->_parent) {
        if (node == other) return true;
    }
    return false;
}

void Transform::DetachFromParent() {
    if (!_parent) return;
    std::erase(_parent->_children, this);
    _parent = nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == _parent) return;
    if (newParent && newParent->IsChildOf(this)) {
        Log::Error("[Transform] Cannot parent {} under its own child", gameObject()->name());
        return;
    }
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const bool wasActive = gameObject()->activeInHierarchy();
    Scene* formerScene = gameObject()->scene();
    DetachFromParent();
    _parent = newParent;
    if (newParent) {
        newParent->_children.push_back(this);
    } else {
        gameObject()->_scene = formerScene;
    }
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
    }
    const bool isActive = gameObject()->activeInHierarchy();
    if (wasActive == isActive || gameObject()->_awaitingWake) return;
    // Moving under an inactive parent (or out from under one) changes what is running.
    if (isActive) {
        World::Instance().WakeTree(gameObject());
    } else {
        World::Instance().DeactivateTree(gameObject());
    }
}

std::size_t Transform::GetSiblingIndex() const {
    if (!_parent) return 0;
    const auto& siblings = _parent->_children;
    return static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(std::size_t index) {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())), this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(_parent ? _parent->_children.size() : 0); }

Quaternion Transform::rotation() const {
    return _parent ? _parent->rotation() * _localRotation : _localRotation;
}

void Transform::SetRotation(const Quaternion& value) {
    _localRotation = _parent ? Quaternion::Inverse(_parent->rotation()) * value : value;
}

Vector3 Transform::lossyScale() const {
    return _parent ? Vector3::Scale(_parent->lossyScale(), _localScale) : _localScale;
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
    Vector3 point = _localRotation * Vector3::Scale(_localScale, local) + _localPosition;
    return _parent ? _parent->TransformPoint(point) : point;
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    const Vector3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
    const Vector3 unrotated = Quaternion::Inverse(_localRotation) * (inParent - _localPosition);
    auto divide = [](float value, float scale) { return scale != 0.0f ? value / scale : 0.0f; };
    return {divide(unrotated.x, _localScale.x), divide(unrotated.y, _localScale.y), divide(unrotated.z, _localScale.z)};
}

Vector3 Transform::position() const { return _parent ? _parent->TransformPoint(_localPosition) : _localPosition; }

void Transform::SetPosition(const Vector3& value) {
    _localPosition = _parent ? _parent->InverseTransformPoint(value) : value;
}

} // namespace engine
