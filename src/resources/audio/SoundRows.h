#pragma once

#include "tables/TableMgr.h"
#include "tables/rows/media/Sounds.h"

namespace game {

/// Null when there is no such row, or no sound table yet.
inline Ref<SoundItem> FindSound(int id) {
    const Ref<TableMgr> tables = TableMgr::singleton();
    return tables && tables->_Sound ? tables->_Sound->GetItemByID(id) : nullptr;
}

} // namespace game
