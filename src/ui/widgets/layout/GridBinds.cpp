/*
 * Small components that pass a size on to a grid or a node, and differ mainly in when they do it.
 * The two grid binders copy at every update, so a change in the source carries over; the item
 * copies once at its start. The row component decides in late update whether its fitter or a fixed
 * width rules.
 */
#include "ui/widgets/layout/GridBinds.h"

#include "engine/canvas/layout/GridLayout.h"
#include "engine/canvas/layout/SizeFitter.h"
#include "engine/scene/Node.h"
#include "ui/widgets/lists/ALoopList.h"

namespace game {

void GridLayoutGroupBindCellSize::Describe(Class<GridLayoutGroupBindCellSize>& c) {
    c.Base<Component>();
    c.Field<&GridLayoutGroupBindCellSize::gridLayoutGroup>();
    c.Field<&GridLayoutGroupBindCellSize::bindGridLayoutGroup>();
}

void GridLayoutGroupBindCellSize::OnUpdate() {
    if (gridLayoutGroup && bindGridLayoutGroup)
        gridLayoutGroup->SetCellSize(bindGridLayoutGroup->cellSize());
}

void GridLayoutGroupBindRect::Describe(Class<GridLayoutGroupBindRect>& c) {
    c.Base<Component>();
    c.Field<&GridLayoutGroupBindRect::m_bindRect>();
    c.Field<&GridLayoutGroupBindRect::gridLayoutGroup>();
}

void GridLayoutGroupBindRect::OnUpdate() {
    if (gridLayoutGroup && m_bindRect)
        gridLayoutGroup->SetCellSize(m_bindRect->size());
}

void GridLayoutGroupItem::OnStart() {
    const Ref<Node>& parent = node()->parent();
    if (!parent)
        return;
    // A grid is preferred to a list; with neither on the parent, the node keeps its own size.
    if (const Ref<GridLayout> grid = parent->Get<GridLayout>())
        node()->SetSize(grid->cellSize());
    else if (const Ref<ALoopList> list = parent->Get<ALoopList>())
        node()->SetSize(list->cellSize());
}

void RectMinGameobject::Describe(Class<RectMinGameobject>& c) {
    c.Base<Component>();
    c.Field<&RectMinGameobject::m_minWidth>();
    c.Field<&RectMinGameobject::m_num>();
}

void RectMinGameobject::OnCreate() {
    StartRoutine(CentreOnceLaidOut());
}

Routine RectMinGameobject::CentreOnceLaidOut() {
    co_await EndOfFrame();
    // Only x is cleared; y and z keep their values.
    node()->SetLocalPosition(node()->localPosition() * Vector3(0, 1, 1));
}

void RectMinGameobject::OnLateUpdate() {
    const Ref<SizeFitter> fitter = node()->Get<SizeFitter>();
    if (!fitter || m_minWidth <= 0 || m_num <= 0)
        return;
    // With `m_num` at 4, four children still get the fixed width and the fifth switches the fitter
    // on. The fitter has to be off for the fixed width, or both would set the same size.
    fitter->SetEnabled(node()->childCount() > m_num);
    if (!fitter->enabled())
        node()->SetSize(0, m_minWidth);
}

} // namespace game
