#pragma once

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <vector>

namespace engine {

// Told when a transform's world pose goes from known to stale (a local value up its chain or its
// parent changed since the pose was last worked out). Listeners of one transform form a chain.
class TransformListener {
public:
    virtual void OnWorldStale() = 0;

protected:
    ~TransformListener() = default;

private:
    friend class Transform;
    TransformListener* _nextListener = nullptr;
};

// Position, rotation and scale of a GameObject, relative to its parent; owns the hierarchy links.
// The world pose is worked out when first asked for after a change and kept until this transform
// or an ancestor changes a local value or its parent: a change marks the subtree below it stale
// (stopping at parts already stale), so reading a still transform costs nothing.
class Transform : public Component {
public:
    Transform* parent() const { return _parent; }
    // The direct children in sibling order.
    const std::vector<Transform*>& children() const {
        if (_childHoles != 0) CompactChildren();
        return _children;
    }
    std::size_t childCount() const { return _children.size() - _childHoles; }
    Transform* GetChild(std::size_t index) const { return index < childCount() ? children()[index] : nullptr; }
    // Makes room for `count` children, so that attaching up to that many allocates nothing.
    void ReserveChildren(std::size_t count) { _children.reserve(count); }
    // The first direct child whose object has this name, or null.
    Transform* Find(const std::string& childName) const;
    Transform* root();

    // Moves this transform under `newParent` (null: to the top of its scene). With
    // worldPositionStays the world position and rotation are kept.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    std::size_t GetSiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsLastSibling();
    bool IsChildOf(const Transform* other) const;

    const Vector3& localPosition() const { return _localPosition; }
    void SetLocalPosition(const Vector3& value) {
        _localPosition = value;
        LocalChanged();
    }
    const Quaternion& localRotation() const { return _localRotation; }
    void SetLocalRotation(const Quaternion& value) {
        _localRotation = value;
        LocalChanged();
    }
    const Vector3& localScale() const { return _localScale; }
    void SetLocalScale(const Vector3& value) {
        _localScale = value;
        LocalChanged();
    }
    Vector3 localEulerAngles() const { return _localRotation.EulerAngles(); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

    // A number that changes whenever the world pose may have changed: a local value of this
    // transform or of any ancestor was set, or this transform or an ancestor changed parent.
    // Equal numbers mean an unchanged world position, rotation and scale.
    std::uint64_t worldVersion() const {
        EnsureWorld();
        return _worldVersion;
    }
    // A number that changes whenever this transform or an ancestor changes parent.
    std::uint64_t hierarchyVersion() const {
        EnsureWorld();
        return _hierarchyVersion;
    }

    Vector3 position() const {
        EnsureWorld();
        return _worldPosition;
    }
    void SetPosition(const Vector3& value);
    Quaternion rotation() const {
        EnsureWorld();
        return _worldRotation;
    }
    void SetRotation(const Quaternion& value);
    // SetPosition and SetRotation at once, the subtree marked once.
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);
    Vector3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }
    Vector3 lossyScale() const {
        EnsureWorld();
        return _lossyScale;
    }
    // Local space to world space, scale and all; the reference stays valid, its value is this
    // transform's until the next change up the chain.
    const Matrix4x4& localToWorldMatrix() const {
        EnsureWorld();
        if (_matrixStale) RefreshMatrix();
        return _localToWorld;
    }

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }

    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const { return rotation() * local; }

    // The listener is told each time this transform's world pose goes stale, until removed.
    void AddListener(TransformListener* listener);
    void RemoveListener(TransformListener* listener);

protected:
    bool WantsUpdate() const override { return false; }

private:
    friend class GameObject;
    friend class World;

    void DetachFromParent();
    void AttachTo(Transform* newParent);
    void CompactChildren() const;
    // A local value or the parent changed: the world pose of this subtree is stale.
    void LocalChanged() { MarkWorldStale(); }
    void MarkWorldStale();
    void EnsureWorld() const {
        if (_worldStale) RefreshWorld();
    }
    // Works out the world pose from the parent's (refreshing stale ancestors first).
    void RefreshWorld() const;
    // Works out the local-to-world matrix of a fresh pose (a pose is often read without it).
    void RefreshMatrix() const;
    // The local transform applied to a point, in the same order of operations as the pose.
    Vector3 LocalToParent(const Vector3& local) const;
    Vector3 ParentToLocal(const Vector3& inParent) const;
    const Matrix4x4& WorldToLocalMatrix() const;

    // Versions come from one counter, so they never repeat.
    static inline std::uint64_t s_versionCounter = 0;

    // Marking reads these on every transform it passes, so they share the object's first lines.
    // The world pose, kept while no local value up the chain changes. A stale transform's
    // descendants are all stale too, so marking can stop at the first stale one.
    mutable bool _worldStale = true;
    mutable bool _inverseStale = true;
    mutable bool _matrixStale = true;
    // Every child is known stale (none was worked out since they were last marked), so marking
    // this transform need not visit them.
    mutable bool _childrenStale = false;
    TransformListener* _listeners = nullptr;
    Transform* _parent = nullptr;
    // Sibling order; a child that leaves from the middle leaves a null hole, squeezed out when
    // the list is next read or when holes are half of it, so leaving is O(1) and order is kept.
    mutable std::vector<Transform*> _children;
    mutable std::size_t _childHoles = 0;
    // This transform's slot in the parent's _children (holes included).
    mutable std::size_t _siblingIndex = 0;
    // When this transform last changed parent.
    std::uint64_t _parentVersion = 0;
    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale = Vector3::one();
    mutable std::uint64_t _worldVersion = 0;
    mutable std::uint64_t _hierarchyVersion = 0;
    mutable Vector3 _worldPosition;
    mutable Quaternion _worldRotation;
    mutable Vector3 _lossyScale = Vector3::one();
    mutable Matrix4x4 _localToWorld;
    mutable Matrix4x4 _worldToLocal;
};

} // namespace engine
