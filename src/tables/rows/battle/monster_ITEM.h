#pragma once

#include "base/NullableString.h"
#include "tables/Table.h"

namespace game {

/// A monster template.
struct monster_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;
    void CheckImp(AssertContont& check) override;
    static void Describe(Class<monster_ITEM>& c);

    bool IsBoss() const { return BossSign != 0; }

    int id = 0;
    int mType = 0; // 0 or less here and in the next two: the stage's
    int mSys = 0;
    int monster_lv = 0;
    int race = 0;
    int job = 0;
    int from = 0;
    int gender = 0;
    int model = 0;
    int bornbuf = 0;
    int ai_id = 0; // 0 or less: no script
    int droplv = 0;
    int dead_type = 0;
    int dead_sound = 0;
    int dieround = 0; // the hits it takes in the idle show fight

    // The battle rules scale the factors (..._pro) by level, play system and type.
    double atk_pro = 0;
    double def_p_pro = 0;
    double def_m_pro = 0;
    double hp_pro = 0;
    double mp = 0;
    double atk_add = 0;
    double hp_add = 0;
    double critical_pro = 0;
    double anti_critical = 0;
    double accuracy = 0;
    double dodge_pro = 0;
    double res_fire = 0;
    double res_water = 0;
    double res_thunder = 0;
    double res_wind = 0;
    double res_dark = 0;
    double res_fire_pro = 0;
    double res_water_pro = 0;
    double res_thunder_pro = 0;
    double res_wind_pro = 0;
    double res_dark_pro = 0;

    int norskill = 0;
    int speskill = 0;
    int ps1 = 0;
    int ps2 = 0;
    int askill = 0;
    int dskill = 0; // no column binds it
    float arate = 0;
    float drate = 0;
    int showType = 0;

    // How the random slots of a stage find it.
    NullableString scene;
    int species_type = 0;
    int ability_label = 0;

    int BossSign = 0;
    int isspecial = 0; // not 0: the fixed values below count instead of the factors
    double atk = 0;
    double hp = 0;
    double def_p = 0;
    double def_m = 0;
    double critical = 0;
    double dodge = 0;
    double special_power_ratio = 0;
    int country = 0;
    int showStatus = 0; // 1: shown darkened

    List<int> scenes; // derived by the table
};

template <>
inline constexpr bool IsProtoRow<monster_ITEM> = true;

/// The texts of the monster with the same id.
struct monster_s_item : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    std::string name;
    std::string strategy_des;
    std::string race;
    std::string country_name;
};

} // namespace game
