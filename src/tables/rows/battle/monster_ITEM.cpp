/*
 * Describes the monster row in two ways and checks what it refers to. Describe registers the
 * members under fixed numbers, while CollectCustomFields binds them to column titles. The two
 * lists are independent, so a new member has to be entered in each one that should know it.
 * CheckImp runs on loaded rows and looks up the ids of other tables. The second row type,
 * monster_s_item, only binds columns.
 */
#include "tables/rows/battle/monster_ITEM.h"

#include "base/Class.h"
#include "framework/log/MyLog.h"
#include "tables/AssertContont.h"
#include "tables/TableMgr.h"
#include "tables/binding/Columns.h"

namespace game {

// The numbers are written out and not counted, so a line can be moved without changing the number
// of its member. Each number is used once; 37 and 48 are left out.
void monster_ITEM::Describe(Class<monster_ITEM>& c) {
    c.Base<TableItem>();
    c.Subtype<TableItem>(102);
    c.Field<&monster_ITEM::id>(1);
    c.Field<&monster_ITEM::mType>(2);
    c.Field<&monster_ITEM::mSys>(3);
    c.Field<&monster_ITEM::monster_lv>(4);
    c.Field<&monster_ITEM::race>(5);
    c.Field<&monster_ITEM::job>(6);
    c.Field<&monster_ITEM::from>(7);
    c.Field<&monster_ITEM::gender>(8);
    c.Field<&monster_ITEM::model>(9);
    c.Field<&monster_ITEM::bornbuf>(10);
    c.Field<&monster_ITEM::ai_id>(11);
    c.Field<&monster_ITEM::droplv>(12);
    c.Field<&monster_ITEM::dead_type>(13);
    c.Field<&monster_ITEM::dead_sound>(14);
    c.Field<&monster_ITEM::dieround>(15);
    c.Field<&monster_ITEM::atk_pro>(16);
    c.Field<&monster_ITEM::def_p_pro>(17);
    c.Field<&monster_ITEM::def_m_pro>(18);
    c.Field<&monster_ITEM::hp_pro>(19);
    c.Field<&monster_ITEM::mp>(20);
    c.Field<&monster_ITEM::atk_add>(21);
    c.Field<&monster_ITEM::hp_add>(22);
    c.Field<&monster_ITEM::critical_pro>(23);
    c.Field<&monster_ITEM::anti_critical>(24);
    c.Field<&monster_ITEM::accuracy>(25);
    c.Field<&monster_ITEM::dodge_pro>(26);
    c.Field<&monster_ITEM::res_fire>(27);
    c.Field<&monster_ITEM::res_water>(28);
    c.Field<&monster_ITEM::res_thunder>(29);
    c.Field<&monster_ITEM::res_wind>(30);
    c.Field<&monster_ITEM::res_dark>(31);
    c.Field<&monster_ITEM::res_fire_pro>(32);
    c.Field<&monster_ITEM::res_water_pro>(33);
    c.Field<&monster_ITEM::res_thunder_pro>(34);
    c.Field<&monster_ITEM::res_wind_pro>(35);
    c.Field<&monster_ITEM::res_dark_pro>(36);
    c.Field<&monster_ITEM::norskill>(38);
    c.Field<&monster_ITEM::speskill>(39);
    c.Field<&monster_ITEM::ps1>(40);
    c.Field<&monster_ITEM::ps2>(41);
    c.Field<&monster_ITEM::askill>(42);
    c.Field<&monster_ITEM::dskill>(43);
    c.Field<&monster_ITEM::arate>(44);
    c.Field<&monster_ITEM::drate>(45);
    c.Field<&monster_ITEM::showType>(46);
    // Only the text is registered. The list scenes has neither a number nor a title, because
    // MonsterTable::InitImp fills it from this text.
    c.Field<&monster_ITEM::scene>(47);
    c.Field<&monster_ITEM::species_type>(49);
    c.Field<&monster_ITEM::ability_label>(50);
    c.Field<&monster_ITEM::BossSign>(51);
    c.Field<&monster_ITEM::isspecial>(52);
    c.Field<&monster_ITEM::atk>(53);
    c.Field<&monster_ITEM::hp>(54);
    c.Field<&monster_ITEM::def_p>(55);
    c.Field<&monster_ITEM::def_m>(56);
    c.Field<&monster_ITEM::critical>(57);
    c.Field<&monster_ITEM::dodge>(58);
    c.Field<&monster_ITEM::special_power_ratio>(59);
    c.Field<&monster_ITEM::country>(60);
    c.Field<&monster_ITEM::showStatus>(61);
}

// The titles are literal strings, so renaming a member does not touch the table, while renaming a
// column needs a change here.
void monster_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(mType, "mType");
    c.FieldTitle(mSys, "mSys");
    c.FieldTitle(monster_lv, "monster_lv");
    c.FieldTitle(race, "race");
    c.FieldTitle(job, "job");
    c.FieldTitle(from, "from");
    c.FieldTitle(gender, "gender");
    c.FieldTitle(model, "model");
    c.FieldTitle(bornbuf, "bornbuf");
    c.FieldTitle(ai_id, "ai_id");
    c.FieldTitle(droplv, "droplv");
    c.FieldTitle(dead_type, "dead_type");
    c.FieldTitle(dead_sound, "dead_sound");
    c.FieldTitle(dieround, "dieround");
    c.FieldTitle(atk_pro, "atk_pro");
    c.FieldTitle(def_p_pro, "def_p_pro");
    c.FieldTitle(def_m_pro, "def_m_pro");
    c.FieldTitle(hp_pro, "hp_pro");
    c.FieldTitle(mp, "mp");
    c.FieldTitle(atk_add, "atk_add");
    c.FieldTitle(hp_add, "hp_add");
    c.FieldTitle(critical_pro, "critical_pro");
    c.FieldTitle(anti_critical, "anti_critical");
    c.FieldTitle(accuracy, "accuracy");
    c.FieldTitle(dodge_pro, "dodge_pro");
    c.FieldTitle(res_fire, "res_fire");
    c.FieldTitle(res_water, "res_water");
    c.FieldTitle(res_thunder, "res_thunder");
    c.FieldTitle(res_wind, "res_wind");
    c.FieldTitle(res_dark, "res_dark");
    c.FieldTitle(res_fire_pro, "res_fire_pro");
    c.FieldTitle(res_water_pro, "res_water_pro");
    c.FieldTitle(res_thunder_pro, "res_thunder_pro");
    c.FieldTitle(res_wind_pro, "res_wind_pro");
    c.FieldTitle(res_dark_pro, "res_dark_pro");
    c.FieldTitle(norskill, "norskill");
    c.FieldTitle(speskill, "speskill");
    c.FieldTitle(ps1, "ps1");
    c.FieldTitle(ps2, "ps2");
    c.FieldTitle(askill, "askill");
    c.FieldTitle(arate, "arate");
    c.FieldTitle(drate, "drate");
    c.FieldTitle(showType, "showType");
    c.FieldTitle(scene, "scene");
    // Species and ability label, together with each scene, make up the key under which
    // MonsterTable files the row.
    c.FieldTitle(species_type, "species_type");
    c.FieldTitle(ability_label, "ability_label");
    // Here the title differs from the member name, as it does for country further down.
    c.FieldTitle(BossSign, "IsBoss");
    c.FieldTitle(isspecial, "isspecial");
    // These values have columns of their own beside those ending in _pro and _add; nothing in this
    // binding derives one from another.
    c.FieldTitle(atk, "atk");
    c.FieldTitle(hp, "hp");
    c.FieldTitle(def_p, "def_p");
    c.FieldTitle(def_m, "def_m");
    c.FieldTitle(critical, "critical");
    c.FieldTitle(dodge, "dodge");
    c.FieldTitle(special_power_ratio, "special_power_ratio");
    c.FieldTitle(country, "country_name");
    c.FieldTitle(showStatus, "showStatus");
}

void monster_ITEM::CheckImp(AssertContont& check) {
    // The references are checked only for a server load; for other kinds of load this returns
    // without looking at them.
    if (check.initType() != TableInitType::Server)
        return;
    // An id of 0 or less means that the monster has no script, so there is nothing to look up.
    if (ai_id > 0)
        check.CheckTable("MonsterAI", ai_id);
    // The six skill members are tested alike, and each unknown id gets its own log line, so one
    // row can produce several. Values of 0 or less count as unset.
    for (const int skill : {norskill, speskill, ps1, ps2, askill, dskill})
        if (skill > 0 && TableMgr::HaveSkill(skill) == false)
            MyLog::LogError("{0}页签monster id {1} 中的skill id {2} not found!", AssertContont::TableError, id, skill);
    // Unlike the script and the sound, the model has no test for being set: even a 0 is looked up.
    check.CheckTable("model", model);
    if (dead_sound > 0)
        check.CheckTable("Sound", dead_sound);
}

// In this row the member has the same name as its column country_name, whereas monster_ITEM keeps
// that column in country.
void monster_s_item::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(name, "name");
    c.FieldTitle(strategy_des, "strategy_des");
    c.FieldTitle(race, "race");
    c.FieldTitle(country_name, "country_name");
}

} // namespace game
