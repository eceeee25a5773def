#pragma once

// The battle tips of the tutorial: one row per tip, shown as a bubble when its tutorial node has ended, and as a page
// of the rules window.

#include "tables/SingletonTable.h"

#include <string>

namespace game::battle {

struct GuideBattle_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;
    void Init(TableInitType initType) override;

    int id = 0; // also the id of its texts
    int sort = 0;
    int guideNode_id = 0; // below 1: none
    std::string mp4Name;
};

class GuideBattle_Table : public SingletonTable<GuideBattle_Table, GuideBattle_ITEM> {
public:
    /// By `sort`; equal ones keep the order of the file.
    List<Ref<GuideBattle_ITEM>> sortItems;
    /// In file order.
    Dict<int, List<Ref<GuideBattle_ITEM>>> guideNodeItems;

private:
    void InitImp(TableInitType initType) override;
};

struct GuideBattle_s_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    std::string title; // the bubble's
    std::string des;   // the rules page's
};

struct GuideBattle_s_Table : SingletonTable<GuideBattle_s_Table, GuideBattle_s_ITEM> {};

} // namespace game::battle
