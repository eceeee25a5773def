/*
 * Finds the template for an entry by comparing its `GetUIType` with each `m_UIType` in order, and
 * describes the two fields that define a template; the pool in `itemLoop` is left out of the
 * description.
 */
#include "ui/widgets/lists/CellData.h"

#include "engine/scene/Node.h"
#include "framework/log/MyLog.h"
#include "ui/widgets/lists/ILoopItem.h"

namespace game {

void CellData::Describe(Class<CellData>& c) {
    c.Field<&CellData::m_Cell>();
    c.Field<&CellData::m_UIType>();
}

int CellData::Find(const List<CellData>& templates, const Ref<ILoopData>& entry) {
    if (!entry)
        return -1;
    const int kind = entry->GetUIType();
    const int index = templates.FindIndex([&](const CellData& data) { return data.m_UIType == kind; });
    if (index < 0)
        MyLog::LogError("ALoopsList Data uiType {0} not register!!!", kind);
    return index;
}

} // namespace game
