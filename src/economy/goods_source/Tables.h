#pragma once

#include "tables/SingletonTable.h"

namespace game::goods_source {

/// The systems that may be offered as the source of an item.
struct Access_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;
    void Init(TableInitType initType) override;

    int id = 0;
    List<int> systems; // values of SourceType
};

struct Access_Table : SingletonTable<Access_Table, Access_ITEM> {};

} // namespace game::goods_source
