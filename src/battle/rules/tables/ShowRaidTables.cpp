/*
 * Binds the rows of the ready-made battles: the stage with its slots, the hero properties, and the
 * lists of passive ids. A slot refers to rows of the other two tables by id, and nothing is
 * resolved here.
 */
#include "battle/rules/tables/ShowRaidTables.h"

#include "tables/binding/Columns.h"

namespace game::battle {

void ShowRaid_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(stageID, "stageID");
    // Each slot takes three columns that share its number: pos3, pro3 and ps3 fill entry 2.
    c.ClassTitles(showRaidPosDatas, SlotCount, [&](ShowRaidPosData& slot, int n) {
        c.FieldTitle(slot.pos, {"pos{0}", n});
        c.FieldTitle(slot.pro, {"pro{0}", n});
        c.FieldTitle(slot.ps, {"ps{0}", n});
    });
}

void ShowRaidPro_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(atk, "atk");
    c.FieldTitle(hp, "hp");
    c.FieldTitle(def_p, "def_p");
    c.FieldTitle(def_m, "def_m");
    c.FieldTitle(critical, "critical");
    c.FieldTitle(dodge, "dodge");
    c.FieldTitle(mp, "mp");
    c.FieldTitle(mpMax, "mpMax");
    c.FieldTitle(lv, "lv");
    c.FieldTitle(rarity, "rarity");
}

void ShowRaidPs_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.ArrayTitles(psIDs, {"pSkill{0}"}, 10);
}

} // namespace game::battle
