#pragma once

// The exploration's tables: the chapters with their currency, cost, drops and place on the map, their names, the
// storehouse's items by group and quality, and the storehouse's groups.

#include "base/List.h"
#include "tables/SingletonTable.h"
#include "tables/values/TuningValues.h"

#include <string>

namespace game::explore {

/// A chapter; the N-th row is chapter N on the screen.
struct explore_ITEM : TableItem {
    int t_id() const override { return ID; }
    void CollectCustomFields(Columns& c) override;
    void Init(TableInitType initType) override;

    int ID = 0;
    int systemOpenID = 0;
    int dropID = 0;
    std::string rewardShow;
    List<int> ShowRewards;
    int moneyType = 0;
    /// The cost shown on the row.
    int count = 0;
    std::string mapimg;
    /// The chapter's place on the map.
    std::string coordinate;
};

struct explore_s_ITEM : TableItem {
    int t_id() const override { return ID; }
    void CollectCustomFields(Columns& c) override;

    int ID = 0;
    std::string name;
};

struct storehouse_ITEM : TableItem {
    int t_id() const override { return ID; }
    void CollectCustomFields(Columns& c) override;

    int ID = 0;
    int group = 0;
    /// The screen's row, 1 to 4.
    int quality = 0;
    int rewardID = 0;
    int weight = 0;
};

struct storehousegroup_ITEM : TableItem {
    int t_id() const override { return ID; }
    void CollectCustomFields(Columns& c) override;

    int ID = 0;
    float probability = 0;
    /// Client text of the group's description.
    int name = 0;
};

struct explore_Table : SingletonTable<explore_Table, explore_ITEM> {
    /// Every row's currency once, in the order of first appearance; built once.
    List<int>& GetmoneyTypes();

    List<int> moneyTypes;
};
struct explore_s_Table : SingletonTable<explore_s_Table, explore_s_ITEM> {};
struct storehouse_Table : SingletonTable<storehouse_Table, storehouse_ITEM> {
    List<Ref<storehouse_ITEM>> GetItemsByGroup(int group, int quality);
};
struct storehousegroup_Table : SingletonTable<storehousegroup_Table, storehousegroup_ITEM> {};

struct Values : TuningValues<Values> {
    int refresh_id = Int(5607, 1);
};

} // namespace game::explore
