/*
 * Loads hero templates, derives their skill list and awakening costs, and answers questions about
 * matching and star levels. CollectCustomFields binds the columns; Init then builds skillIDs and
 * heroAwakeItems from the bound values, so it relies on them being filled. CheckImp validates the
 * result against the skill, piece and keepsake data. The query methods at the end change nothing
 * and read what the first two steps left.
 */
#include "tables/rows/heroes/hero_ITEM.h"

#include "base/Format.h"
#include "framework/log/MyLog.h"
#include "tables/AssertContont.h"
#include "tables/TableMgr.h"
#include "tables/binding/Columns.h"

namespace game {

namespace {

// The placeholder takes the slot number, giving one column for each holy-mark slot.
constexpr const char* NotchTypeName = "notch{0}_type";

// The values count on from 1 to 4 and are what callers pass to IsMatch as typeID, so their order
// must stay.
enum MatchType { MatchJob = 1, MatchCountry, MatchOrigin, MatchSpecies };

} // namespace

void hero_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(rarity, "rarity");
    c.FieldTitle(rarity_max, "rarity_max");
    c.FieldTitle(from, "from");
    c.FieldTitle(job, "job");
    c.FieldTitle(ap_type, "ap_type");
    c.FieldTitle(gender, "gender");
    c.FieldTitle(country, "country");
    c.FieldTitle(species, "species");
    c.FieldTitle(race, "race");
    c.FieldTitle(id_dex, "id_dex");
    c.FieldTitle(ap_rate, "ap_rate");
    c.FieldTitle(hp_rate, "hp_rate");
    c.FieldTitle(critical_rate, "critical_rate");
    c.FieldTitle(def_p_rate, "def_p_rate");
    c.FieldTitle(def_m_rate, "def_m_rate");
    c.FieldTitle(ap_a_rate, "ap_a_rate");
    c.FieldTitle(hp_a_rate, "hp_a_rate");
    c.FieldTitle(model, "model");
    c.FieldTitle(iconset, "iconset");
    c.FieldTitle(iconimg, "iconimg");
    c.FieldTitle(frameset, "frameset");
    c.FieldTitle(frameimg, "frameimg");
    c.FieldTitle(iconset_fight, "iconset_fight");
    c.FieldTitle(iconimg_fight, "iconimg_fight");
    // The star fields read the qlty columns; the quality that IsMaxQuality compares comes from the
    // rarity columns instead.
    c.FieldTitle(star, "qlty");
    c.FieldTitle(max_star, "max_qlty");
    c.FieldTitle(max_lv, "max_lv");
    c.FieldTitle(norskill, "norskill");
    c.FieldTitle(speskill, "speskill");
    c.FieldTitle(initial_heartbeat, "initial_heartbeat");
    c.FieldTitle(ps1, "ps1");
    c.FieldTitle(ps2, "ps2");
    // Reads the passives as pairs, matching a skill with its star level by the same number n. The
    // ps columns are also bound to the plain fields ps1 and ps2 above.
    c.ClassTitles(unLockSkillItems, 2, [&](UnLockSkillItem& skill, int n) {
        c.FieldTitle(skill.skillID, {"ps{0}", n});
        c.FieldTitle(skill.starLevel, {"ps{0}_starlv", n});
    });
    c.FieldTitle(askill, "askill");
    c.FieldTitle(comboskill, "comboskill");
    c.FieldTitle(arate, "arate");
    c.FieldTitle(drate, "drate");
    c.FieldTitle(hp, "hp");
    c.FieldTitle(ap, "ap");
    c.FieldTitle(def_p, "def_p");
    c.FieldTitle(def_m, "def_m");
    c.FieldTitle(ap_a, "ap_a");
    c.FieldTitle(hp_a, "hp_a");
    c.FieldTitle(critical, "critical");
    c.FieldTitle(dodge, "dodge");
    c.FieldTitle(res_fire, "res_fire");
    c.FieldTitle(res_ice, "res_ice");
    c.FieldTitle(res_thunder, "res_thunder");
    c.FieldTitle(res_erath, "res_erath");
    c.FieldTitle(res_water, "res_water");
    c.FieldTitle(res_dark, "res_dark");
    c.FieldTitle(res_wind, "res_wind");
    c.FieldTitle(sp, "sp");
    c.FieldTitle(born_sp, "born_sp");
    c.FieldTitle(Combat_power, "Combat_power");
    c.FieldTitle(dead_sound, "dead_sound");
    c.FieldTitle(behit_sound1, "behit_sound1");
    c.FieldTitle(behit_sound2, "behit_sound2");
    c.FieldTitle(behit_sound3, "behit_sound3");
    c.FieldTitle(FragmentID, "FragmentID");
    c.FieldTitle(Synthesis, "Synthesis");
    c.FieldTitle(decompose, "decompose");
    c.FieldTitle(R_SR_item, "R_SR_item");
    c.FieldTitle(R_SR_gold_num, "R_SR_gold_num");
    c.FieldTitle(Number1, "Number1");
    c.FieldTitle(SR_SSR_item1, "SR_SSR_item1");
    c.FieldTitle(Number2, "Number2");
    c.FieldTitle(SR_SSR_item2, "SR_SSR_item2");
    c.FieldTitle(SR_SSR_gold_num, "SR_SSR_gold_num");
    c.FieldTitle(Number3, "Number3");
    c.FieldTitle(factor_mod_id, "factor_mod_id");
    c.FieldTitle(speak_ID, "speak_ID");
    c.FieldTitle(holycore, "holycore");
    c.FieldTitle(hero_keepsake_id, "hero_keepsake_id");
    c.FieldTitle(dialogue_id, "dialogue_id");
    c.FieldTitle(damage_score, "damage_score");
    c.FieldTitle(survival_score, "survival_score");
    c.FieldTitle(restore_score, "restore_score");
    c.FieldTitle(hp_a_score, "hp_a_score");
    c.FieldTitle(ap_a_score, "ap_a_score");
    c.FieldTitle(weapons_id, "weapons_id");
    c.FieldTitle(position, "position");
    c.FieldTitle(base_pic, "base_pic");
    c.FieldTitle(in_arena, "in_arena");
    c.FieldTitle(identity_type, "identity_type");
    c.FieldTitle(norskillMainEffect, "norskillMainEffect");
    c.FieldTitle(speskillMainEffect, "speskillMainEffect");
    c.ArrayTitles(notch_type, NotchTypeName, hero_ITEM::NotchCount);
}

void hero_ITEM::Init(TableInitType initType) {
    TableItem::Init(initType);

    // The list runs normal skill, special skill, passives, then askill and dskill. With norskill
    // 101, speskill 102, passives 103 and 0, and the last two 0, it ends up as 101, 102, 103.
    skillIDs = {norskill, speskill};
    for (const auto& skill : unLockSkillItems)
        skillIDs.Add(skill->skillID);
    skillIDs.AddRange({askill, dskill});
    // An id of 0 or less means that the slot has no skill, so neither the loading below nor
    // CheckImp should see it.
    skillIDs.RemoveAll([](int skill) { return skill <= 0; });

    // Index 0 is the first step, with one item, and index 1 the second, with two.
    // GetHeroAwakeGoldNum uses the same numbering, so the order of these two lines matters.
    heroAwakeItems.Add(New<HeroAwakeItems>())->list = {{R_SR_item, Number1}};
    heroAwakeItems.Add(New<HeroAwakeItems>())->list = {{SR_SSR_item1, Number2}, {SR_SSR_item2, Number3}};

    // Asking for a skill loads it ahead of its first battle.
    for (const int skill : skillIDs)
        TableMgr::HaveSkill(skill);
}

void hero_ITEM::CheckImp(AssertContont& check) {
    const char* const prefix = AssertContont::TableError;
    if (check.initType() == TableInitType::Server) {
        for (const int skill : skillIDs) {
            // The answer has three states. False is logged as a missing skill, true leads on to
            // the icon check, and an empty optional passes without a report, since it equals
            // neither.
            const std::optional<bool> exists = TableMgr::HaveSkill(skill);
            if (exists == false)
                MyLog::LogError("{0}页签Hero id {1} 中的skill id {2} not found!", prefix, id, skill);
            else if (exists == true && skill != norskill)
                check.CheckTexture(Format("UI/Dynamic/SkillIcon/{0}", skill), "技能图标资源不存在");
        }
    }
    // Pieces are looked up under the hero's own id, and heroes that players cannot own need none.
    if (IsCollectible())
        check.CheckTable("piece", id, Format("英雄:{0} : 没有对应英雄碎片", prefix));
    // Applies to all heroes, including those that are not collectible.
    check.CheckTable(
        "hero_keepsake", hero_keepsake_id,
        Format("城市漫步:{0}字段:hero:{1},对应的城市漫步hero_keepsake id:{2} 不存在！", prefix, id, hero_keepsake_id));
}

// An unknown typeID matches nothing, whatever the list holds.
bool hero_ITEM::IsMatch(int typeID, const List<int>& realIDList) const {
    switch (typeID) {
    case MatchJob:
        return realIDList.Contains(job);
    case MatchCountry:
        return realIDList.Contains(country);
    case MatchOrigin:
        return realIDList.Contains(from);
    case MatchSpecies:
        return realIDList.Contains(species);
    default:
        return false;
    }
}

Ref<HeroAwakeItems> hero_ITEM::GetHeroAwakeItems(int index) const {
    return heroAwakeItems.HasIndex(index) ? heroAwakeItems[index] : nullptr;
}

// Any index other than 0 and 1 costs no gold.
int hero_ITEM::GetHeroAwakeGoldNum(int index) const {
    return index == 0 ? R_SR_gold_num : index == 1 ? SR_SSR_gold_num : 0;
}

// Needs an exact match. With passives at star levels 3 and 5, level 3 finds the first and level 4
// finds neither.
Ref<UnLockSkillItem> hero_ITEM::GetUnlockSkillItemByStarLevel(int starLevel) const {
    return unLockSkillItems.Find([&](const auto& skill) { return skill->starLevel == starLevel; });
}

// Takes the first passive above the level in column order, not the lowest one, so it gives the
// next to come as long as the columns are in ascending star order. With 3 and 5, level 3 gives the
// one at 5.
Ref<UnLockSkillItem> hero_ITEM::GetWillUnlockSkillItemByStarLevel(int starLevel) const {
    return unLockSkillItems.Find([&](const auto& skill) { return skill->starLevel > starLevel; });
}

// The comparison includes the level itself: with passives at 3 and 5, level 4 returns the first
// and level 5 returns both.
List<Ref<UnLockSkillItem>> hero_ITEM::GetReadyUnlockSkillItemsByStarLevel(int starLevel) const {
    return unLockSkillItems.FindAll([&](const auto& skill) { return skill->starLevel <= starLevel; });
}

} // namespace game
