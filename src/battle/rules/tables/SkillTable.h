#pragma once

#include "tables/SingletonTable.h"

namespace game::battle {

/// A table whose rows are looked up by their `skillId`. Of two rows for one skill the later counts.
template <class Self, class Row>
class SkillTable : public SingletonTable<Self, Row> {
public:
    Ref<Row> GetSkill(int skillId) const { return skillDatas.Get(skillId); }
    /// Null also while there is no table.
    static Ref<Row> Find(int skillId) {
        const Ref<Self> table = Self::singleton();
        return table ? table->GetSkill(skillId) : nullptr;
    }

    void Clear() {
        TableBase::Clear();
        skillDatas.Clear();
    }
    void ClearSingleton() {
        Clear();
        SingletonTable<Self, Row>::ClearSingleton();
    }

private:
    void InitImp(TableInitType initType) final {
        for (const Ref<Row>& row : this->items())
            skillDatas.Set(row->skillId, row);
    }

    Dict<int, Ref<Row>> skillDatas;
};

} // namespace game::battle
