#pragma once

#include "engine/math/Vector3.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Places its children in cells of one size: filled row by row (or column by column) from a start
// corner, as many per row as fit the padded width unless a column or row count is fixed; the
// block of used cells is aligned by childAlignment. Every child takes the cell size.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class StartAxis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Corner startCorner() const { return _startCorner; }
    void SetStartCorner(Corner value);
    StartAxis startAxis() const { return _startAxis; }
    void SetStartAxis(StartAxis value);
    Vector2 cellSize() const { return _cellSize; }
    void SetCellSize(const Vector2& value);
    Vector2 spacing() const { return _spacing; }
    void SetSpacing(const Vector2& value);
    Constraint constraint() const { return _constraint; }
    void SetConstraint(Constraint value);
    int constraintCount() const { return _constraintCount; }
    // At least 1.
    void SetConstraintCount(int value);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }

private:
    void SetCellsAlongAxis(int axis);

    Corner _startCorner = Corner::UpperLeft;
    StartAxis _startAxis = StartAxis::Horizontal;
    Vector2 _cellSize{100.0f, 100.0f};
    Vector2 _spacing;
    Constraint _constraint = Constraint::Flexible;
    int _constraintCount = 2;
};

} // namespace engine
