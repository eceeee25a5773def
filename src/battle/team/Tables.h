#pragma once

#include "base/Dict.h"
#include "tables/SingletonTable.h"

#include <string>
#include <utility>

namespace game::team {

/// From which player level a number of heroes may fight.
struct TeamLock_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    int number = 0;
    int level = 0;
};

struct TeamLock_Table : SingletonTable<TeamLock_Table, TeamLock_ITEM> {
    /// The heroes allowed from the largest level not above the player's, walking the levels in file order.
    int GetMaxBattleHeroCountByPlayerLevel(int playerLevel);

    /// Level to heroes allowed, the levels in the order first met.
    List<std::pair<int, int>> LevelUnLockHeroCountDic;

    void InitImp(TableInitType initType) override;
};

/// A fetter skill, which a front hero and a back hero of one row form.
struct Fetters_ITEM : TableItem {
    int t_id() const override { return skill; }
    void CollectCustomFields(Columns& c) override;

    int skill = 0;
    std::string icon;
    std::string effects;
};

struct Fetters_Table : SingletonTable<Fetters_Table, Fetters_ITEM> {
    /// In file order.
    List<int> skillIDs;

    void InitImp(TableInitType initType) override;
};

struct Fetters_s_ITEM : TableItem {
    int t_id() const override { return skill; }
    void CollectCustomFields(Columns& c) override;

    int skill = 0;
    std::string name;
    std::string msg;
};

struct Fetters_s_Table : SingletonTable<Fetters_s_Table, Fetters_s_ITEM> {};

/// A recommended team.
struct troops_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    int hero1 = 0;
    int hero2 = 0;
    int hero3 = 0;
};

struct troops_Table : SingletonTable<troops_Table, troops_ITEM> {};

struct troops_s_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    /// The columns "label1", "label2" and on, in order.
    List<std::string> labels;
    std::string explain;
};

struct troops_s_Table : SingletonTable<troops_s_Table, troops_s_ITEM> {};

} // namespace game::team
