/*
 * Binds the columns of the personality and device tables to row fields and builds the lookups that
 * rules and windows use. Once a table is loaded, InitImp clears and refills its index:
 * personalities by Sorting, prices by personality and then level. Device rows also split their
 * parameter text into numbers and check it.
 */
#include "heroes/personality/Tables.h"

#include "base/Format.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "framework/log/MyLog.h"
#include "tables/AssertContont.h"
#include "tables/binding/Columns.h"

namespace game::personality {

void personality_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(icon, "icon");
    c.FieldTitle(tv, "tv");
    c.FieldTitle(Specific, "Specific");
    c.FieldTitle(effect, "effect");
    c.FieldTitle(statics_id, "statics_id");
    c.FieldTitle(new_statics_id, "new_statics_id");
    c.FieldTitle(Sorting, "Sorting");
    c.FieldTitle(quality, "quality");
    // The number of "hole" columns decides how many levels a row has, and so its maxLevel(). The
    // three columns of a level share the number n.
    c.ClassTitles(levelInfos, c.CountColumns("hole"), [&](PersonalityLevelInfo& info, int n) {
        c.FieldTitle(info.heroCount, {"hole{0}", n});
        c.FieldTitle(info.attrID, {"Combatattr{0}", n});
        c.FieldTitle(info.attrVal, {"initvalue{0}", n});
    });
    c.FieldTitle(front_personality, "front_personality");
    c.FieldTitle(unlock_time, "unlock_time");
}

PersonalityLevelInfo personality_ITEM::GetPersonalityLevelInfo(int level) const {
    // Levels count from 1 and the list from 0: with five entries, level 5 reads index 4, while 0
    // and 6 fall through to the log line and the all -1 entry.
    if (level >= 1 && level <= maxLevel())
        return levelInfos[level - 1];
    MyLog::LogError("GetPersonalityLevelInfo the level invalidate, level:{0}", level);
    return {-1, -1, -1};
}

void personality_Table::InitImp(TableInitType initType) {
    sortedPersonality.clear();
    for (const Ref<personality_ITEM>& row : items())
        if (!sortedPersonality.emplace(row->Sorting, row).second)
            MyLog::LogError("personality Sorting repeats, id:{0}, Sorting:{1}", row->id, row->Sorting);
}

List<Ref<personality_ITEM>> personality_Table::GetSortedList() const {
    List<Ref<personality_ITEM>> rows;
    // The map iterates by ascending key, so no sort is needed here.
    for (const auto& [sorting, row] : sortedPersonality)
        rows.Add(row);
    return rows;
}

void personality_s_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(name, "name");
    c.FieldTitle(des, "des");
}

void Personalitylv_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(personality_id, "personality_id");
    c.FieldTitle(level, "level");
    c.FieldTitle(XPrice1, "XPrice1");
    c.FieldTitle(MPrice1, "MPrice1");
}

void Personalitylv_Table::InitImp(TableInitType initType) {
    dic.Clear();
    for (const Ref<Personalitylv_ITEM>& row : items())
        dic.GetOrAdd(row->personality_id).Set(row->level, row);
}

Ref<Personalitylv_ITEM> Personalitylv_Table::GetItemByIDAndLv(int id, int lv) const {
    // A personality without prices ends the lookup here, before the level is asked for.
    const Dict<int, Ref<Personalitylv_ITEM>>* levels = dic.Find(id);
    return levels ? levels->Get(lv) : nullptr;
}

void Device_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(icon, "icon");
    c.FieldTitle(tv, "tv");
    c.FieldTitle(Specific, "Specific");
    c.FieldTitle(type, "type");
    c.FieldTitle(parameter, "parameter");
    c.FieldTitle(unlock_lv, "unlock_lv");
    c.FieldTitle(sp_unlock_lv, "sp_unlock_lv");
}

void Device_ITEM::Init(TableInitType initType) {
    TableItem::Init(initType);
    realIDList.Clear();
    // An unreadable piece becomes 0 instead of being dropped, so positions still match the text:
    // "12#x#7" gives 12, 0, 7.
    for (const std::string& piece : Split(parameter, '#'))
        realIDList.Add(ParseIntOr(piece, 0));
}

void Device_ITEM::CheckImp(AssertContont& check) {
    int value = 0;
    // Splits as Init does, but reports an unreadable piece instead of reading it as 0.
    for (const std::string& piece : Split(parameter, '#'))
        check.True(TryParseInt(piece, value),
                   Format("type字段填入非法数值,id:{0}, type:{1}, 错误值:{2}", id, parameter, piece));
}

void Device_s_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(name, "name");
    c.FieldTitle(des, "des");
}

void Device_tab_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(icon, "icon");
    c.FieldTitle(path, "path");
    c.FieldTitle(front_id, "front_id");
    c.FieldTitle(back_id, "back_id");
    // Negative cells fail the condition and are left out of grid_ids.
    c.ArrayTitles(grid_ids, "device_{0}", c.CountColumns("device_")).SetAddCondition([](int v) { return v >= 0; });
    c.FieldTitle(unlock_lv, "unlock_lv");
}

void Device_tab_ITEM::CheckImp(AssertContont& check) {
    // Looks each id up in Device, so that table must be loaded before this check runs.
    for (int i = 0; i < grid_ids.Count(); ++i)
        check.True(Device_Table::Find(grid_ids[i]) != nullptr,
                   Format("Device_tab表第device_0{0}列所引用的GridID，在Device表中不存在", i + 1));
}

void Device_tab_s_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(type, "type");
}

} // namespace game::personality
