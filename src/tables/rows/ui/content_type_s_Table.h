#pragma once

#include "tables/SingletonTable.h"

namespace game {

/// The name and icon of a kind of thing to do at a place of the city walk.
struct content_type_s_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    std::string type_name;
    std::string pic;
};

struct content_type_s_Table : SingletonTable<content_type_s_Table, content_type_s_ITEM> {};

} // namespace game
