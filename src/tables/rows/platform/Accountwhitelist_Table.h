#pragma once

#include "base/Set.h"
#include "tables/Table.h"

namespace game {

struct Accountwhitelist_TableItem : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    std::string account;
};

/// The client does not load this table.
class Accountwhitelist_Table : public Table<Accountwhitelist_TableItem> {
public:
    Set<std::string> accDic;

private:
    void InitImp(TableInitType initType) override;
};

} // namespace game
