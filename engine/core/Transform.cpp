/*
 * Keeps the tree of transforms and works out world poses on demand. Setters store local values;
 * world setters first convert through the parent. A change then runs MarkWorldStale down the
 * subtree, and the next read of a world value runs RefreshWorld, which brings the ancestors up to
 * date first. The two matrices are cached behind flags of their own and built when asked for.
 * Child lists may hold null holes, so code that needs true sibling positions compacts first.
 */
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

// The walk starts at this transform itself, so a transform counts as its own child; SetParent
// relies on that to refuse parenting a transform to itself. A null argument gives false.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* node = this; node; node = node->_parent) {
        if (node == other) return true;
    }
    return false;
}

void Transform::DetachFromParent() {
    if (!_parent) return;
    std::vector<Transform*>& siblings = _parent->_children;
    // The last slot can be popped without moving a sibling. With slots A, hole, B, removing B also
    // drops the hole and leaves just A; from the middle, a hole keeps the later siblings' stored
    // indices right.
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
    _parentVersion = ++s_versionCounter;
    LocalChanged();
}

void Transform::AttachTo(Transform* newParent) {
    _parent = newParent;
    if (newParent) {
        // Squeezing once holes are half the list keeps appends and removals O(1) on average.
        if (newParent->_childHoles * 2 > newParent->_children.size()) newParent->CompactChildren();
        // With 3 holes in 5 slots, 6 > 5 squeezes the list and this index becomes 2; with 2 holes
        // in 4, 4 > 4 fails and it becomes 4.
        _siblingIndex = newParent->_children.size();
        newParent->_children.push_back(this);
    }
    _parentVersion = ++s_versionCounter;
    LocalChanged();
}

void Transform::MarkWorldStale() {
    if (_worldStale) return;
    _worldStale = true;
    _inverseStale = true;
    _matrixStale = true;
    // Listeners hear of the change from fresh to stale, so several sets with no read between them
    // give one call. The next link is read after the call, so OnWorldStale must not remove its own
    // listener.
    for (TransformListener* listener = _listeners; listener; listener = listener->_nextListener) listener->OnWorldStale();
    if (_childrenStale) return;
    _childrenStale = true;
    for (Transform* child : _children) {
        if (child) child->MarkWorldStale();
    }
}

void Transform::AddListener(TransformListener* listener) {
    // The link lives in the listener, so it can be in one chain at a time; adding it twice would
    // make the chain loop on itself.
    listener->_nextListener = _listeners;
    _listeners = listener;
}

void Transform::RemoveListener(TransformListener* listener) {
    for (TransformListener** link = &_listeners; *link; link = &(*link)->_nextListener) {
        if (*link != listener) continue;
        *link = listener->_nextListener;
        listener->_nextListener = nullptr;
        return;
    }
}

void Transform::RefreshWorld() const {
    if (_parent) {
        _parent->EnsureWorld();
        // This child is about to be fresh, so the parent's next marking has to visit its children
        // again; left set, the flag would keep this pose out of date.
        _parent->_childrenStale = false;
        _worldPosition = _parent->TransformPoint(_localPosition);
        _worldRotation = _parent->_worldRotation * _localRotation;
        _lossyScale = Vector3::Scale(_parent->_lossyScale, _localScale);
        // The larger number is the latest reparenting on the chain: a parent at 5 and an own 9
        // give 9, and 12 once an ancestor moves at 12.
        _hierarchyVersion = std::max(_parent->_hierarchyVersion, _parentVersion);
    } else {
        _worldPosition = _localPosition;
        _worldRotation = _localRotation;
        _lossyScale = _localScale;
        _hierarchyVersion = _parentVersion;
    }
    _matrixStale = true;
    _worldVersion = ++s_versionCounter;
    _worldStale = false;
}

void Transform::RefreshMatrix() const {
    const Matrix4x4 local = Matrix4x4::TRS(_localPosition, _localRotation, _localScale);
    _localToWorld = _parent ? _parent->localToWorldMatrix() * local : local;
    // The matrix carries the very position that position() gives.
    _localToWorld(0, 3) = _worldPosition.x;
    _localToWorld(1, 3) = _worldPosition.y;
    _localToWorld(2, 3) = _worldPosition.z;
    _matrixStale = false;
}

Vector3 Transform::LocalToParent(const Vector3& local) const {
    return _localRotation * Vector3::Scale(_localScale, local) + _localPosition;
}

// Undoes LocalToParent in reverse order: with no rotation, position 10 and scale 2, local 3 goes
// to 16, and 16 comes back as (16 - 10) / 2 = 3.
Vector3 Transform::ParentToLocal(const Vector3& inParent) const {
    const Vector3 unrotated = Quaternion::Inverse(_localRotation) * (inParent - _localPosition);
    auto divide = [](float value, float scale) { return scale != 0.0f ? value / scale : 0.0f; };
    return {divide(unrotated.x, _localScale.x), divide(unrotated.y, _localScale.y), divide(unrotated.z, _localScale.z)};
}

// World to local, made of each level's inverse (a zero scale flattens its axis to 0, as
// ParentToLocal does), kept like the world pose.
const Matrix4x4& Transform::WorldToLocalMatrix() const {
    EnsureWorld();
    if (!_inverseStale) return _worldToLocal;
    const Matrix4x4 rotation = Matrix4x4::Rotate(Quaternion::Inverse(_localRotation));
    const float inverseScale[3] = {_localScale.x != 0.0f ? 1.0f / _localScale.x : 0.0f,
                                   _localScale.y != 0.0f ? 1.0f / _localScale.y : 0.0f,
                                   _localScale.z != 0.0f ? 1.0f / _localScale.z : 0.0f};
    Matrix4x4 inverse;
    for (int row = 0; row < 3; ++row) {
        // Scale is undone after rotation, so it multiplies whole rows.
        for (int column = 0; column < 3; ++column) inverse(row, column) = rotation(row, column) * inverseScale[row];
    }
    // The negated position seen through the inverse: position 10 and scale 2 give -5, so 16 maps
    // to 8 - 5 = 3.
    const Vector3 offset = inverse.MultiplyVector(_localPosition * -1.0f);
    inverse(0, 3) = offset.x;
    inverse(1, 3) = offset.y;
    inverse(2, 3) = offset.z;
    _worldToLocal = _parent ? inverse * _parent->WorldToLocalMatrix() : inverse;
    _inverseStale = false;
    return _worldToLocal;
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

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == _parent) return;
    if (newParent && newParent->IsChildOf(this)) {
        Log::Error("[Transform] Cannot parent {} under its own child", gameObject()->name());
        return;
    }
    // Pose, active state and scene are read before the links change, since they may depend on the
    // old parent.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const bool wasActive = gameObject()->activeInHierarchy();
    Scene* formerScene = gameObject()->scene();
    DetachFromParent();
    AttachTo(newParent);
    if (!newParent) gameObject()->_scene = formerScene;
    // Scale is not compensated: the local scale stays, so lossyScale may change under the new
    // parent.
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
    }
    const bool isActive = gameObject()->activeInHierarchy();
    // An object still awaiting its wake is left to WakePendingConstruction.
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
    // An index past the end means last: 99 among 4 siblings becomes 3.
    const std::size_t to = std::min(index, siblings.size() - 1);
    if (from == to) return;
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(from));
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(to), this);
    // Slots outside the two positions did not shift: a move from 1 to 3 renumbers 1, 2 and 3.
    for (std::size_t i = std::min(from, to); i <= std::max(from, to); ++i) siblings[i]->_siblingIndex = i;
}

void Transform::SetAsLastSibling() { SetSiblingIndex(_parent ? _parent->childCount() : 0); }

void Transform::SetRotation(const Quaternion& value) {
    // The world rotation is the parent's times the local one, so the parent's inverse goes on the
    // left.
    _localRotation = _parent ? Quaternion::Inverse(_parent->rotation()) * value : value;
    LocalChanged();
}

// Through the parent's kept matrix: one level of arithmetic, whatever the depth. A top-level
// transform (and so every child of one) gets the plain rotate-and-scale result.
Vector3 Transform::TransformPoint(const Vector3& local) const {
    const Vector3 inParent = LocalToParent(local);
    return _parent ? _parent->localToWorldMatrix().MultiplyPoint3x4(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    return ParentToLocal(_parent ? _parent->WorldToLocalMatrix().MultiplyPoint3x4(world) : world);
}

void Transform::SetPosition(const Vector3& value) {
    _localPosition = _parent ? _parent->InverseTransformPoint(value) : value;
    LocalChanged();
}

// The position goes through the parent's kept world-to-local matrix: one level of arithmetic,
// whatever the depth (SetPosition's last level goes through the parent's own rotation and scale,
// so the two may differ in the last bits).
void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    if (_parent) {
        _localPosition = _parent->WorldToLocalMatrix().MultiplyPoint3x4(position);
        _localRotation = Quaternion::Inverse(_parent->rotation()) * rotation;
    } else {
        _localPosition = position;
        _localRotation = rotation;
    }
    LocalChanged();
}

} // namespace engine
