/*
 * Binds the columns behind a monster's scaled properties: base values by level, and factors that
 * multiply them. Both factor tables inherit the one binding of MonsterFactors, so a column changed
 * there changes for both.
 */
#include "battle/rules/tables/MonsterScaling.h"

#include "tables/binding/Columns.h"

namespace game::battle {

void monster_attr_ITEM::CollectCustomFields(Columns& c) {
    // The level itself is the row's key, as t_id returns it; there is no separate id column.
    c.FieldTitle(level, "level");
    c.FieldTitle(atk, "atk");
    c.FieldTitle(hp, "hp");
    c.FieldTitle(def_p, "def_p");
    c.FieldTitle(def_m, "def_m");
    c.FieldTitle(critical, "critical");
    c.FieldTitle(dodge, "dodge");
    c.FieldTitle(lvl_display, "lvl_display");
    c.FieldTitle(res_fire, "res_fire");
    c.FieldTitle(res_water, "res_water");
    c.FieldTitle(res_thunder, "res_thunder");
    c.FieldTitle(res_wind, "res_wind");
    c.FieldTitle(res_dark, "res_dark");
    // Like lvl_display, this value has no matching "_pro" column among the factors.
    c.FieldTitle(normal_power_ratio, "normal_power_ratio");
}

void MonsterFactors::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(atk_pro, "atk_pro");
    c.FieldTitle(hp_pro, "hp_pro");
    c.FieldTitle(def_p_pro, "def_p_pro");
    c.FieldTitle(def_m_pro, "def_m_pro");
    c.FieldTitle(critical_pro, "critical_pro");
    c.FieldTitle(dodge_pro, "dodge_pro");
    c.FieldTitle(res_fire_pro, "res_fire_pro");
    c.FieldTitle(res_water_pro, "res_water_pro");
    c.FieldTitle(res_thunder_pro, "res_thunder_pro");
    c.FieldTitle(res_wind_pro, "res_wind_pro");
    c.FieldTitle(res_dark_pro, "res_dark_pro");
}

} // namespace game::battle
