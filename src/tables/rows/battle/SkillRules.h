#pragma once

#include "tables/Table.h"

namespace game {

/// Names a group of buffs.
struct BuffGroupItem : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    std::string msg;
};

/// Names a group of buffs that exclude each other.
struct BuffRejectGroupItem : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    std::string msg;
};

/// A condition that skills test.
struct ConditionItem : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;
    void Init(TableInitType initType) override;

    int id = 0;
    int cType = 0;
    int andOr = 0; // 1: among those that must all hold; otherwise among those of which one must
    int P1 = 0;
    int P2 = 0;
    int P3 = 0;
    int P4 = 0;
    int P5 = 0;
    int P6 = 0;

    List<int> ps; // the parameters above 0
};

} // namespace game
