/*
 * Turns an impact away or sends it down one of three paths: damage, an instant effect, or, when
 * ApplyInstant does not take it, a lasting change. A lasting change is undone through the same
 * call that made it, with add set to false. Skill changes and the copy impact are held back
 * instead, until FinishSkillUse and CopyOver carry them out.
 */
#include "battle/rules/impacts/RoleSkillImpact.h"

#include "battle/rules/definitions/FightSkillData.h"
#include "battle/rules/impacts/ImpactKinds.h"

namespace game::battle {

bool RoleSkillImpact::AddImpact(const Ref<ImpactData>& data, const Ref<RoleSkill>& attack,
                                const Ref<NewBuffData>& impactOwnerData) {
    // Set before the checks, so an impact that is turned away leaves it true, whatever the impact
    // before it had left.
    inHurt = true;
    if (!m_this.IsEnable || !m_this.CheckConditionID(data->m_ID, data->m_Conditions, attack, &m_this) ||
        GetImpactIsNull(data->m_Type))
        return false;

    const ImpactContext context{data, m_this, attack};
    if (context.display && !data->m_tipImgName.empty())
        context.display->showRoleTipImg(data->m_tipImgName, true);

    if (Is<ImpactDamage>(data))
        ApplyDamage(context);
    else if (!ApplyInstant(context))
        AddImpactStatus(data, true, attack, impactOwnerData);

    // The actions of an impact that listens wait for its event.
    if (!data->m_ActionList.IsEmpty() && !Is<ImpactTriggerToMe>(data))
        attack->DoActions(data, &m_this, false);
    return true;
}

void RoleSkillImpact::AddImpactStatus(const Ref<ImpactData>& data, bool add, const Ref<RoleSkill>& attack,
                                      const Ref<NewBuffData>& impactOwnerData) {
    ApplyLasting({data, m_this, attack}, add, impactOwnerData);
}

void RoleSkillImpact::RemoveImpacts(const List<Ref<ImpactData>>& impacts, const Ref<RoleSkill>& attack) {
    for (const auto& impact : impacts)
        AddImpactStatus(impact, false, attack, nullptr);
}

void RoleSkillImpact::FinishSkillUse(int skillID) {
    // The loop runs over the matches that FindAll has gathered, so entries can leave
    // impactChangeSkills meanwhile.
    for (const auto& change : impactChangeSkills.FindAll([&](const auto& one) { return one->m_SkillId == skillID; })) {
        DoImpactChangeSkill(*change, true);
        impactChangeSkills.Remove(change);
    }
    SetStatsData(Stats::OneSkillDamage, m_this.skillDamge);
    // These go after any skill, even one that no change was waiting for.
    impactChangeResults.RemoveAll(
        [](const auto& change) { return change->m_changeResultType == ChangeResultType::OneSkillDamageNum; });
}

// The replacement takes over the old skill's isAuto and skillLocate, so none is added when the
// fighter lacks the old skill. Switching back disables the replacement and does not remove it.
void RoleSkillImpact::DoImpactChangeSkill(const ImpactChangeSkill& change, bool on) {
    m_this.SetSkillEnable(change.m_SkillId, !on);
    if (!on)
        m_this.SetSkillEnable(change.m_ChangeSkillId, false);
    else if (const Ref<NewSkillData> old = m_this.GetSkill(change.m_SkillId))
        m_this.AddSkill(FightSkillData::singleton()->GetSkill(change.m_ChangeSkillId), old->isAuto, old->skillLocate);
}

void RoleSkillImpact::CopyOver() {
    const Ref<ImpactCopyRole> impact = m_ImpactCopyRole;
    if (!impact)
        return;
    if (m_this.isServer)
        m_this.rsDelegate->copyRole(impact, false);
    else if (m_this.rscDelegate)
        m_this.rscDelegate->copyRole(impact, false, 0, &m_this);
    // Cleared even when there was no delegate to tell, so a second call does nothing.
    m_ImpactCopyRole = nullptr;
}

bool RoleSkillImpact::GetImpactIsNull(ImpactType type) const {
    // The m_impactID of an ImpactNull is compared with a kind, not with the id of a single impact.
    return impactNulls.Exists([&](const auto& proof) { return proof->m_impactID == ToNumber(type); });
}

void RoleSkillImpact::AddFightBackTarget(const Ref<RoleSkill>& attacker) {
    if (!fightBackTargets.Contains(attacker))
        fightBackTargets.Add(attacker);
}

void RoleSkillImpact::SetStatsData(Stats stats, double value) const {
    m_this.rsDelegate->SetStatsData(stats, value);
}

} // namespace game::battle
