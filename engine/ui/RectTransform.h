#pragma once

#include "engine/core/Transform.h"
#include "engine/tween/TweenTargets.h"
#include "engine/ui/Rect.h"

#include <array>
#include <cstdint>

namespace engine {

class Camera;

// The transform of an interface object: a rectangle placed in its parent's rectangle by anchors
// (fractions of the parent's size, 0..1 from the lower-left), a pivot (a fraction of its own size),
// an anchored position (from the anchor reference point to the pivot) and a size delta (its size
// minus the anchors' span). The local position is kept in step: the pivot sits at the local
// position in the parent's space. Changing the rectangle of a parent keeps every child's anchored
// position and size delta, so children follow their anchors. A parent that is not a RectTransform
// counts as an empty rectangle at its origin.
//
// Make one with GameObject::CreateWith<RectTransform>(name, parent).
class RectTransform : public Transform, public ITweenRect {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    Vector2 anchorMin() const { return _anchorMin; }
    // Keeps the anchored position and size delta (the rectangle moves with the anchors).
    void SetAnchorMin(const Vector2& value);
    Vector2 anchorMax() const { return _anchorMax; }
    void SetAnchorMax(const Vector2& value);
    // Both anchors at once.
    void SetAnchors(const Vector2& min, const Vector2& max);
    Vector2 pivot() const override { return _pivot; }
    // Keeps the anchored position and size delta.
    void SetPivot(const Vector2& value) override;
    // The pivot's offset from the anchor reference point (follows the local position).
    Vector2 anchoredPosition() const override;
    void SetAnchoredPosition(const Vector2& value) override;
    Vector2 sizeDelta() const override { return _sizeDelta; }
    void SetSizeDelta(const Vector2& value) override;
    // The lower-left corner's offset from the lower-left anchor.
    Vector2 offsetMin() const;
    void SetOffsetMin(const Vector2& value);
    // The upper-right corner's offset from the upper-right anchor.
    Vector2 offsetMax() const;
    void SetOffsetMax(const Vector2& value);
    // Anchors, pivot, position and size in one call: a rect stretched over the parent with these offsets.
    void Stretch(const Vector2& offsetMinValue = {}, const Vector2& offsetMaxValue = {});

    // The rectangle in local space (its pivot at the origin).
    Rect rect() const;
    // The rectangle of the parent (empty when the parent is not a RectTransform).
    Rect parentRect() const;
    // Sets the size along an axis, keeping anchors and pivot.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors both ends at one edge of the parent, `inset` from it, with this size.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // Corners in local space: lower-left, upper-left, upper-right, lower-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    // The same corners in world space (screen pixels under an overlay canvas).
    std::array<Vector3, 4> GetWorldCorners() const;

    // The point of the rectangle's plane under a screen point, in the rect's local space. `camera`
    // null means screen space (the canvas is an overlay); false when the ray misses the plane.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, const Vector2& screenPoint, const Camera* camera,
                                                   Vector2& localPoint);
    // True when the screen point falls inside the rectangle (edges included).
    static bool RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint, const Camera* camera);

    // Grows whenever the rectangle or its place changes through this class (the canvas compares it
    // to find what to rebuild); MarkChanged bumps it without a change, e.g. for a new opacity.
    std::uint64_t changeStamp() const { return _changeStamp; }
    void MarkChanged();

    Object* TweenLifetime() const override;

private:
    Vector2 AnchorReference(const Rect& parent) const;
    Vector2 SizeFor(const Rect& parent) const;
    // Re-places this rect after its parent's rectangle changed from `oldParent`.
    void ParentRectChanged(const Rect& oldParent, const Rect& newParent);
    void ChildrenRectChanged(const Rect& oldRect);
    void ApplyAnchoredPosition(const Vector2& value, const Rect& parent);
    void Touch();
    // A new rect starts at anchored position 0 (its transform starts at the parent's origin);
    // the first use of its rectangle settles that.
    void Settle() const;

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _sizeDelta{100.0f, 100.0f};
    std::uint64_t _changeStamp = 1;
    mutable bool _settled = false;
};

} // namespace engine
