#include "ui/widgets/lists/LoopListBase.h"

#include "engine/canvas/controls/ScrollView.h"
#include "engine/scene/Node.h"

namespace game {

void LoopListBase::Describe(Class<LoopListBase>& c) {
    c.Base<Component>();
    c.Field<&LoopListBase::m_CellSize>();
    c.Field<&LoopListBase::m_CellSpace>();
    c.Field<&LoopListBase::m_Page>();
    c.Field<&LoopListBase::direction>();
    c.Field<&LoopListBase::m_BufferNo>();
}

void LoopListBase::OnCreate() {
    if (const Ref<ScrollView> view = node()->GetAbove<ScrollView>()) {
        view->horizontal = direction == Direction::Horizontal;
        view->vertical = direction == Direction::Vertical;
    }
}

void LoopListBase::OnDestroy() {
    CreateItemCallBack = nullptr;
    m_Datas.Clear();
    m_InstantiateItems.Clear();
}

int LoopListBase::PageScale() const {
    // `m_Page` holds rows in x and columns in y, so a vertical list with {3, 2} has 3 visible
    // lines of 2 cells. The result is at least 1 because `LineCount` and `getPosByIndex` divide by
    // it.
    return std::max(1, ToInt(m_Page[ScrollAxis()]));
}

int LoopListBase::PageLines() const {
    return std::max(1, ToInt(m_Page[1 - ScrollAxis()]));
}

void LoopListBase::SetData(List<Value> data, bool resetPos) {
    if (IsDestroyed())
        return;
    const int formerCount = Count();
    m_Datas = std::move(data);
    // Reads `LineCount`, so the new entries have to be in place first.
    setBound();

    m_CurrentIndex = 0;
    for (int slot = 0; slot < m_InstantiateItems.Count(); ++slot)
        moveItemToIndex(slot, slot);
    FitCellCount();

    // With 10 entries, 2 to a line, 3 visible lines and a pitch of 100, there are 5 lines and
    // `MaxPrevPos` is 200; a kept position beyond that returns to the start.
    if (resetPos || (ChecksKeptPosition(formerCount) && ScrolledDistance() > MaxPrevPos())) {
        Vector2 start = ContentPosition();
        start[ScrollAxis()] = 0;
        SetContentPosition(start);
    } else {
        Recycle();
    }
}

void LoopListBase::FitCellCount() {
    // 3 visible lines, 2 spare ones and 2 cells to a line give at most 10 cells. A negative buffer
    // counts as none.
    if (InstantiateCount == 0)
        InstantiateCount = (PageLines() + std::max(0, m_BufferNo)) * PageScale();
    const int wanted = std::min(Count(), InstantiateCount);
    while (m_InstantiateItems.Count() > wanted)
        if (const Ref<Node> cell = m_InstantiateItems.RemoveLast()) {
            cell->SetActive(false);
            ParkCell(cell);
        }
    for (int slot = m_InstantiateItems.Count(); slot < wanted; ++slot) {
        // The slot is added as null first, since `createItem` fills it only if `TakeCell` yields a
        // cell. The null keeps later slots in step with their entries.
        m_InstantiateItems.Add(nullptr);
        createItem(slot, slot);
    }
}

void LoopListBase::Recycle() {
    if (m_InstantiateItems.IsEmpty() || CellScale() <= 0)
        return;
    // The first live line is kept between one and two lines before the edge of the view, so that a position near the
    // boundary of two lines does not move one to and fro.
    const float linesScrolled = ScrolledDistance() / CellScale();
    // At 5.5 lines scrolled both bounds are 4; at exactly 5 they are 3 and 4, and either line may
    // stay.
    const int earliest = std::min(CeilToInt(linesScrolled - 2), LastPageLine());
    const int latest = std::max(FloorToInt(linesScrolled - 1), 0);
    if (m_CurrentIndex < earliest)
        MoveWindow(earliest);
    else if (m_CurrentIndex > latest)
        MoveWindow(latest);
}

void LoopListBase::MoveWindow(int firstLine) {
    // However far the content has leapt, each cell is bound at most once.
    const int slots = m_InstantiateItems.Count();
    const bool forward = firstLine > m_CurrentIndex;
    const int moved = std::min(std::abs(firstLine - m_CurrentIndex) * PageScale(), slots);
    m_CurrentIndex = firstLine;

    Ref<Node>* cells = m_InstantiateItems.data();
    std::rotate(cells, cells + (forward ? moved : slots - moved), cells + slots);
    const int firstMoved = forward ? slots - moved : 0;
    // The count is read again at each step, since binding a cell may give the list new entries and
    // leave fewer slots.
    for (int slot = firstMoved; slot < firstMoved + moved && slot < m_InstantiateItems.Count(); ++slot)
        moveItemToIndex(slot, m_CurrentIndex * PageScale() + slot);
}

void LoopListBase::createItem(int slot, int index) {
    const Ref<Node> cell = index < Count() ? TakeCell(index) : nullptr;
    if (!cell)
        return;
    m_InstantiateItems[slot] = cell;
    PlaceCell(*cell, getPosByIndex(index));
    Invoke(CreateItemCallBack, cell);
    updateItem(index, cell);
}

void LoopListBase::moveItemToIndex(int slot, int index) {
    const Ref<Node> cell = m_InstantiateItems[slot];
    if (!cell)
        return createItem(slot, index);
    PlaceCell(*cell, getPosByIndex(index));
    updateItem(index, cell);
}

void LoopListBase::updateItem(int index, const Ref<Node>& cell) {
    // A slot past the last entry keeps its cell, hidden, until the window moves back over real
    // entries.
    cell->SetActive(index < Count());
    if (index >= Count())
        return;
    OnCellShown(*cell);
    // A copy, since the cell may answer by giving the list new entries.
    if (const Ref<ILoopItem> item = cell->Get<ILoopItem>())
        item->SetData(Value(m_Datas[index]), index);
}

Vector2 LoopListBase::getPosByIndex(int index) const {
    Vector2 place; // column and row
    place[ScrollAxis()] = static_cast<float>(index / PageScale());
    place[1 - ScrollAxis()] = static_cast<float>(index % PageScale());
    // Rows run downwards, hence the negative y: entry 5 of a vertical list with 2 cells to a line
    // and a pitch of 100 lies at (100, -200).
    return place * CellRect() * Vector2(1, -1);
}

void LoopListBase::setBound() {
    Vector2 cells;
    cells[ScrollAxis()] = static_cast<float>(std::max(LineCount(), PageLines()));
    cells[1 - ScrollAxis()] = static_cast<float>(PageScale());
    // The last cell has no gap after it, so one spacing is taken off.
    SetContentSize(cells * CellRect() - m_CellSpace);
}

Vector2 LoopListBase::ContentPosition() const {
    return node()->anchoredPosition();
}

void LoopListBase::SetContentPosition(Vector2 position) {
    node()->SetAnchoredPosition(position);
}

void LoopListBase::SetContentSize(Vector2 size) {
    node()->SetSize(size);
}

void LoopListBase::PlaceCell(Node& cell, Vector2 position) const {
    cell.SetAnchoredPosition(position);
}

Ref<Node> LoopListBase::InstantiateRect(const Ref<Node>& cellTemplate) const {
    constexpr Vector2 TopLeft{0, 1};
    const Ref<Node> cell = cellTemplate->Clone(node());
    cell->SetAnchors(TopLeft, TopLeft);
    cell->SetPivot(TopLeft);
    cell->SetSize(m_CellSize);
    return cell;
}

} // namespace game
