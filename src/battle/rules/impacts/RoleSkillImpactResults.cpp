/*
 * Records the results of impacts on the server and hands them out again in display mode. A result
 * lies in the attacker's record under the impact's id, where the target and the key tell it apart
 * from others. Reading takes the oldest match, so repeated hits on one target have to be asked for
 * in the order in which they were recorded.
 */
#include "battle/rules/impacts/RoleSkillImpact.h"

#include "battle/rules/fighter/RoleSkill.h"

namespace game::battle {

Ref<ImpactHurtData> RoleSkillImpact::AddImpactHurtData(const Ref<ImpactData>& data, PlaceRoleHurtType hurtType,
                                                       double hurtValue, const Ref<RoleSkill>& attack,
                                                       double absorbValue, double lessValue, ResultKey key) {
    if (!m_this.isServer || !data || !attack)
        return nullptr;
    const auto result = New<ImpactHurtData>();
    result->hurtType = hurtType;
    result->hurtValue = hurtValue;
    // This fighter is the target, while the record that takes the result is the attacker's.
    result->targetStartID = m_this.startID();
    result->absorbValue = absorbValue;
    result->lessValue = lessValue;
    result->compareV = ToNumber(key);
    return attack->RoundSkillData()->impactHurt.GetOrAdd(data->m_ID).Add(result);
}

Ref<ImpactHurtData> RoleSkillImpact::GetImpactHurtData(const Ref<ImpactData>& data, int targetStartID, ResultKey key) {
    if (m_this.isServer || !data)
        return nullptr;
    if (const auto result = FindImpactHurtData(*m_this.RoundSkillData(), *data, targetStartID, key))
        return result;
    if (m_this.rscDelegate)
        for (const auto& record : m_this.rscDelegate->GetRoleRoundSkillDatas(&m_this))
            if (const auto result = record ? FindImpactHurtData(*record, *data, targetStartID, key) : nullptr)
                return result;
    return nullptr;
}

Ref<ImpactHurtData> RoleSkillImpact::FindImpactHurtData(PlaceFightRoundSkillData& record, const ImpactData& data,
                                                        int targetStartID, ResultKey key) {
    List<Ref<ImpactHurtData>>* results = record.impactHurt.Find(data.m_ID);
    if (!results)
        return nullptr;
    const int index = results->FindIndex([&](const auto& result) {
        return result->compareV == ToNumber(key) && result->targetStartID == targetStartID;
    });
    // Taking it out lets the next call reach the next result: 30 and then 40 come back in that
    // order.
    return index < 0 ? nullptr : results->RemoveAt(index);
}

Ref<ImpactHurtData> RoleSkillImpact::GetImpactHurtData(PlaceFightRoundSkillData& record, const ImpactData& data,
                                                       int targetStartID, ResultKey key) {
    const Ref<ImpactHurtData> result = FindImpactHurtData(record, data, targetStartID, key);
    // The result goes back only if the impact's list, for all targets together, is now empty. With
    // 30 and 40 recorded, calls give 30, 40 and then 40 again.
    if (result && record.impactHurt[data.m_ID].IsEmpty())
        record.impactHurt[data.m_ID].Add(result);
    return result;
}

} // namespace game::battle
