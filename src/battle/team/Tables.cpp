/*
 * Binds the team tables' columns to fields and builds two lookups when a table loads: heroes
 * allowed by player level, and the fetter skill ids. InitImp must have run before either lookup is
 * read.
 */
#include "battle/team/Tables.h"

#include "framework/log/MyLog.h"
#include "tables/binding/Columns.h"

namespace game::team {

void TeamLock_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(number, "number");
    c.FieldTitle(level, "level");
}

// Merges rows of equal level and keeps the largest number: rows (5, 2) and (5, 3) become the one
// entry (5, 3).
void TeamLock_Table::InitImp(TableInitType initType) {
    LevelUnLockHeroCountDic.Clear();
    for (const Ref<TeamLock_ITEM>& row : items()) {
        bool found = false;
        for (auto& [level, number] : LevelUnLockHeroCountDic)
            if (level == row->level) {
                number = std::max(number, row->number);
                found = true;
            }
        if (!found)
            LevelUnLockHeroCountDic.Add({row->level, row->number});
    }
}

int TeamLock_Table::GetMaxBattleHeroCountByPlayerLevel(int playerLevel) {
    // Stops at the first level above the player's, so it relies on ascending levels: with entries
    // (1, 3), (10, 4) and (20, 5), level 12 gives 4. A level below the first entry leaves this
    // null, which logs an error and returns 0.
    const std::pair<int, int>* last = nullptr;
    for (const auto& entry : LevelUnLockHeroCountDic) {
        if (entry.first > playerLevel)
            break;
        last = &entry;
    }
    if (last)
        return last->second;
    MyLog::LogError("Team_Lock : playerLevel:{0} can not unlock battleHeros", playerLevel);
    return 0;
}

void Fetters_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(skill, "skill");
    c.FieldTitle(icon, "icon");
    c.FieldTitle(effects, "effects");
}

void Fetters_Table::InitImp(TableInitType initType) {
    skillIDs.Clear();
    for (const Ref<Fetters_ITEM>& row : items())
        skillIDs.Add(row->skill);
}

void Fetters_s_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(skill, "skill");
    c.FieldTitle(name, "name");
    c.FieldTitle(msg, "msg");
}

void troops_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(hero1, "hero1");
    c.FieldTitle(hero2, "hero2");
    c.FieldTitle(hero3, "hero3");
}

void troops_s_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    // The number of labels follows the columns present, so a further label column needs no change
    // here.
    c.ArrayTitles(labels, "label{0}", c.CountColumns("label"));
    c.FieldTitle(explain, "explain");
}

} // namespace game::team
