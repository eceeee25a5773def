#pragma once

// Components that tie the cells of a grid to other sizes.

#include "engine/scene/Component.h"

namespace game {

class GridLayout;

/// Keeps one grid's cells as large as another's.
class GridLayoutGroupBindCellSize final : public Component {
public:
    static void Describe(Class<GridLayoutGroupBindCellSize>& c);

    Ref<GridLayout> gridLayoutGroup;
    Ref<GridLayout> bindGridLayoutGroup;

private:
    void OnUpdate() override;
};

/// Keeps a grid's cells as large as a rectangle.
class GridLayoutGroupBindRect final : public Component {
public:
    static void Describe(Class<GridLayoutGroupBindRect>& c);

    Ref<Node> m_bindRect;
    Ref<GridLayout> gridLayoutGroup;

private:
    void OnCreate() override { OnUpdate(); }
    void OnUpdate() override;
};

/// Takes the cell size of the grid or recycled list on its parent, once.
class GridLayoutGroupItem final : public Component {
private:
    void OnStart() override;
};

/// Keeps a fitted row at `m_minWidth` until it has more than `m_num` children.
class RectMinGameobject final : public Component {
public:
    static void Describe(Class<RectMinGameobject>& c);

    float m_minWidth = 0;
    int m_num = 0;

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    Routine CentreOnceLaidOut();
};

} // namespace game
