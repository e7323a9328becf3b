/*
 * Measures and places children along one axis at a time, for rows and columns alike. CalcAlongAxis
 * turns the children's sizes into the group's minimum, preferred and flexible totals;
 * SetChildrenAlongAxis reads those totals back to share out the actual size of the rectangle. For
 * a given axis the calculation therefore has to come before the placement, and both work on the
 * list that LayoutGroup::CalculateLayoutInputHorizontal collects. Both take child sizes from
 * GetChildSizes, so measuring and placing agree.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/math/Mathf.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

namespace {

float Axis(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Axis(const Vector3& v, int axis) { return axis == 0 ? v.x : v.y; }

} // namespace

// Each generated setter returns early on an equal value, so repeated assignments ask for no new
// layout pass.
#define ENGINE_UI_SETTER(Name, field) \
    void HorizontalOrVerticalLayoutGroup::Set##Name(decltype(field) value) { \
        if (value == field) return; \
        field = value; \
        SetDirty(); \
    }
ENGINE_UI_SETTER(Spacing, _spacing)
ENGINE_UI_SETTER(ChildForceExpandWidth, _childForceExpandWidth)
ENGINE_UI_SETTER(ChildForceExpandHeight, _childForceExpandHeight)
ENGINE_UI_SETTER(ChildControlWidth, _childControlWidth)
ENGINE_UI_SETTER(ChildControlHeight, _childControlHeight)
ENGINE_UI_SETTER(ChildScaleWidth, _childScaleWidth)
ENGINE_UI_SETTER(ChildScaleHeight, _childScaleHeight)
ENGINE_UI_SETTER(ReverseArrangement, _reverseArrangement)
#undef ENGINE_UI_SETTER

void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child, int axis, bool controlSize, bool forceExpand, float& min,
                                                    float& preferred, float& flexible) const {
    // An uncontrolled child reports its current size as both minimum and preferred, so the
    // interpolation between them leaves it unchanged.
    if (!controlSize) {
        min = Axis(child.sizeDelta(), axis);
        preferred = min;
        flexible = 0.0f;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float combinedPadding = axis == 0 ? padding().horizontal() : padding().vertical();
    const bool controlSize = axis == 0 ? _childControlWidth : _childControlHeight;
    const bool useScale = axis == 0 ? _childScaleWidth : _childScaleHeight;
    const bool forceExpand = axis == 0 ? _childForceExpandWidth : _childForceExpandHeight;
    float totalMin = combinedPadding;
    float totalPreferred = combinedPadding;
    float totalFlexible = 0.0f;
    // True when the axis runs across the line of children: a row (false) on axis 1, or a column
    // (true) on axis 0.
    const bool alongOtherAxis = isVertical != (axis == 1);
    for (const RectTransform* child : _rectChildren) {
        float min = 0, preferred = 0, flexible = 0;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        // Flexible is scaled too, because placement multiplies the child's whole size, including
        // its flexible share, by the same scale.
        if (useScale) {
            const float scale = Axis(child->localScale(), axis);
            min *= scale;
            preferred *= scale;
            flexible *= scale;
        }
        if (alongOtherAxis) {
            // Padding is added inside the comparison since the total already starts at the
            // padding.
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            // Two children with minimum 50, spacing 10 and padding 20 give 20 + 60 + 60, less the
            // trailing 10 below, so 130.
            totalMin += min + _spacing;
            totalPreferred += preferred + _spacing;
            totalFlexible += flexible;
        }
    }
    // Spacing lies only between children, so the last one is taken back; an empty group keeps just
    // its padding.
    if (!alongOtherAxis && !_rectChildren.empty()) {
        totalMin -= _spacing;
        totalPreferred -= _spacing;
    }
    // Keeps preferred at or above minimum, so the divisor used for interpolation in
    // SetChildrenAlongAxis cannot be negative.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const RectTransform* self = rectTransform();
    if (!self) return;
    const float size = axis == 0 ? self->rect().width : self->rect().height;
    const bool controlSize = axis == 0 ? _childControlWidth : _childControlHeight;
    const bool useScale = axis == 0 ? _childScaleWidth : _childScaleHeight;
    const bool forceExpand = axis == 0 ? _childForceExpandWidth : _childForceExpandHeight;
    const float alignmentOnAxis = GetAlignmentOnAxis(axis);
    const bool alongOtherAxis = isVertical != (axis == 1);
    const std::size_t count = _rectChildren.size();
    // Reversal changes only the visiting order; with three children, index 0 yields element 2.
    auto childAt = [&](std::size_t i) { return _rectChildren[_reverseArrangement ? count - 1 - i : i]; };
    if (alongOtherAxis) {
        const float innerSize = size - (axis == 0 ? padding().horizontal() : padding().vertical());
        for (std::size_t i = 0; i < count; ++i) {
            RectTransform& child = *childAt(i);
            float min = 0, preferred = 0, flexible = 0;
            GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
            const float scale = useScale ? Axis(child.localScale(), axis) : 1.0f;
            // With 80 inside the padding, minimum 20 and preferred 50, a flexible child gets 80
            // and an inflexible one 50. A minimum above 80 wins and the child overflows.
            const float required = Mathf::Clamp(innerSize, min, flexible > 0.0f ? size : preferred);
            // Alignment needs the space the child covers on screen, hence the scaled size, while
            // the size written to the child stays unscaled.
            const float startOffset = GetStartOffset(axis, required * scale);
            if (controlSize) {
                SetChildAlongAxis(child, axis, startOffset, required, scale);
            } else {
                const float offsetInCell = (required - Axis(child.sizeDelta(), axis)) * alignmentOnAxis;
                SetChildAlongAxis(child, axis, startOffset + offsetInCell, scale);
            }
        }
        return;
    }
    float position = axis == 0 ? padding().left : padding().top;
    float itemFlexibleMultiplier = 0.0f;
    // The preferred total already contains padding and spacing, so it compares directly with the
    // full size.
    const float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0.0f) {
        if (GetTotalFlexibleSize(axis) == 0.0f) {
            // GetStartOffset adds the padding itself, so it is taken out here to avoid counting it
            // twice.
            position = GetStartOffset(axis, GetTotalPreferredSize(axis) - (axis == 0 ? padding().horizontal() : padding().vertical()));
        } else if (GetTotalFlexibleSize(axis) > 0.0f) {
            // A surplus of 60 over flexible sizes 1 and 2 gives 20 per unit, so the children grow
            // by 20 and 40.
            itemFlexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
        }
    }
    float minMaxLerp = 0.0f;
    // Guards the division; when the totals are equal the factor stays 0 and children start from
    // their minimum.
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis)) {
        // Minimum 100, preferred 200 and size 150 give 0.5, so each child lands halfway. Below the
        // minimum the clamp holds 0 and the content overflows.
        minMaxLerp = Mathf::Clamp01((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
    }
    for (std::size_t i = 0; i < count; ++i) {
        RectTransform& child = *childAt(i);
        float min = 0, preferred = 0, flexible = 0;
        GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        const float scale = useScale ? Axis(child.localScale(), axis) : 1.0f;
        float childSize = Mathf::Lerp(min, preferred, minMaxLerp);
        childSize += flexible * itemFlexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(child, axis, position, childSize, scale);
        } else {
            // The child keeps its size but may own a larger cell through its flexible share;
            // alignment decides where it sits in that cell.
            const float offsetInCell = (childSize - Axis(child.sizeDelta(), axis)) * alignmentOnAxis;
            SetChildAlongAxis(child, axis, position + offsetInCell, scale);
        }
        position += childSize * scale + _spacing;
    }
}

} // namespace engine
