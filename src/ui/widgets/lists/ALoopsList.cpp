/*
 * Picks a cell's template by its entry's kind and draws the cell from that template's own pool,
 * cloning only when the pool is empty. `templateOfCell` links the two directions: `TakeCell`
 * stores the template's index under the cell's id, and `ParkCell` reads it to return the cell to
 * the same pool.
 */
#include "ui/widgets/lists/ALoopsList.h"

#include "base/Format.h"
#include "engine/scene/Node.h"

namespace game {

void ALoopsList::Describe(Class<ALoopsList>& c) {
    c.Base<LoopListBase>();
    c.Field<&ALoopsList::m_Cells>();
}

void ALoopsList::OnDestroy() {
    LoopListBase::OnDestroy();
    m_Cells.Clear();
}

Ref<Node> ALoopsList::TakeCell(int index) {
    const int kind = CellData::Find(m_Cells, m_Datas[index].Get<Ref<ILoopData>>());
    if (kind < 0)
        return nullptr;
    CellData& source = m_Cells[kind];
    const Ref<Node> cell = source.itemLoop.IsEmpty() ? Instantiate(source.m_Cell) : source.itemLoop.RemoveLast();
    // Written on reuse as well as on cloning, so `ParkCell` finds an index for each cell taken
    // here.
    templateOfCell.Set(cell->id(), kind);
    cell->SetName(Format("Item{0}", index));
    return cell;
}

void ALoopsList::ParkCell(const Ref<Node>& cell) {
    m_Cells[templateOfCell[cell->id()]].itemLoop.Add(cell);
}

Ref<Node> ALoops3List::Instantiate(const Ref<Node>& cellTemplate) const {
    return cellTemplate->Clone(node());
}

Vector2 ALoops3List::ContentPosition() const {
    return node()->localPosition().xy();
}

void ALoops3List::SetContentPosition(Vector2 position) {
    node()->SetLocalPosition(position);
}

void ALoops3List::PlaceCell(Node& cell, Vector2 position) const {
    cell.SetLocalPosition(position);
}

} // namespace game
