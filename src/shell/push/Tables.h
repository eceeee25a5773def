#pragma once

#include "tables/SingletonTable.h"

namespace game::push {

struct push_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    int type = 0;
    int parameter = 0; // up to the feature that schedules it; hours, for the offline reminders
    int time = 0;
};

struct push_Table : SingletonTable<push_Table, push_ITEM> {};

struct push_s_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    std::string name;
    std::string title;
    std::string des;
};

struct push_s_Table : SingletonTable<push_s_Table, push_s_ITEM> {};

} // namespace game::push
