/*
 * Shows a long list through a limited set of cells by keeping a turning angle and the index of the
 * page's first entry. ChangeAngle and ShowIndex set only the angle; the next update lets the index
 * follow, rebinds entries if it moved, and places the cells. SetData binds and places at once.
 * Binding and placing both count from GetLeftUIOverNum, so they must see the same index, or
 * entries would appear in the wrong slots.
 */
#include "ui/widgets/lists/ALoops3DAngleList.h"

#include "base/Format.h"
#include "engine/scene/Node.h"

namespace game {

void ALoops3DAngleList::Describe(Class<ALoops3DAngleList>& c) {
    c.Base<Component>();
    c.Field<&ALoops3DAngleList::m_Cells>();
    c.Field<&ALoops3DAngleList::m_CellStartAngle>();
    c.Field<&ALoops3DAngleList::m_CellAngle>();
    c.Field<&ALoops3DAngleList::m_Page>();
    c.Field<&ALoops3DAngleList::m_overNum>();
    c.Field<&ALoops3DAngleList::m_overAngle>();
    c.Field<&ALoops3DAngleList::m_xWidth>();
    c.Field<&ALoops3DAngleList::m_yHeight>();
    c.Field<&ALoops3DAngleList::m_centerPos>();
    c.Field<&ALoops3DAngleList::m_xRadianScale>();
    c.Field<&ALoops3DAngleList::m_yRadianScale>();
    c.Field<&ALoops3DAngleList::m_xOffset>();
    c.Field<&ALoops3DAngleList::m_xOffsets>();
    c.Field<&ALoops3DAngleList::m_yOffset>();
    c.Field<&ALoops3DAngleList::m_rotationScale>();
    c.Field<&ALoops3DAngleList::m_offsetIndexZ>();
}

void ALoops3DAngleList::OnDestroy() {
    CreateItemCallBack = nullptr;
    m_Datas.Clear();
    m_InstantiateItems.Clear();
}

void ALoops3DAngleList::SetData(List<Ref<ILoopData>> data, bool resetPos) {
    // OnDestroy has emptied the lists, and filling them again would make cells for a node that is
    // gone.
    if (IsDestroyed())
        return;
    m_Datas = std::move(data);
    if (resetPos) {
        m_CurrentIndex = 0;
        m_nowAngle = 0;
    }
    // A page of 5 with 3 extra slots at each end allows 11 cells; 7 entries need only 7.
    const int wanted = std::max(0, std::min(m_Datas.Count(), InstantiateCount()));
    while (m_InstantiateItems.Count() > wanted)
        if (const Ref<Node> cell = m_InstantiateItems.RemoveLast()) {
            cell->SetActive(false);
            cell->Destroy();
        }
    // New slots start out null, and BindCells makes their cells.
    m_InstantiateItems.Resize(wanted);
    BindCells();
    PlaceCells();
}

void ALoops3DAngleList::ChangeAngle(float angle) {
    // With 10 entries, a page of 5 and a step of 20 the angle runs from 0 to 100. A list shorter
    // than the page would end below 0, so it is held at 0 and cannot turn.
    const float end = m_CellAngle * (m_Datas.Count() - m_Page);
    m_nowAngle = Clamp(m_nowAngle - angle, 0.0f, std::max(end, 0.0f));
}

void ALoops3DAngleList::ShowIndex(int index) {
    // With a page of 5, a step of 20 and the index at 2, asking for entry 8 raises the angle to 20
    // * (8 + 1 - 5) = 80, which puts entry 4 first and 8 last. Entries well inside the page change
    // nothing.
    if (index <= m_CurrentIndex)
        m_nowAngle = std::min(m_nowAngle, m_CellAngle * std::max(index, 0));
    else if (index >= m_CurrentIndex + m_Page - 1)
        m_nowAngle = std::max(m_nowAngle, m_CellAngle * (index + 1 - m_Page));
}

void ALoops3DAngleList::OnUpdate() {
    if (m_CellAngle > 0) {
        const int former = m_CurrentIndex;
        // The index stops one short of the last page: the last step is shown by the glide alone.
        while (m_nowAngle >= m_CellAngle * (m_CurrentIndex + 1) && m_Page + m_CurrentIndex + 1 < m_Datas.Count())
            ++m_CurrentIndex;
        // Going back waits for a whole step below the index. With a step of 20 the index turns
        // from 2 to 3 at an angle of 60, but back to 2 only at 40, so small movements around 60 do
        // not rebind the cells each time.
        while (m_CurrentIndex > 0 && m_nowAngle <= m_CellAngle * (m_CurrentIndex - 1))
            --m_CurrentIndex;
        if (m_CurrentIndex != former)
            BindCells();
    }
    PlaceCells();
}

float ALoops3DAngleList::ShowStartAngle() const {
    // Three cells in a page of 5 with a step of 20 start 20 later, which leaves one free slot on
    // either side.
    return m_CellStartAngle + m_CellAngle * std::max(0, m_Page - m_InstantiateItems.Count()) / 2;
}

int ALoops3DAngleList::GetLeftUIOverNum() const {
    if (m_CurrentIndex < 1)
        return 0;
    // Near the end, the cells that the right side has no entries for stand on the left.
    const int left = std::min(m_CurrentIndex, m_overNum);
    // With 12 entries, a page of 5, 3 extra slots and the index at 6, only 1 entry is left on the
    // right. The 2 spare cells join the left, which makes 5, and the 11 cells show entries 1 to
    // 11.
    const int right = m_Datas.Count() - m_CurrentIndex - m_Page;
    return right < 0 || right >= m_overNum ? left : left + m_overNum - right;
}

float ALoops3DAngleList::SlotAngle(int slot) const {
    const int inPage = slot - GetLeftUIOverNum();
    // Cells beyond the page do not glide. Those farther out than `m_overNum` share the angle of
    // the outermost slot.
    if (inPage < 0)
        return ShowStartAngle() - m_overAngle * std::min(m_overNum, -inPage);
    if (inPage >= m_Page)
        return ShowStartAngle() + m_CellAngle * (m_Page - 1) + m_overAngle * std::min(m_overNum, inPage - m_Page + 1);
    // The glide is the part of the angle that the index has not taken up: at 50 with a step of 20
    // and the index at 2 it is 10, half a slot. The clamp keeps the page's cells within the arc.
    const float glide = m_nowAngle - m_CellAngle * m_CurrentIndex;
    return Clamp(ShowStartAngle() + m_CellAngle * inPage - glide, MinAngle(), MaxAngle());
}

Vector2 ALoops3DAngleList::PointAt(float angle) const {
    Vector2 point{m_xWidth * std::cos(angle * DegreesToRadians), m_yHeight * std::sin(angle * DegreesToRadians)};
    if (m_xOffset != 0 && m_CellAngle != 0) {
        const float start = ShowStartAngle();
        // A straight line through the ellipse's x at the start angle: one step of angle further
        // adds one `m_xOffset`.
        point.x = m_xWidth * std::cos(start * DegreesToRadians) + (angle - start) / m_CellAngle * m_xOffset;
        if (!m_xOffsets.IsEmpty()) {
            const int fromMiddle = ToInt((angle - MidAngle()) / m_CellAngle);
            // The list is indexed by the distance from the middle in slots, and its last value
            // serves all slots farther out.
            const float correction = m_xOffsets[std::min(std::abs(fromMiddle), m_xOffsets.Count() - 1)];
            point.x += fromMiddle < 0 ? correction : -correction;
        }
    }
    if (m_yOffset != 0)
        point.y = m_yHeight * std::sin(MidAngle() * DegreesToRadians) + m_yOffset * std::abs(angle - MidAngle());
    // The centre is added before scaling, so the two scales move it as well.
    return (point + m_centerPos) * Vector2(m_xRadianScale, m_yRadianScale);
}

void ALoops3DAngleList::PlaceCells() {
    const int lastOfPage = GetLeftUIOverNum() + m_Page - 1;
    for (int slot = 0; slot < m_InstantiateItems.Count(); ++slot)
        if (const Ref<Node>& cell = m_InstantiateItems[slot]) {
            const float angle = SlotAngle(slot);
            // Depth peaks at the page's last slot and falls by 1 for each slot away from it: if
            // that is slot 7, slots 6 and 8 both get 6.
            const int depth = lastOfPage - std::abs(lastOfPage - slot);
            cell->SetLocalPosition({PointAt(angle), m_offsetIndexZ * depth});
            cell->SetLocalAngles(m_rotationScale * (MidAngle() - angle));
        }
}

void ALoops3DAngleList::BindCells() {
    for (int slot = 0; slot < m_InstantiateItems.Count(); ++slot) {
        const int index = GetDataStartIndex() + slot;
        const bool hasEntry = index < m_Datas.Count();
        // A slot whose entry had no matching template stays null and is tried again at the next
        // binding.
        if (hasEntry && !m_InstantiateItems[slot])
            m_InstantiateItems[slot] = MakeCell(slot, index);
        if (const Ref<Node> cell = m_InstantiateItems[slot]) {
            // A cell without an entry is hidden rather than destroyed, ready for a later binding.
            cell->SetActive(hasEntry);
            if (const Ref<ILoopItem> item = cell->Get<ILoopItem>(); item && hasEntry)
                item->SetData(m_Datas[index], index);
        }
    }
}

Ref<Node> ALoops3DAngleList::MakeCell(int slot, int index) {
    const int kind = CellData::Find(m_Cells, m_Datas[index]);
    if (kind < 0)
        return nullptr;
    const Ref<Node> cell = m_Cells[kind].m_Cell->Clone(node());
    cell->SetName(Format("Item{0}", slot));
    // The callback runs before BindCells hands over the first data, so it can prepare the cell for
    // it.
    Invoke(CreateItemCallBack, cell);
    return cell;
}

} // namespace game
