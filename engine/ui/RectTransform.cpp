/*
 * Derives a rectangle from its parent's rectangle, the anchors, the pivot and the size delta,
 * while the place itself is stored as the transform's local position. Since that position does not
 * follow the parent by itself, each setter that changes the rectangle remembers the old one and
 * passes it down through ChildrenRectChanged and ParentRectChanged, which move the descendants.
 * Setters read the old anchored position and rectangle before they write fields, because both are
 * computed from those fields.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

#include <cmath>

namespace engine {

namespace {

// One counter serves all rects, so a later change on any of them gets a higher stamp.
std::uint64_t NextStamp() {
    static std::uint64_t stamp = 1;
    return ++stamp;
}

} // namespace

Object* RectTransform::TweenLifetime() const { return const_cast<RectTransform*>(this); }

void RectTransform::Touch() { _changeStamp = NextStamp(); }

void RectTransform::MarkChanged() { Touch(); }

// Gives a rect that was never placed its default spot. A local position of (0, 0) under a rect
// parent is read as an anchored position of (0, 0) and moved to the anchor reference; this is
// tried once.
void RectTransform::Settle() const {
    if (_settled) return;
    _settled = true;
    const Vector3& local = localPosition();
    if (local.x != 0.0f || local.y != 0.0f || !dynamic_cast<const RectTransform*>(parent())) return;
    const Vector2 reference = AnchorReference(parentRect());
    const_cast<RectTransform*>(this)->SetLocalPosition({reference.x, reference.y, local.z});
}

Rect RectTransform::parentRect() const {
    const auto* parentRect = dynamic_cast<const RectTransform*>(parent());
    return parentRect ? parentRect->rect() : Rect{};
}

Vector2 RectTransform::SizeFor(const Rect& parent) const {
    // A parent 400 wide with anchors 0.25 and 0.75 and a delta of 20 gives 400 * 0.5 + 20 = 220.
    // With equal anchors the delta is the size.
    return {parent.width * (_anchorMax.x - _anchorMin.x) + _sizeDelta.x, parent.height * (_anchorMax.y - _anchorMin.y) + _sizeDelta.y};
}

Rect RectTransform::rect() const {
    const Vector2 size = SizeFor(parentRect());
    // The pivot is the origin of this space: width 100 and pivot 0.5 span -50..50.
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

// The point in the parent's space from which the anchored position is measured: the pivot's
// fraction of the way between the two anchors.
Vector2 RectTransform::AnchorReference(const Rect& parent) const {
    const float ax = _anchorMin.x + (_anchorMax.x - _anchorMin.x) * _pivot.x;
    const float ay = _anchorMin.y + (_anchorMax.y - _anchorMin.y) * _pivot.y;
    return {parent.x + parent.width * ax, parent.y + parent.height * ay};
}

Vector2 RectTransform::anchoredPosition() const {
    Settle();
    const Vector2 reference = AnchorReference(parentRect());
    return {localPosition().x - reference.x, localPosition().y - reference.y};
}

void RectTransform::ApplyAnchoredPosition(const Vector2& value, const Rect& parent) {
    _settled = true;
    const Vector2 reference = AnchorReference(parent);
    const Vector3& current = localPosition();
    SetLocalPosition({reference.x + value.x, reference.y + value.y, current.z});
}

void RectTransform::SetAnchoredPosition(const Vector2& value) {
    const Vector3 before = localPosition();
    ApplyAnchoredPosition(value, parentRect());
    // Setting the same place again leaves the stamp alone, so it does not look like a change.
    if (localPosition() != before) Touch();
}

void RectTransform::SetSizeDelta(const Vector2& value) {
    Settle();
    if (value == _sizeDelta) return;
    const Rect old = rect();
    _sizeDelta = value;
    Touch();
    ChildrenRectChanged(old);
}

void RectTransform::SetAnchorMin(const Vector2& value) { SetAnchors(value, _anchorMax); }

void RectTransform::SetAnchorMax(const Vector2& value) { SetAnchors(_anchorMin, value); }

void RectTransform::SetAnchors(const Vector2& min, const Vector2& max) {
    if (min == _anchorMin && max == _anchorMax) return;
    const Rect parent = parentRect();
    // Saved under the old anchors and applied again under the new ones: the anchored position is
    // kept and the local position moves.
    const Vector2 position = anchoredPosition();
    const Rect old = rect();
    _anchorMin = min;
    _anchorMax = max;
    ApplyAnchoredPosition(position, parent);
    Touch();
    ChildrenRectChanged(old);
}

void RectTransform::SetPivot(const Vector2& value) {
    if (value == _pivot) return;
    const Rect parent = parentRect();
    const Vector2 position = anchoredPosition();
    const Rect old = rect();
    _pivot = value;
    // The anchored position is kept, so the rectangle itself shifts. With point anchors and width
    // 100, going from pivot 0 to 0.5 moves it 50 to the left.
    ApplyAnchoredPosition(position, parent);
    Touch();
    ChildrenRectChanged(old);
}

Vector2 RectTransform::offsetMin() const {
    const Vector2 position = anchoredPosition();
    return {position.x - _sizeDelta.x * _pivot.x, position.y - _sizeDelta.y * _pivot.y};
}

Vector2 RectTransform::offsetMax() const {
    const Vector2 position = anchoredPosition();
    return {position.x + _sizeDelta.x * (1.0f - _pivot.x), position.y + _sizeDelta.y * (1.0f - _pivot.y)};
}

void RectTransform::SetOffsetMin(const Vector2& value) {
    const Vector2 offset = value - offsetMin();
    const Vector2 position = anchoredPosition();
    SetSizeDelta(_sizeDelta - offset);
    // The pivot moves by its share of the change so the opposite corner stays put. Raising the
    // left offset by 10 at pivot 0.5 shrinks the width by 10 and moves the pivot by 5, leaving the
    // right edge where it was.
    SetAnchoredPosition(position + Vector2{offset.x * (1.0f - _pivot.x), offset.y * (1.0f - _pivot.y)});
}

void RectTransform::SetOffsetMax(const Vector2& value) {
    const Vector2 offset = value - offsetMax();
    const Vector2 position = anchoredPosition();
    SetSizeDelta(_sizeDelta + offset);
    SetAnchoredPosition(position + Vector2{offset.x * _pivot.x, offset.y * _pivot.y});
}

void RectTransform::Stretch(const Vector2& offsetMinValue, const Vector2& offsetMaxValue) {
    SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    SetPivot({0.5f, 0.5f});
    SetSizeDelta(offsetMaxValue - offsetMinValue);
    // The midpoint is right only for the centred pivot set above. Offsets 10 and -20 give a delta
    // of -30 and a position of -5.
    SetAnchoredPosition((offsetMinValue + offsetMaxValue) * 0.5f);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Rect parent = parentRect();
    Vector2 delta = _sizeDelta;
    if (axis == Axis::Horizontal) {
        // Solves SizeFor for the delta: size 100 in a parent 400 wide with anchors 0.25 and 0.75
        // needs 100 - 200 = -100.
        delta.x = size - parent.width * (_anchorMax.x - _anchorMin.x);
    } else {
        delta.y = size - parent.height * (_anchorMax.y - _anchorMin.y);
    }
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const bool horizontal = edge == Edge::Left || edge == Edge::Right;
    const bool end = edge == Edge::Top || edge == Edge::Right;
    const float anchor = end ? 1.0f : 0.0f;
    Vector2 min = _anchorMin;
    Vector2 max = _anchorMax;
    Vector2 delta = _sizeDelta;
    Vector2 position = anchoredPosition();
    if (horizontal) {
        min.x = max.x = anchor;
        delta.x = size;
        // For the right edge with inset 10, size 100 and pivot 0.5 this is -10 - 50 = -60, which
        // puts the right side at -10 from the parent's edge.
        position.x = end ? -inset - size * (1.0f - _pivot.x) : inset + size * _pivot.x;
    } else {
        min.y = max.y = anchor;
        delta.y = size;
        position.y = end ? -inset - size * (1.0f - _pivot.y) : inset + size * _pivot.y;
    }
    const Rect parent = parentRect();
    const Rect old = rect();
    Settle();
    // The fields are written together instead of through the setters, so the children are updated
    // once, from the old rectangle to the final one.
    _anchorMin = min;
    _anchorMax = max;
    _sizeDelta = delta;
    ApplyAnchoredPosition(position, parent);
    Touch();
    ChildrenRectChanged(old);
}

void RectTransform::ParentRectChanged(const Rect& oldParent, const Rect& newParent) {
    // anchoredPosition() cannot be used here: the parent already reports its new rectangle, while
    // the local position still belongs to the old one.
    const Vector2 oldReference = AnchorReference(oldParent);
    Vector2 position{localPosition().x - oldReference.x, localPosition().y - oldReference.y};
    // A rect that was never placed has no real offset yet, so it goes to the anchor reference just
    // as Settle would send it.
    if (!_settled && localPosition().x == 0.0f && localPosition().y == 0.0f) position = {};
    const Vector2 oldSize = SizeFor(oldParent);
    ApplyAnchoredPosition(position, newParent);
    Touch();
    // This rect's own rectangle depends only on size and pivot, so with the same size the
    // descendants need no update.
    if (SizeFor(newParent) == oldSize) return;
    ChildrenRectChanged({-_pivot.x * oldSize.x, -_pivot.y * oldSize.y, oldSize.x, oldSize.y});
}

void RectTransform::ChildrenRectChanged(const Rect& oldRect) {
    const Rect now = rect();
    if (now == oldRect) return;
    for (Transform* child : children()) {
        if (auto* rectChild = dynamic_cast<RectTransform*>(child)) rectChild->ParentRectChanged(oldRect, now);
    }
}

// The order is lower left, upper left, upper right, lower right; GetWorldCorners keeps it.
std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = rect();
    return {Vector3{r.xMin(), r.yMin(), 0.0f}, Vector3{r.xMin(), r.yMax(), 0.0f}, Vector3{r.xMax(), r.yMax(), 0.0f},
            Vector3{r.xMax(), r.yMin(), 0.0f}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    std::array<Vector3, 4> corners = GetLocalCorners();
    for (Vector3& corner : corners) corner = TransformPoint(corner);
    return corners;
}

bool RectTransform::ScreenPointToLocalPointInRectangle(const RectTransform& rect, const Vector2& screenPoint, const Camera* camera,
                                                       Vector2& localPoint) {
    Vector3 world;
    if (!camera) {
        // Without a camera, screen coordinates serve directly as world x and y. This depth remains
        // in use when the plane is seen edge-on and the division below is skipped.
        world = {screenPoint.x, screenPoint.y, rect.position().z};
        // A rotated or tilted rect under an overlay: meet its plane along the view axis.
        const Vector3 normal = rect.rotation() * Vector3::forward();
        if (std::fabs(normal.z) > 1e-6f) {
            const Vector3 origin{screenPoint.x, screenPoint.y, 0.0f};
            const float t = Vector3::Dot(rect.position() - origin, normal) / normal.z;
            world = {screenPoint.x, screenPoint.y, t};
        }
    } else {
        const Ray ray = camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0.0f});
        const Vector3 normal = rect.rotation() * Vector3::forward();
        const float denominator = Vector3::Dot(ray.direction, normal);
        // A ray almost parallel to the plane has no usable meeting point; on this and the next
        // failure localPoint is left unwritten.
        if (std::fabs(denominator) < 1e-6f) return false;
        const float distance = Vector3::Dot(rect.position() - ray.origin, normal) / denominator;
        // The plane lies behind the start of the ray.
        if (distance < 0.0f) return false;
        world = ray.GetPoint(distance);
    }
    const Vector3 local = rect.InverseTransformPoint(world);
    localPoint = {local.x, local.y};
    return true;
}

bool RectTransform::RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint, const Camera* camera) {
    Vector2 local;
    // The order matters: local is only filled in when the conversion succeeds.
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) && rect.rect().Contains(local);
}

} // namespace engine
