/*
 * Binds the columns of the rift's tables to row fields and checks the map rows. Each
 * `CollectCustomFields` pairs a field with its column title, and `Map_ITEM::CheckImp` then tests
 * the bound values against the fracture table and their lower limits.
 */
#include "modes/rift/Tables.h"

#include "base/Format.h"
#include "tables/AssertContont.h"
#include "tables/binding/Columns.h"

namespace game::rift {
namespace {

constexpr const char* Prefix = "时空裂隙:";
constexpr int PvPPortalCount = 3;

// Builds both titles of a pair from its number: `n` of 2 reads `Number2` and `Portal2`.
void Portal(Columns& c, PortalInfo& info, int n) {
    c.FieldTitle(info.Number, {"Number{0}", n});
    c.FieldTitle(info.Portal, {"Portal{0}", n});
}

} // namespace

void Map_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(ID, "ID");
    // Titles need not match field names: this one is read from `Condition`, and `mapName` below
    // from `Chapter`. Renaming a field is free, but changing a title breaks the link to the
    // column.
    c.FieldTitle(menuCondition, "Condition");
    c.ClassTitles(PvPPortalInfos, PvPPortalCount, [&](PortalInfo& info, int n) { Portal(c, info, n); });
    // The sample rooms use the pair after the PvP ones, 3 + 1 = 4, so `Number4` and `Portal4`. The
    // check below writes `Portal4` out in its message, so a change of `PvPPortalCount` must be
    // carried over there.
    Portal(c, SamplePortalInfo, PvPPortalCount + 1);
    c.FieldTitle(normal_players, "normal_players");
    c.FieldTitle(min_players, "min_players");
    c.FieldTitle(Safety_time, "Safety_time");
    c.FieldTitle(Total_time, "Total_time");
    c.FieldTitle(BgImg, "BgImg");
    c.FieldTitle(sceneBg, "sceneBg");
}

void Map_ITEM::CheckImp(AssertContont& check) {
    const std::string prefix = AssertContont::TableError;
    // A room kind of 0 is an unused group of rooms, not a kind that the rooms' table lacks.
    for (int i = 0; i < PvPPortalInfos.Count(); ++i)
        if (PvPPortalInfos[i].Portal > 0)
            check.CheckTable("fracture", PvPPortalInfos[i].Portal,
                             Format("时空裂隙:{0}字段: Portal{1}数据:{2}在fracture_ITEM表不存在！", prefix, i + 1,
                                    PvPPortalInfos[i].Portal));
    if (SamplePortalInfo.Portal > 0)
        check.CheckTable(
            "fracture", SamplePortalInfo.Portal,
            Format("时空裂隙:{0}字段: Portal4数据:{1}在fracture_ITEM表不存在！", prefix, SamplePortalInfo.Portal));
    // The limits are inclusive: `normal_players` and `Total_time` pass from 1 up, `min_players`
    // and `Safety_time` from 0 up.
    check.True(normal_players >= 1, Format("{0}{1} normal_players 必须大于1", Prefix, prefix));
    check.True(min_players >= 0, Format("{0}{1} min_players 必须大于0", Prefix, prefix));
    check.True(Safety_time >= 0, Format("{0}{1} Safety_time 必须大于0", Prefix, prefix));
    check.True(Total_time >= 1, Format("{0}{1} Total_time 必须大于1", Prefix, prefix));
}

void Map_S_Item::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "ID");
    c.FieldTitle(mapName, "Chapter");
}

void income_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(ID, "ID");
    c.FieldTitle(RewardID, "rewardID");
    c.FieldTitle(Dropid1, "Dropid1");
    c.FieldTitle(Dropid2, "Dropid2");
}

void LieXiEffect_Item::CollectCustomFields(Columns& c) {
    c.FieldTitle(ID, "ID");
    c.FieldTitle(norskill, "norskill");
    c.FieldTitle(effects, "effects");
}

// As map IDs run from 1 without gaps, the count is also the highest ID.
int MapCount() {
    const Ref<Map_Table> maps = Map_Table::singleton();
    return maps ? maps->items().Count() : 0;
}

} // namespace game::rift
