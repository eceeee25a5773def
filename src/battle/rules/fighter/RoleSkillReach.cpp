#include "battle/rules/fighter/RoleSkill.h"

#include "records/battle/impact/StatusImpacts.h"

#include <algorithm>

namespace game::battle {
namespace {

/// Walks a skill's tree: the buffs that it lays, those that they carry, and the impacts of every carrier.
class ReachCount {
public:
    explicit ReachCount(RoleSkill::Reach& reach) : reach(reach) {}

    void Visit(const Actions& actions) {
        for (const auto& action : actions) {
            if (const auto buff = As<BuffActionData>(action)) {
                if (seen.Contains(buff.get()))
                    continue;
                seen.Add(buff.get());
                // Its layers of one application, or the stack of one caster's casts.
                reach.buffs += std::max({1, buff->m_LayerNum, buff->m_MaxRepeatTimes});
            }
            if (const Actions* carried = action->carriedActions()) {
                Visit(*carried);
            } else if (const auto impacts = As<ImpactActionData>(action)) {
                for (const auto& impact : impacts->m_ImpactList) {
                    if (const auto state = As<ImpactState>(impact))
                        reach.states |= ToNumber(state->m_State);
                    Visit(impact->m_ActionList);
                }
            }
        }
    }

private:
    RoleSkill::Reach& reach;
    /// A buff that two skills share, or that a tree names twice, stands once, and its tree is walked once.
    List<const BuffActionData*> seen;
};

} // namespace

RoleSkill::Reach RoleSkill::SkillsReach() const {
    Reach reach;
    ReachCount count{reach};
    for (const auto& skill : skills)
        count.Visit(skill->baseData->m_ActionList);
    return reach;
}

void RoleSkill::ReadyForBuffs(int count) {
    buffs.Reserve(count);
    spentBuffs.Reserve(SpentBuffsKept);
    for (; readiedBuffs < std::min(count, SpentBuffsKept) && spentBuffs.Count() < SpentBuffsKept; ++readiedBuffs)
        spentBuffs.Add(New<NewBuffData>());
}

} // namespace game::battle
