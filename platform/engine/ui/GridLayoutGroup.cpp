/*
 * Takes a column count from the constraint or the width, and derives the rows from it by rounding
 * up, both for the size request and for placing cells. The flexible count reads the current width,
 * so a preferred height holds only for the width the rect has at that moment.
 */
#include "platform/engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/ui/RectTransform.h"

namespace sv {

int GridLayoutGroup::Columns(int childCount) const {
    const int fixed = std::max(1, constraintCount);
    switch (constraint) {
        case GridConstraint::FixedColumnCount:
            return fixed;
        case GridConstraint::FixedRowCount:
            // Rounds up: 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
            return std::max(1, (childCount + fixed - 1) / fixed);
        case GridConstraint::Flexible:
            break;
    }
    // One extra spacing makes n cells take n whole steps: 320 inside, cells of 100 and spacing 10
    // give 330 / 110 = 3. The small addend below keeps a rounding error from losing a column.
    const float across = Size().x - padding.horizontal() + spacing.x;
    const float step = cellSize.x + spacing.x;
    return step > 0.0f ? std::max(1, static_cast<int>(std::floor(across / step + 1e-4f))) : 1;
}

float GridLayoutGroup::PreferredSize(int axis) const {
    const int count = static_cast<int>(Children().size());
    const int columns = Columns(count);
    // An empty grid still asks for one cell's width, but for no height beyond the padding.
    const int cells =
        axis == 0 ? std::min(columns, std::max(count, 1)) : (count + columns - 1) / columns;
    const float used = cells > 0 ? cellSize[axis] * static_cast<float>(cells) +
                                       spacing[axis] * static_cast<float>(cells - 1)
                                 : 0.0f;
    return used + (axis == 0 ? padding.horizontal() : padding.vertical());
}

void GridLayoutGroup::LayoutChildren() {
    const auto children = Children();
    const int count = static_cast<int>(children.size());
    if (count == 0) {
        return;
    }
    // With fewer children than columns the block shrinks to them, so alignment works on the filled
    // cells.
    const int columns = std::min(Columns(count), count);
    const int rows = (count + columns - 1) / columns;
    const Vector2 block{
        cellSize.x * static_cast<float>(columns) + spacing.x * static_cast<float>(columns - 1),
        cellSize.y * static_cast<float>(rows) + spacing.y * static_cast<float>(rows - 1)};
    const Vector2 start{AlignedStart(0, block.x), AlignedStart(1, block.y)};
    for (int i = 0; i < count; ++i) {
        const Vector2 cell{static_cast<float>(i % columns), static_cast<float>(i / columns)};
        Place(*children[i], start + Vector2::Scale(cell, cellSize + spacing), cellSize);
    }
}

}  // namespace sv
