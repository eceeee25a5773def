/*
 * Ties the fields of the hero tables to their column titles and finds rows by more than their id.
 * The lookups scan the rows in table order and return the first match, or null, or -1 for a level
 * limit. Those for quality and star growth first clamp the wanted step to the range in the hero's
 * template, so out-of-range input still finds the nearest step. Callers have to handle a missing
 * row.
 */
#include "heroes/hero/api/HeroTables.h"

#include "base/Numeric.h"
#include "framework/log/MyLog.h"
#include "tables/binding/Columns.h"
#include "tables/rows/heroes/HeroTable.h"

namespace game::hero {

using battle::ProType;

// The strings are titles in the table data, so renaming a field must leave its string as it is.
void hero_lv_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(level, "level");
    c.FieldTitle(needexp, "needexp");
    c.FieldTitle(star_max, "star_max");
    c.FieldTitle(rarity_max, "rarity_max");
    c.FieldTitle(usebooknum1, "usebooknum1");
    c.FieldTitle(usebooknum2, "usebooknum2");
    c.FieldTitle(usebooknum3, "usebooknum3");
    c.FieldTitle(usebooknum4, "usebooknum4");
    c.FieldTitle(oldneedexp, "oldneedexp");
}

// The columns are numbered one below the quality: quality 2 reads usebooknum1 and quality 5 reads
// usebooknum4. Other qualities get 1, so that a step still uses a card.
int hero_lv_ITEM::GetUseBookNumByQuality(int quality) const {
    switch (quality) {
    case 2:
        return usebooknum1;
    case 3:
        return usebooknum2;
    case 4:
        return usebooknum3;
    case 5:
        return usebooknum4;
    default:
        return 1;
    }
}

// The id is the star. The row holds the fragments needed to reach that star in `consume_1` and the
// level cap at it in `level_limit`.
void rising_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(colour, "colour");
    c.FieldTitle(consume_1, "consume_1");
    c.FieldTitle(consume_gold, "consume_gold");
    c.FieldTitle(level_limit, "level_limit");
}

void rising_s_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(name, "name");
}

// A row is identified by the pair of starting and current quality, so the same current quality can
// have different values for heroes that start differently.
void rarity_a_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(start_rarity, "start_rarity");
    c.FieldTitle(current_rarity, "current_rarity");
    c.FieldTitle(ap, "ap");
    c.FieldTitle(hp, "hp");
    c.FieldTitle(ap_a, "ap_a");
    c.FieldTitle(hp_a, "hp_a");
    c.FieldTitle(total, "total");
    c.FieldTitle(lvlimit, "lvlimit");
}

// The hero is looked up just to reject unknown ids; the values come from the row itself. Types
// other than these four give 0.
double rarity_a_ITEM::GetHeroGrowValueByType(int heroID, ProType proType) const {
    if (!HeroTable::Find(heroID)) {
        MyLog::LogError("GetHeroGrowValueByType heroItem is null heroID:{0}", heroID);
        return 0;
    }
    switch (proType) {
    case ProType::All_Base_Attack:
        return ap;
    case ProType::All_Base_Hp:
        return hp;
    case ProType::All_Base_Attack_Assist:
        return ap_a;
    case ProType::All_Base_HP_Assist:
        return hp_a;
    default:
        return 0;
    }
}

// Rows are found by `star_lv` together with `rarity`.
void star_a_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(star_lv, "star_lv");
    c.FieldTitle(rarity, "rarity");
    c.FieldTitle(ap, "ap");
    c.FieldTitle(hp, "hp");
    c.FieldTitle(ap_a, "ap_a");
    c.FieldTitle(hp_a, "hp_a");
}

// The gain per level for one property: the row's growth times the hero's own rate. Types without
// growth give 0.
double star_a_ITEM::GetHeroGrowValueByType(int heroID, ProType proType) const {
    const Ref<hero_ITEM> hero = HeroTable::Find(heroID);
    if (!hero) {
        MyLog::LogError("GetHeroGrowValueByType heroItem is null heroID:{0}", heroID);
        return 0;
    }
    float product = 0;
    switch (proType) {
    case ProType::Attack:
        product = ap * hero->ap_rate;
        break;
    case ProType::HP_Max:
        product = hp * hero->hp_rate;
        break;
    case ProType::Attack_Assist:
        product = ap_a * hero->ap_a_rate;
        break;
    case ProType::HP_Assist:
        product = hp_a * hero->hp_a_rate;
        break;
    default:
        return 0;
    }
    // The product is rounded to one decimal, so multiplying it by levels can differ from
    // ComputeProsTemplate, which does not round. A growth of 1.5 at a rate of 1.23 is 1.845 and
    // gives 1.8 here; over ten levels that is 18 against 18.45.
    return RoundAwayFromZero(double{product}, 1);
}

// `type` is matched against the colour of a star, so stars of one colour share a row.
void skill_score_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(hero_id, "hero_id");
    c.FieldTitle(type, "type");
    c.FieldTitle(damage_score, "damage_score");
    c.FieldTitle(restore_score, "restore_score");
    c.FieldTitle(survival_score, "survival_score");
    c.FieldTitle(ap_a_score, "ap_a_score");
    c.FieldTitle(hp_a_score, "hp_a_score");
}

void attribute_tendency_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(level, "level");
    c.FieldTitle(ap, "ap");
    c.FieldTitle(hp, "hp");
    c.FieldTitle(ap_a, "ap_a");
    c.FieldTitle(hp_a, "hp_a");
    c.FieldTitle(def, "def");
    c.FieldTitle(critical, "critical");
    c.FieldTitle(dodge, "dodge");
}

void oldRarity_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(Hero, "Hero");
    c.FieldTitle(rarity, "rarity");
}

// `Type` holds the number of a HeroGrowUpMenuType value.
void hero_displayItem_growUp::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(Type, "Type");
    c.FieldTitle(TabImage, "TabImage");
    c.FieldTitle(TabText, "TabText");
}

// The hero's starting quality selects the group of rows, and the wanted quality selects the row
// within it.
Ref<rarity_a_ITEM> rarity_a_Table::GetItemByRarity(int quality, int cardID) {
    const Ref<hero_ITEM> hero = HeroTable::Find(cardID);
    if (!hero) {
        MyLog::LogError("GetItemByRarity hero_item is null cardID:{0}", cardID);
        return nullptr;
    }
    // For a hero that runs from quality 3 to 5, a request for 1 looks up 3 and a request for 6
    // looks up 5.
    const int target = std::max(hero->rarity, std::min(hero->rarity_max, quality));
    for (const Ref<rarity_a_ITEM>& row : items())
        if (row->start_rarity == hero->rarity && row->current_rarity == target)
            return row;
    MyLog::Log(Format("GetItemByRarity rarity_a_ITEM is null rarity:{0}", target));
    return nullptr;
}

// Reads the row where starting and current quality are equal, so the limit depends on the quality
// alone and not on where a hero began. The -1 for a missing row counts as no limit in
// GetCardMaxLv.
int rarity_a_Table::GetCardMaxLevelByQuality(int quality) {
    for (const Ref<rarity_a_ITEM>& row : items())
        if (row->start_rarity == quality && row->current_rarity == quality)
            return row->lvlimit;
    MyLog::LogError("GetCardMaxLevelByQuality rarity_a_ITEM is null quality:{0}", quality);
    return -1;
}

// The star is clamped to the hero's range, but `rarity` is matched as given and must be one that
// the table has.
Ref<star_a_ITEM> star_a_Table::GetItemByStar(int starLevel, int rarity, int cardID) {
    const Ref<hero_ITEM> hero = HeroTable::Find(cardID);
    if (!hero) {
        MyLog::LogError("GetItemByStar  hero_item is null cardID:{0}", cardID);
        return nullptr;
    }
    const int target = std::max(hero->star, std::min(hero->max_star, starLevel));
    for (const Ref<star_a_ITEM>& row : items())
        if (row->star_lv == target && row->rarity == rarity)
            return row;
    MyLog::Log(Format("GetItemByStar star_a_ITEM is null starLevel:{0}", target));
    return nullptr;
}

// Goes from star to colour and then to the row for hero and colour. A star without a row counts as
// colour 1. A type of 0 in the log can point to an unknown hero, since the colour is then not
// looked up.
Ref<skill_score_ITEM> skill_score_Table::GetItemByStar(int star, int cardID) {
    int colour = 0;
    if (HeroTable::Find(cardID)) {
        const Ref<Tables> tables = Tables::singleton();
        const Ref<rising_ITEM> rising = tables ? tables->risingTable->GetItemByID(star) : nullptr;
        colour = rising ? rising->colour : 1;
        for (const Ref<skill_score_ITEM>& row : items())
            if (row->hero_id == cardID && row->type == colour)
                return row;
    }
    MyLog::LogError("GetItemByStar skill_score_ITEM is null cardID:{0} star:{1} type:{2}", cardID, star, colour);
    return nullptr;
}

// A type without a row gives null and no log entry.
Ref<hero_displayItem_growUp> hero_displayItem_table::GetItemByType(HeroGrowUpMenuType type) {
    for (const Ref<hero_displayItem_growUp>& row : items())
        if (row->Type == ToNumber(type))
            return row;
    return nullptr;
}

} // namespace game::hero
