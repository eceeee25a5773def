#pragma once

// "Discount": a row per day of the discount, with the picture of that day's pack.

#include "tables/SingletonTable.h"

namespace game::seven_day_discount {

struct Discount_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0; // the day, from 1
    std::string BigImageUrl;
    int Days = 0;
};

struct Discount_Table : SingletonTable<Discount_Table, Discount_ITEM> {};

} // namespace game::seven_day_discount
