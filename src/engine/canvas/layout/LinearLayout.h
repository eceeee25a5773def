#pragma once

#include "engine/canvas/layout/LayoutGroup.h"

namespace game {

/// Children in one line. They keep their own size unless the group controls it.
///
/// Along the line, controlled children get what they prefer, shrink towards their minimum when room is short, and share
/// spare room by their flexible weights. Across the line they take the group's full size. A reversed line places the
/// last child first, so that the first child made ends the line.
class LinearLayout : public LayoutGroup {
public:
    static void Describe(Class<LinearLayout>& c);

    float spacing() const { return gap; }
    void SetSpacing(float spacing) { Assign(gap, spacing); }
    bool controlWidth() const { return controls[0]; }
    void SetControlWidth(bool value) { Assign(controls[0], value); }
    bool controlHeight() const { return controls[1]; }
    void SetControlHeight(bool value) { Assign(controls[1], value); }
    bool reverse() const { return reversed; }
    void SetReverse(bool value) { Assign(reversed, value); }

    LayoutSize Measure(int axis) override;

protected:
    explicit LinearLayout(int lineAxis) : lineAxis(lineAxis) {}

private:
    void Arrange(int axis) override;
    void ArrangeAlong(int axis);
    void ArrangeAcross(int axis);
    bool Sizes(const Node& child, int axis) const { return controls[axis] && !SizesItself(child, axis); }
    LayoutSize WishOf(const Node& child, int axis) const;

    int lineAxis;
    float gap = 0;
    bool controls[2] = {false, false};
    bool reversed = false;
};

/// From left to right.
class RowLayout final : public LinearLayout {
public:
    RowLayout() : LinearLayout(0) {}
};

/// From top to bottom.
class ColumnLayout final : public LinearLayout {
public:
    ColumnLayout() : LinearLayout(1) {}
};

} // namespace game
