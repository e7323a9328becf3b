#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Places children in a row or a column with spacing between them. Along the row each child gets
// between its minimum and preferred size as room allows, plus its share of any room left over by
// flexible size; across it fills the padded rectangle (flexible) or keeps its preferred size,
// aligned by childAlignment. Without childControl the children keep their own size on that axis;
// childForceExpand makes every child at least 1 flexible.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return _spacing; }
    void SetSpacing(float value);
    bool childForceExpandWidth() const { return _childForceExpandWidth; }
    void SetChildForceExpandWidth(bool value);
    bool childForceExpandHeight() const { return _childForceExpandHeight; }
    void SetChildForceExpandHeight(bool value);
    bool childControlWidth() const { return _childControlWidth; }
    void SetChildControlWidth(bool value);
    bool childControlHeight() const { return _childControlHeight; }
    void SetChildControlHeight(bool value);
    bool childScaleWidth() const { return _childScaleWidth; }
    void SetChildScaleWidth(bool value);
    bool childScaleHeight() const { return _childScaleHeight; }
    void SetChildScaleHeight(bool value);
    bool reverseArrangement() const { return _reverseArrangement; }
    void SetReverseArrangement(bool value);

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(const RectTransform& child, int axis, bool controlSize, bool forceExpand, float& min, float& preferred,
                       float& flexible) const;

    float _spacing = 0.0f;
    bool _childForceExpandWidth = true;
    bool _childForceExpandHeight = true;
    bool _childControlWidth = true;
    bool _childControlHeight = true;
    bool _childScaleWidth = false;
    bool _childScaleHeight = false;
    bool _reverseArrangement = false;
};

} // namespace engine
