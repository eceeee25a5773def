#pragma once

// "fund": the ladder, a reward for each level reached once the package is bought. "fund_s": the steps' titles.

#include "tables/SingletonTable.h"

namespace game::growth_fund {

struct fund_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    int reward = 0;
    int grade = 0; // the player level that the step needs
};

struct fund_s_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    std::string name;
};

struct fund_Table : SingletonTable<fund_Table, fund_ITEM> {};
struct fund_s_Table : SingletonTable<fund_s_Table, fund_s_ITEM> {};

} // namespace game::growth_fund
