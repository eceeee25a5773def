/*
 * Binds groups of monster waves to their columns and field numbers, drops the waves without
 * monsters and checks the ids in the rest. Init filters before it initialises the waves, so only
 * those that are kept parse their boss ids.
 */
#include "tables/rows/stages/npcgroup_ITEM.h"

#include "base/Class.h"
#include "tables/AssertContont.h"
#include "tables/CellLists.h"
#include "tables/binding/Columns.h"

namespace game {

constexpr int WaveCount = 3;
constexpr int SlotCount = 9;

void NpcIDData::Describe(Class<NpcIDData>& c) {
    c.Field<&NpcIDData::ids>(1);
    c.Field<&NpcIDData::startType>(2);
    c.Field<&NpcIDData::bossIDMsg>(3);
    c.Field<&NpcIDData::bossIDs>(4);
}

void NpcIDData::Init() {
    if (bossIDMsg.empty())
        return;
    for (const int id : CommonUtils::SplitArrayInt(bossIDMsg))
        bossIDs.Set(id, true);
}

void npcgroup_ITEM::Describe(Class<npcgroup_ITEM>& c) {
    c.Base<TableItem>();
    c.Subtype<TableItem>(103);
    c.Field<&npcgroup_ITEM::ID>(1);
    c.Field<&npcgroup_ITEM::looptype>(2);
    c.Field<&npcgroup_ITEM::loop>(3);
    c.Field<&npcgroup_ITEM::npcIds>(4);
}

void npcgroup_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(ID, "ID");
    c.FieldTitle(looptype, "looptype");
    c.FieldTitle(loop, "loop");
    // Three waves of nine slots give 27 NpcID columns. The wave number fills the first
    // placeholder, and the second is left for the slot.
    c.ClassTitles(npcIds, WaveCount, [&](NpcIDData& wave, int n) {
        c.FieldTitle(wave.startType, {"StartType{0}", n});
        c.FieldTitle(wave.bossIDMsg, {"BossIDs_{0}", n});
        c.ArrayTitles(wave.ids, {"NpcID{0}_{1}", n}, SlotCount);
    });
}

void npcgroup_ITEM::Init(TableInitType initType) {
    TableItem::Init(initType);
    // One id above 0 or one random marker is enough to keep a wave: {0, -1, 5} and {0, -2, 0}
    // stay, {0, -1, 0} goes.
    npcIds.RemoveAll([](const auto& wave) {
        return !wave->ids.Exists([](int slot) { return slot > 0 || NpcIDData::IsRandom(slot); });
    });
    for (const auto& wave : npcIds)
        wave->Init();
}

void npcgroup_ITEM::CheckImp(AssertContont& check) {
    if (check.initType() != TableInitType::Server)
        return;
    for (const auto& wave : npcIds)
        for (const int monster : wave->ids)
            if (monster > 0)
                check.CheckTable("monster", monster);
}

} // namespace game
