/*
 * Sets its rectangle's size along an axis from the layout sizes of its content. Changing a mode or
 * switching the component on or off only marks the layout for a rebuild; the size itself is
 * written when the layout calls come in and reach Fit.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::SetHorizontalFit(FitMode mode) {
    _horizontalFit = mode;
    SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode mode) {
    _verticalFit = mode;
    SetDirty();
}

void ContentSizeFitter::OnEnable() {
    UIBehaviour::OnEnable();
    SetDirty();
}

void ContentSizeFitter::OnDisable() {
    UIBehaviour::OnDisable();
    SetDirty();
}

void ContentSizeFitter::SetDirty() {
    if (RectTransform* rect = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rect);
}

void ContentSizeFitter::Fit(int axis) {
    RectTransform* rect = rectTransform();
    const FitMode mode = axis == 0 ? _horizontalFit : _verticalFit;
    // An unconstrained axis is left untouched, so its size stays as the rectangle or another
    // component set it.
    if (!rect || mode == FitMode::Unconstrained) return;
    const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis) : LayoutUtility::GetPreferredSize(*rect, axis);
    rect->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

} // namespace engine
