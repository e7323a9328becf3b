#pragma once

#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UIBehaviour.h"

#include <vector>

namespace engine {

class RectTransform;

// The base of the layout groups: the children it places (active, not ignoring layout), its
// padding and alignment, and the sizes it reports to the layout above. Children are placed from
// the parent's upper-left corner (their anchors move there).
class LayoutGroup : public UIBehaviour, public ILayoutElement, public ILayoutGroup {
public:
    const RectOffset& padding() const { return _padding; }
    void SetPadding(const RectOffset& value);
    TextAnchor childAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor value);

    // Collects the children; derived groups then work out their sizes.
    void CalculateLayoutInputHorizontal() override;
    float minWidth() const override { return _totalMin[0]; }
    float preferredWidth() const override { return _totalPreferred[0]; }
    float flexibleWidth() const override { return _totalFlexible[0]; }
    float minHeight() const override { return _totalMin[1]; }
    float preferredHeight() const override { return _totalPreferred[1]; }
    float flexibleHeight() const override { return _totalFlexible[1]; }
    int layoutPriority() const override { return 0; }

    // The children placed by the last layout pass.
    const std::vector<RectTransform*>& rectChildren() const { return _rectChildren; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Asks for a layout pass of the tree this group belongs to.
    void SetDirty();

    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    float GetTotalMinSize(int axis) const { return _totalMin[axis]; }
    float GetTotalPreferredSize(int axis) const { return _totalPreferred[axis]; }
    float GetTotalFlexibleSize(int axis) const { return _totalFlexible[axis]; }
    // 0 start, 0.5 centre, 1 end along the axis (vertical counts from the top).
    float GetAlignmentOnAxis(int axis) const;
    // The offset from the start edge that aligns content of this size within the padding.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // Places a child `position` from the start edge (the top for axis 1), with or without a new size.
    static void SetChildAlongAxis(RectTransform& child, int axis, float position, float scaleFactor = 1.0f);
    static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size, float scaleFactor);

    std::vector<RectTransform*> _rectChildren;

private:
    RectOffset _padding;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
    float _totalMin[2] = {0.0f, 0.0f};
    float _totalPreferred[2] = {0.0f, 0.0f};
    float _totalFlexible[2] = {0.0f, 0.0f};
};

} // namespace engine
