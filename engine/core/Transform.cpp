#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

#include <algorithm>

namespace engine {

Transform* Transform::Find(const std::string& childName) const {
    for (Transform* child : children()) {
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
    std::vector<Transform*>& siblings = _parent->_children;
    if (_siblingIndex + 1 == siblings.size()) {
        siblings.pop_back();
        // Trailing holes go too, so the last entry is always a live child.
        while (!siblings.empty() && !siblings.back()) {
            siblings.pop_back();
            --_parent->_childHoles;
        }
    } else {
        siblings[_siblingIndex] = nullptr;
        ++_parent->_childHoles;
    }
    _parent = nullptr;
    _parentVersion = s_versionCounter + 1;
    LocalChanged();
}

void Transform::AttachTo(Transform* newParent) {
    _parent = newParent;
    if (newParent) {
        // Squeezing once holes are half the list keeps appends and removals O(1) on average.
        if (newParent->_childHoles * 2 > newParent->_children.size()) newParent->CompactChildren();
        _siblingIndex = newParent->_children.size();
        newParent->_children.push_back(this);
    }
    _parentVersion = s_versionCounter + 1;
    LocalChanged();
}

void Transform::CompactChildren() const {
    std::size_t kept = 0;
    for (Transform* child : _children) {
        if (!child) continue;
        child->_siblingIndex = kept;
        _children[kept++] = child;
    }
    _children.resize(kept);
    _childHoles = 0;
}

std::uint64_t Transform::worldVersion() const {
    std::uint64_t version = _localVersion;
    for (const Transform* node = _parent; node; node = node->_parent) version = std::max(version, node->_localVersion);
    return version;
}

std::uint64_t Transform::hierarchyVersion() const {
    std::uint64_t version = _parentVersion;
    for (const Transform* node = _parent; node; node = node->_parent) version = std::max(version, node->_parentVersion);
    return version;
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
    AttachTo(newParent);
    if (!newParent) gameObject()->_scene = formerScene;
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
    if (_parent->_childHoles != 0) _parent->CompactChildren();
    return _siblingIndex;
}

void Transform::SetSiblingIndex(std::size_t index) {
    if (!_parent) return;
    if (_parent->_childHoles != 0) _parent->CompactChildren();
    auto& siblings = _parent->_children;
    const std::size_t from = _siblingIndex;
    const std::size_t to = std::min(index, siblings.size() - 1);
    if (from == to) return;
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(from));
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(to), this);
    for (std::size_t i = std::min(from, to); i <= std::max(from, to); ++i) siblings[i]->_siblingIndex = i;
}

void Transform::SetAsLastSibling() { SetSiblingIndex(_parent ? _parent->childCount() : 0); }

Quaternion Transform::rotation() const {
    return _parent ? _parent->rotation() * _localRotation : _localRotation;
}

void Transform::SetRotation(const Quaternion& value) {
    _localRotation = _parent ? Quaternion::Inverse(_parent->rotation()) * value : value;
    LocalChanged();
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
    LocalChanged();
}

} // namespace engine
