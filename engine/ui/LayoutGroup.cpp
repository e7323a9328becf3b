/*
 * Gathers the children a group places and offers the shared arithmetic for aligning and
 * positioning them. A derived group collects through CalculateLayoutInputHorizontal, stores its
 * totals per axis, then places each child using GetStartOffset and SetChildAlongAxis. Index 0 is
 * horizontal and 1 vertical throughout.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutGroup::SetPadding(const RectOffset& value) {
    if (value == _padding) return;
    _padding = value;
    SetDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor value) {
    if (value == _childAlignment) return;
    _childAlignment = value;
    SetDirty();
}

void LayoutGroup::OnEnable() {
    UIBehaviour::OnEnable();
    SetDirty();
}

void LayoutGroup::OnDisable() {
    UIBehaviour::OnDisable();
    SetDirty();
}

void LayoutGroup::SetDirty() {
    if (RectTransform* rect = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rect);
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    // Clearing comes before the null check, so a group without a rectangle holds no stale child
    // pointers.
    _rectChildren.clear();
    const RectTransform* self = rectTransform();
    if (!self) return;
    for (Transform* child : self->children()) {
        auto* rect = dynamic_cast<RectTransform*>(child);
        if (!rect || !rect->gameObject()->activeInHierarchy() || LayoutUtility::IgnoresLayout(*rect)) continue;
        _rectChildren.push_back(rect);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    _totalMin[axis] = totalMin;
    _totalPreferred[axis] = totalPreferred;
    _totalFlexible[axis] = totalFlexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    return axis == 0 ? HorizontalFraction(_childAlignment) : VerticalFractionFromTop(_childAlignment);
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required = requiredSpaceWithoutPadding + (axis == 0 ? _padding.horizontal() : _padding.vertical());
    const RectTransform* self = rectTransform();
    const float available = self ? (axis == 0 ? self->rect().width : self->rect().height) : 0.0f;
    // Required space includes the padding. With 200 available, 100 required and left padding 10,
    // centring gives 10 + 50 = 60; content that is too large gives a negative shift unless aligned
    // to the start.
    return (axis == 0 ? _padding.left : _padding.top) + (available - required) * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float scaleFactor) {
    // Both anchors go to the upper-left corner, so positions count from there.
    child.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    Vector2 anchored = child.anchoredPosition();
    const Vector2 size = child.sizeDelta();
    const Vector2 pivot = child.pivot();
    if (axis == 0) {
        anchored.x = position + size.x * pivot.x * scaleFactor;
    } else {
        // Y grows upwards while position counts down from the top, hence the signs. Position 10,
        // height 40 and pivot 0.5 give -30.
        anchored.y = -position - size.y * (1.0f - pivot.y) * scaleFactor;
    }
    child.SetAnchoredPosition(anchored);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size, float scaleFactor) {
    child.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    Vector2 delta = child.sizeDelta();
    if (axis == 0) {
        delta.x = size;
    } else {
        delta.y = size;
    }
    // The size must be written first, since the call below reads it back to find the pivot.
    child.SetSizeDelta(delta);
    SetChildAlongAxis(child, axis, position, scaleFactor);
}

} // namespace engine
