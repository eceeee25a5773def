#pragma once

// "ConsumptionRebate": the rebate steps by group, of which the client reads the groups. "ConsumptionRebate_s": the
// steps' titles.

#include "base/List.h"
#include "tables/SingletonTable.h"

namespace game::consume_rebate {

struct ConsumeRebat_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    int consume_stage = 0;
    int reward_id = 0;
    int group = 0;
};

struct ConsumeRebat_s_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    std::string title;
};

struct ConsumeRebat_table : SingletonTable<ConsumeRebat_table, ConsumeRebat_ITEM> {
    /// Each group once, in the order of the rows.
    List<int> GetGroups();
};
struct ConsumeRebat_s_table : SingletonTable<ConsumeRebat_s_table, ConsumeRebat_s_ITEM> {};

} // namespace game::consume_rebate
