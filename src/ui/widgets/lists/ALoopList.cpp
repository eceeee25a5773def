/*
 * Fills in the steps that LoopListBase leaves to its kinds of list: cells come from one template,
 * go back to a pool when parked, and are laid out inside a padding. Content size and cell places
 * must both include that padding, or the last cells would not fit the content.
 */
#include "ui/widgets/lists/ALoopList.h"

#include "base/Format.h"
#include "engine/canvas/layout/GridLayout.h"
#include "engine/scene/Node.h"

namespace game {

void ALoopList::Describe(Class<ALoopList>& c) {
    c.Base<LoopListBase>();
    c.Field<&ALoopList::m_Padding>();
    c.Field<&ALoopList::m_Cell>();
}

void ALoopList::OnCreate() {
    LoopListBase::OnCreate();
    // The grid's padding replaces the one set in `m_Padding`.
    if (const Ref<GridLayout> grid = node()->Get<GridLayout>()) {
        grid->SetEnabled(false);
        m_CellSize = grid->cellSize();
        m_CellSpace = grid->spacing();
        m_Padding = grid->padding();
    }
}

void ALoopList::OnDestroy() {
    LoopListBase::OnDestroy();
    itemPool.Clear();
}

Ref<Node> ALoopList::TakeCell(int index) {
    const Ref<Node> cell = itemPool.IsEmpty() ? InstantiateRect(m_Cell) : itemPool.RemoveLast();
    // A pooled cell still bears the name of its former index.
    cell->SetName(Format("item{0}", index));
    return cell;
}

void ALoopList::OnCellShown(Node& cell) {
    cell.SetAsLastSibling();
}

void ALoopList::SetContentSize(Vector2 size) {
    LoopListBase::SetContentSize(size + Vector2(m_Padding.left + m_Padding.right, m_Padding.top + m_Padding.bottom));
}

void ALoopList::PlaceCell(Node& cell, Vector2 position) const {
    // Heights run downwards as negative values, so a top padding of 10 moves a cell by -10.
    LoopListBase::PlaceCell(cell, position + Vector2(m_Padding.left, -m_Padding.top));
}

Vector2 ALoopList::CellRect() const {
    return m_Cell ? LoopListBase::CellRect() : Vector2(100, 100);
}

} // namespace game
