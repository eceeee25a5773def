#pragma once

#include "battle/rules/tables/AIConditionParam.h"
#include "tables/SingletonTable.h"

namespace game::battle {

/// Up to three conditions for an entry of a monster's AI.
struct AICondition_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;
    void Init(TableInitType initType) override;

    /// Whether any of them holds without values.
    bool GetOK() const;
    void DoCondition() const;
    /// The conditions for one monster.
    List<Ref<AIConditionParam>> Clone() const;

    int id = 0;
    int aiType = 0;       // 1: the conditions are taken one after another
    List<int> types;      // each a MonsterAICType, or -1 for none
    List<std::string> ps; // "direct,value", or "rounds#weight,rounds#weight" for the intervals

    List<Ref<AIConditionParam>> conditionParams;

private:
    void AddCondition(MonsterAICType type, const List<std::string>& parts);
    /// Logs `error` ({0} the row, {1} the count) unless there are two.
    bool IsPair(const char* error, int count) const;
};

struct AIConditionTable : SingletonTable<AIConditionTable, AICondition_ITEM> {};

} // namespace game::battle
