#pragma once

#include "tables/SingletonTable.h"

namespace game {

/// One entry of a script: a skill that the monster may cast in place of its normal attack.
struct MonsterItemAIData : Object {
    int condition = 0;
    int dotimes = 0; // uses per battle; -1 for unlimited
    int skillid = 0;
    int shout = 0;
    int priority = 0;
};

/// An entry with the uses that one fighter has left of it.
struct MonsterNewItemAIData : Object {
    int mayDoTime = -1;
    Ref<MonsterItemAIData> baseData;
};

/// The script of one fighter.
struct MonsterAIData : Object {
    int id = 0;
    List<Ref<MonsterNewItemAIData>> aiDatas;
};

struct MonsterAI_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;
    void Init(TableInitType initType) override;
    void CheckImp(AssertContont& check) override;

    int id = 0;
    List<int> conditions;
    List<int> dotimes;
    List<int> skillids;
    List<int> shouts;
    List<int> prioritys;

    List<Ref<MonsterItemAIData>> monsterAIDatas; // those with a skill, highest priority first
};

class MonsterAITable : public SingletonTable<MonsterAITable, MonsterAI_ITEM, OnClearSingleton::KeepRows> {
public:
    /// A fresh state with counters of its own, or null when there is no such script.
    Ref<MonsterAIData> GetAIData(int id);
};

} // namespace game
