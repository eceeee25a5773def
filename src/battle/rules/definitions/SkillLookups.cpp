/*
 * Resolves the condition ids of a skill to table rows and takes its cooldown and level values from
 * the tables.
 */
#include "battle/rules/definitions/SkillLookups.h"

#include "battle/rules/definitions/ConditionKind.h"
#include "battle/rules/tables/SkillMsg_Table.h"
#include "records/battle/skill/SkillData.h"
#include "tables/TableMgr.h"

namespace game::battle {

Ref<ConditionItem> FindCondition(const ConditionIntData& condition) {
    return condition.m_I > 0 ? TableMgr::singleton()->_Condition->GetItemByID(condition.m_I) : nullptr;
}

Ref<ConditionItem> FindCondition(const Conditions& conditions, ConditionKind kind) {
    for (const auto& condition : conditions)
        if (const Ref<ConditionItem> row = FindCondition(*condition); row && KindOf(*row) == kind)
            return row;
    return nullptr;
}

CDRangeData GetCDRange(const SkillData& skill) {
    if (const Ref<ConditionItem> rounds = FindCondition(skill.m_Conditions, ConditionKind::Round))
        return {rounds->P1, rounds->P2};
    // Without a Round row both bounds are the same and at least 1: an m_CDTime of 0 gives 1 to 1.
    const int cooldown = std::max(1, skill.m_CDTime);
    return {cooldown, cooldown};
}

void SyncLevelData(SkillData& skill, int level) {
    // The level is recorded even when the table has no values for it; the rest of the skill then
    // stays as it was.
    skill.skillLevel = level;
    const Ref<SkillMsg_ITEM> levels = SkillMsg_Table::Find(skill.m_ID);
    if (const SkillData::Texts* values = levels ? levels->GetSkillWks(level) : nullptr; values && !values->IsEmpty())
        skill.UpdateSkillModelObj(*values);
}

} // namespace game::battle
