/*
 * Binds the columns of the dispatch sheets to row fields, then builds the lookups that some tables
 * need. On the server QuestTable groups quest ids by level and position, with high-grade kinds
 * kept apart; RequestTable groups its rows by difficulty and checks their values. The duration
 * factors are looked up by row id, and a missing row yields a neutral factor.
 */
#include "social/dispatch/Tables.h"

#include "base/Enum.h"
#include "framework/log/MyLog.h"
#include "records/appointment/Enums.h"
#include "tables/TableMgr.h"
#include "tables/binding/Columns.h"

namespace game::dispatch {

namespace Enum = appointment::AppointMissionEnum;

// Each title has to match the sheet's column, and it may differ from the field's name: _type is
// filled from the column "type".
void quest_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(ID, "ID");
    c.FieldTitle(level, "level");
    c.FieldTitle(position, "position");
    c.FieldTitle(_type, "type");
    c.FieldTitle(Icon, "Icon");
    c.FieldTitle(power, "power");
    c.FieldTitle(players, "players");
    c.FieldTitle(request, "request");
    c.FieldTitle(time, "time");
    c.FieldTitle(reward1, "reward1");
    c.FieldTitle(reward2, "reward2");
    c.FieldTitle(rarity, "rarity");
}

void quest_s_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(ID, "ID");
    c.FieldTitle(name, "name");
    c.FieldTitle(content, "content");
}

// The search resumes one character further on, just past the line break that was put in, so two
// written breaks in a row are both converted.
void quest_s_ITEM::Init(TableInitType initType) {
    TableItem::Init(initType);
    // The sheets write a line break as the two characters "\n".
    for (size_t at = content.find("\\n"); at != std::string::npos; at = content.find("\\n", at + 1))
        content.replace(at, 2, "\n");
}

void request_s_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(ID, "ID");
    c.FieldTitle(des, "des");
}

void questlv_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(power_normal, "power_normal");
    c.FieldTitle(normalCount, "normalCount");
    c.FieldTitle(specialCount, "specialCount");
    // The one column of this row whose title differs from its field.
    c.FieldTitle(moneyType, "money_type");
    c.FieldTitle(timelvfactor, "timelvfactor");
    c.FieldTitle(rank, "rank");
    c.FieldTitle(exp, "exp");
    c.FieldTitle(oldlvmax, "oldlvmax");
}

void timefactor_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(timeposfactor, "timeposfactor");
    c.FieldTitle(timecountfactor, "timecountfactor");
}

void questrank_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(level, "level");
    c.FieldTitle(rankname, "rankname");
    c.FieldTitle(exp, "exp");
}

void QuestTable::InitImp(TableInitType initType) {
    // Only the server draws missions by level; the client reads each one's kind from the record.
    if (initType != TableInitType::Server)
        return;
    const Ref<QuestlvTable> levels = QuestlvTable::singleton();
    if (!levels)
        return;
    // Every quest is entered under every level, without regard to the quest's own level column: 3
    // levels and 40 quests make 120 entries.
    for (const Ref<questlv_ITEM>& level : levels->items())
        for (const Ref<quest_ITEM>& quest : items())
            AddQuestLv(level->id, quest);
}

// A quest of rarity 1 at position 2, added for level 3, goes to hightQuestLvDatas under level 3,
// in the id list of position 2. With rarity 0 it would go to questLvDatas. The level's entry and
// the position's list are created on first use.
void QuestTable::AddQuestLv(int questlv, const Ref<quest_ITEM>& item) {
    Dict<int, Ref<QuestLvData>>& byLevel = item->rarity != 0 ? hightQuestLvDatas : questLvDatas;
    Ref<QuestLvData> data = byLevel.Get(questlv);
    if (!data) {
        data = byLevel.Add(questlv, New<QuestLvData>());
        data->questLvID = questlv;
    }
    data->questIDs.GetOrAdd(item->position).Add(item->ID);
}

template <class T>
bool RequestTable::checkEnumContans(int item) {
    // The cast accepts any number, even one that names no member, so IsDefined makes the decision.
    return IsDefined(static_cast<T>(item));
}

void RequestTable::InitImp(TableInitType initType) {
    // Emptied first, so that initializing again does not list each row twice.
    dic.Clear();
    for (const Ref<request_ITEM>& row : items())
        dic.GetOrAdd(row->difficulty).Add(row);
}

// Broken rows are logged and stay in the table. In all four columns -1 means no demand and passes.
// Without a table manager the hero check is skipped, and the remaining rules still apply.
void RequestTable::CheckImp(AssertContont& check) {
    const Ref<TableMgr> tables = TableMgr::singleton();
    for (const Ref<request_ITEM>& item : items()) {
        // A row's first broken rule is the one reported.
        if (item->hero_id != -1 && tables && !tables->HasTableItem("hero", item->hero_id))
            MyLog::LogError("RequestTable not fount hero_id={0}", item->hero_id);
        else if (item->sex != -1 && !checkEnumContans<Enum::Sex>(item->sex))
            MyLog::LogError("RequestTable item.sex={0} is not right!!!", item->sex);
        else if (item->power != -1 && !checkEnumContans<Enum::Power>(item->power))
            MyLog::LogError("RequestTable item.power={0} is not right!!!", item->power);
        else if (item->from != -1 && !checkEnumContans<Enum::From>(item->from))
            MyLog::LogError("RequestTable item.from={0} is not right!!!", item->from);
    }
}

// Position and hero count share one table, with the row id standing for either. A mission at
// position 3 for 2 heroes takes timeposfactor from row 3 and timecountfactor from row 2.
float timefactorTable::GetTimeFactorByPos(int pos) {
    if (const Ref<timefactor_ITEM> row = Find(pos))
        return row->timeposfactor;
    MyLog::LogError("timefactorTable GetTimeFactorByPos timefactor_ITEM==null pos:{0}", pos);
    return 1;
}

float timefactorTable::GetTimeFactorByCount(int count) {
    if (const Ref<timefactor_ITEM> row = Find(count))
        return row->timecountfactor;
    MyLog::LogError("timefactorTable GetTimeFactorByCount timefactor_ITEM==null pos:{0}", count);
    // A factor of 1 leaves the product unchanged, so a missing row drops just this adjustment and
    // not the whole duration.
    return 1;
}

} // namespace game::dispatch
