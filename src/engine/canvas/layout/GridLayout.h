#pragma once

#include "engine/canvas/layout/LayoutGroup.h"

namespace game {

/// Children in cells of one size, filled row by row, with as many columns as fit unless their number is given. With a
/// number of rows instead, the cells are filled column by column.
class GridLayout final : public LayoutGroup {
public:
    static void Describe(Class<GridLayout>& c);

    Vector2 cellSize() const { return cell; }
    void SetCellSize(Vector2 cellSize) { Assign(cell, cellSize); }
    Vector2 spacing() const { return gap; }
    void SetSpacing(Vector2 spacing) { Assign(gap, spacing); }
    /// 0 leaves the number open.
    int columns() const { return fixedColumns; }
    void SetColumns(int columns) { Assign(fixedColumns, columns); }
    int rows() const { return fixedRows; }
    void SetRows(int rows) { Assign(fixedRows, rows); }

    LayoutSize Measure(int axis) override;

private:
    void Arrange(int axis) override;
    /// 0 when the cells are filled row by row.
    int FillAxis() const { return fixedColumns <= 0 && fixedRows > 0 ? 1 : 0; }
    int CellsPerLine(int childCount) const;
    float ExtentOf(int axis, int childCount) const;

    Vector2 cell{100, 100};
    Vector2 gap;
    int fixedColumns = 0;
    int fixedRows = 0;
};

} // namespace game
