/*
 * Measures and places children on a grid of equal cells. Measure and Arrange both go through
 * CellsPerLine and ExtentOf, so the size that the group asks for agrees with the placing.
 */
#include "engine/canvas/layout/GridLayout.h"

#include "base/Class.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace game {

void GridLayout::Describe(Class<GridLayout>& c) {
    c.Base<LayoutGroup>();
    c.Property<&GridLayout::cellSize, &GridLayout::SetCellSize>();
    c.Property<&GridLayout::spacing, &GridLayout::SetSpacing>();
    c.Property<&GridLayout::columns, &GridLayout::SetColumns>();
    c.Property<&GridLayout::rows, &GridLayout::SetRows>();
}

// A number of columns wins over a number of rows. The result is at least 1, as the callers divide
// by it.
int GridLayout::CellsPerLine(int childCount) const {
    if (fixedColumns > 0 || fixedRows > 0)
        return fixedColumns > 0 ? fixedColumns : fixedRows;
    constexpr float Tolerance = 0.01f;
    // The last cell needs no gap after it, so one gap is added to the room: 320 units with cells
    // of 100 and gaps of 10 give 330 / 110 = 3. The tolerance keeps rounding from losing that
    // third cell.
    const float fitting = (InnerSize(0) + gap.x + Tolerance) / (cell.x + gap.x);
    // Capping at the number of children comes before the cast, so a huge quotient from tiny cells
    // still fits an int.
    return fitting >= 1 && childCount > 0 ? static_cast<int>(std::min(fitting, static_cast<float>(childCount))) : 1;
}

float GridLayout::ExtentOf(int axis, int childCount) const {
    const int perLine = CellsPerLine(childCount);
    // Lines are rounded up: 7 children at 3 to a line take 3 lines.
    const int cells = axis == FillAxis() ? std::min(perLine, childCount) : (childCount + perLine - 1) / perLine;
    return cells > 0 ? static_cast<float>(cells) * (cell[axis] + gap[axis]) - gap[axis] : 0;
}

LayoutSize GridLayout::Measure(int axis) {
    const float size = ExtentOf(axis, ArrangedChildren().Count()) + PaddingAlong(axis);
    return {.min = size, .preferred = size};
}

void GridLayout::Arrange(int axis) {
    const List<Node*>& children = ArrangedChildren();
    const int perLine = CellsPerLine(children.Count());
    const float start = StartOf(axis, ExtentOf(axis, children.Count()));
    for (int i = 0; i < children.Count(); ++i) {
        Node& child = *children[i];
        const int step = axis == FillAxis() ? i % perLine : i / perLine;
        const float size = SizesItself(child, axis) ? child.size()[axis] : cell[axis];
        Place(child, axis, start + static_cast<float>(step) * (cell[axis] + gap[axis]), size);
    }
}

} // namespace game
