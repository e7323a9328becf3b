/*
 * Arranges children in a grid of equal cells. The horizontal and vertical input steps report how
 * much room the grid wants, and SetCellsAlongAxis first sizes the children (axis 0), then
 * positions them on both axes (axis 1). The horizontal pass has to come first, because without a
 * fixed count the number of rows follows from the width. Each setter marks the layout dirty rather
 * than moving anything itself.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {

void GridLayoutGroup::SetStartCorner(Corner value) {
    _startCorner = value;
    SetDirty();
}

void GridLayoutGroup::SetStartAxis(StartAxis value) {
    _startAxis = value;
    SetDirty();
}

void GridLayoutGroup::SetCellSize(const Vector2& value) {
    _cellSize = value;
    SetDirty();
}

void GridLayoutGroup::SetSpacing(const Vector2& value) {
    _spacing = value;
    SetDirty();
}

void GridLayoutGroup::SetConstraint(Constraint value) {
    _constraint = value;
    SetDirty();
}

void GridLayoutGroup::SetConstraintCount(int value) {
    // At least 1, since the count is used as a divisor below.
    _constraintCount = std::max(value, 1);
    SetDirty();
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(_rectChildren.size());
    int minColumns = 0;
    int preferredColumns = 0;
    if (_constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = _constraintCount;
    } else if (_constraint == Constraint::FixedRowCount) {
        // Rounds up: 7 children in 3 rows give 2.333, so 3 columns. The 0.001 keeps an exact
        // quotient such as 6 / 3 from being pushed up to 3 by float error.
        minColumns = preferredColumns = static_cast<int>(std::ceil(count / static_cast<float>(_constraintCount) - 0.001f));
    } else {
        // A flexible grid can shrink to one column but prefers a near-square shape: 10 children
        // have a root of about 3.16, so 4 columns.
        minColumns = 1;
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    // One spacing is taken off because n cells have n - 1 gaps. With cells of 100, spacing 10,
    // padding 20 in total and 3 columns: 20 + 110 * 3 - 10 = 340.
    SetLayoutInputForAxis(padding().horizontal() + (_cellSize.x + _spacing.x) * minColumns - _spacing.x,
                          padding().horizontal() + (_cellSize.x + _spacing.x) * preferredColumns - _spacing.x, -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(_rectChildren.size());
    int minRows = 0;
    if (_constraint == Constraint::FixedColumnCount) {
        minRows = static_cast<int>(std::ceil(count / static_cast<float>(_constraintCount) - 0.001f));
    } else if (_constraint == Constraint::FixedRowCount) {
        minRows = _constraintCount;
    } else {
        // Uses the current width, so the rectangle must have its final width before this runs.
        const float width = rectTransform() ? rectTransform()->rect().width : 0.0f;
        const int cellCountX = std::max(1, static_cast<int>(std::floor((width - padding().horizontal() + _spacing.x + 0.001f) /
                                                                        (_cellSize.x + _spacing.x))));
        minRows = static_cast<int>(std::ceil(count / static_cast<float>(cellCountX)));
    }
    // Minimum and preferred height are the same, since the number of rows is already settled.
    const float minSpace = padding().vertical() + (_cellSize.y + _spacing.y) * minRows - _spacing.y;
    SetLayoutInputForAxis(minSpace, minSpace, -1.0f, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const int count = static_cast<int>(_rectChildren.size());
    if (axis == 0) {
        // Sizes first (the vertical pass places them).
        for (RectTransform* child : _rectChildren) {
            // Both anchors share one point, so the size delta is the child's full size and does
            // not stretch with the parent.
            child->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
            child->SetSizeDelta(_cellSize);
        }
        return;
    }
    const RectTransform* self = rectTransform();
    // Leaving on an empty grid also protects the clamps below, as std::clamp needs its upper
    // bound, here the count, to be no less than 1.
    if (!self || count == 0) return;
    const float width = self->rect().width;
    const float height = self->rect().height;
    int cellCountX = 1;
    int cellCountY = 1;
    if (_constraint == Constraint::FixedColumnCount) {
        cellCountX = _constraintCount;
        // Integer division rounded up: 7 children in 3 columns make 2 full rows plus 1 for the
        // remainder.
        if (count > cellCountX) cellCountY = count / cellCountX + (count % cellCountX > 0 ? 1 : 0);
    } else if (_constraint == Constraint::FixedRowCount) {
        cellCountY = _constraintCount;
        if (count > cellCountY) cellCountX = count / cellCountY + (count % cellCountY > 0 ? 1 : 0);
    } else {
        // A step of zero or less would let cells fit without end, so the count is unlimited.
        // Otherwise one spacing is added to the width because the last cell has no gap after it:
        // width 310, padding 20, cells of 90 and spacing 10 give 300.001 / 100, so 3. The 0.001
        // saves an exactly fitting column from rounding down.
        cellCountX = _cellSize.x + _spacing.x <= 0.0f
                         ? INT_MAX
                         : std::max(1, static_cast<int>(std::floor((width - padding().horizontal() + _spacing.x + 0.001f) / (_cellSize.x + _spacing.x))));
        cellCountY = _cellSize.y + _spacing.y <= 0.0f
                         ? INT_MAX
                         : std::max(1, static_cast<int>(std::floor((height - padding().vertical() + _spacing.y + 0.001f) / (_cellSize.y + _spacing.y))));
    }
    const int cornerX = static_cast<int>(_startCorner) % 2;
    const int cornerY = static_cast<int>(_startCorner) / 2;
    int cellsPerMainAxis = 0;
    int actualCellCountX = 0;
    int actualCellCountY = 0;
    if (_startAxis == StartAxis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        // Counts only cells that are really used, so alignment works on the visible block: 2
        // children in a 4-column grid occupy 2 columns, not 4.
        actualCellCountX = std::clamp(cellCountX, 1, count);
        actualCellCountY = std::clamp(cellCountY, 1, static_cast<int>(std::ceil(count / static_cast<float>(cellsPerMainAxis))));
    } else {
        cellsPerMainAxis = cellCountY;
        actualCellCountY = std::clamp(cellCountY, 1, count);
        actualCellCountX = std::clamp(cellCountX, 1, static_cast<int>(std::ceil(count / static_cast<float>(cellsPerMainAxis))));
    }
    const Vector2 required{actualCellCountX * _cellSize.x + (actualCellCountX - 1) * _spacing.x,
                           actualCellCountY * _cellSize.y + (actualCellCountY - 1) * _spacing.y};
    // The offsets place the whole block, gaps included, inside the rectangle.
    const Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (int i = 0; i < count; ++i) {
        int x = 0;
        int y = 0;
        if (_startAxis == StartAxis::Horizontal) {
            // The main axis fills first: with 3 cells per row, child 4 lands at x = 1, y = 1.
            x = i % cellsPerMainAxis;
            y = i / cellsPerMainAxis;
        } else {
            x = i / cellsPerMainAxis;
            y = i % cellsPerMainAxis;
        }
        // Starting from the opposite side mirrors the index within the used cells: of 3 columns, 0
        // becomes 2. An incomplete last line therefore leaves its gap on the other side.
        if (cornerX == 1) x = actualCellCountX - 1 - x;
        if (cornerY == 1) y = actualCellCountY - 1 - y;
        RectTransform& child = *_rectChildren[static_cast<std::size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (_cellSize.x + _spacing.x) * x, _cellSize.x, 1.0f);
        SetChildAlongAxis(child, 1, start.y + (_cellSize.y + _spacing.y) * y, _cellSize.y, 1.0f);
    }
}

} // namespace engine
