#pragma once

#include "base/DateTime.h"
#include "tables/Table.h"

namespace game {

/// A server zone.
struct Platform_Zone_Item : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;
    void Init(TableInitType initType) override;
    void CheckImp(AssertContont& check) override;

    int id = 0;
    std::string language;
    std::string systemOpenTime;

    DateTime SystemOpenTime; // the earliest date when the text is none
};

struct Platform_Zone_Table : Table<Platform_Zone_Item> {};

} // namespace game
