#pragma once

#include "platform/engine/ui/LayoutGroup.h"

namespace sv {

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

// Children in cells of one size, filled left to right and then downwards. The column count
// is fixed, follows from a fixed row count, or is as many as fit across.
class GridLayoutGroup : public LayoutGroup {
public:
    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    float PreferredSize(int axis) const override;
    void LayoutChildren() override;

private:
    int Columns(int childCount) const;
};

}  // namespace sv
