#pragma once

// An ordinary monster's property is its own factor times the value of its level, times the factors of its play system
// and of its type.

#include "tables/SingletonTable.h"

namespace game::battle {

struct monster_attr_ITEM : TableItem {
    int t_id() const override { return level; }
    void CollectCustomFields(Columns& c) override;

    int level = 0;
    double atk = 0;
    double hp = 0;
    double def_p = 0;
    double def_m = 0;
    double critical = 0;
    double dodge = 0;
    int lvl_display = 0; // the level that the player is shown
    double res_fire = 0;
    double res_water = 0;
    double res_thunder = 0;
    double res_wind = 0;
    double res_dark = 0;
    double normal_power_ratio = 0;
};

/// The columns of both tables of factors.
struct MonsterFactors : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    double atk_pro = 0;
    double hp_pro = 0;
    double def_p_pro = 0;
    double def_m_pro = 0;
    double critical_pro = 0;
    double dodge_pro = 0;
    double res_fire_pro = 0;
    double res_water_pro = 0;
    double res_thunder_pro = 0;
    double res_wind_pro = 0;
    double res_dark_pro = 0;
};

struct monster_playsysr_ITEM : MonsterFactors {};
struct monster_type_ITEM : MonsterFactors {};

struct monster_attr_Table : SingletonTable<monster_attr_Table, monster_attr_ITEM> {};
struct monster_playsysr_Table : SingletonTable<monster_playsysr_Table, monster_playsysr_ITEM> {};
struct monster_type_Table : SingletonTable<monster_type_Table, monster_type_ITEM> {};

} // namespace game::battle
