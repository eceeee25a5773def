#pragma once

// The operations on a skill's definition that need a table.

#include "base/List.h"
#include "base/Ref.h"

namespace game {
struct ConditionItem;
}

namespace game::battle {

class ConditionIntData;
class SkillData;
enum class ConditionKind;

using Conditions = List<Ref<ConditionIntData>>;

/// The row of the condition table, or null.
Ref<ConditionItem> FindCondition(const ConditionIntData& condition);
/// The first of the listed rows that is of this kind, or null.
Ref<ConditionItem> FindCondition(const Conditions& conditions, ConditionKind kind);

struct CDRangeData {
    int min = 0;
    int max = 0;
};

/// The rounds between two uses, as the skill's tip shows them.
CDRangeData GetCDRange(const SkillData& skill);

/// Gives a copy of a skill the values of a level.
void SyncLevelData(SkillData& skill, int level);

} // namespace game::battle
