/*
 * Applies the impacts that act once and keep nothing to be taken back. ApplyInstant wraps the
 * context, and Dispatch calls the Apply overload of the first listed class that fits. A new kind
 * therefore needs both an overload and a place in that list, ahead of any class it derives from.
 * Results that a replay can't work out for itself, such as a summon, go through the record.
 */
#include "battle/rules/impacts/ImpactKinds.h"

#include "battle/rules/properties/Truncate.h"

namespace game::battle {
namespace {

using enum ProType;

constexpr int DispelEffect = 1002;

struct InstantImpact : ImpactContext {
    // For example, 50% of an attack of 1000, 10% of 2000 maximum HP and a flat 100 make 800. A
    // Cure of 0.2 and a skill change of 5 percent then add a quarter, for 1000.
    void Apply(const Ref<ImpactRecover>& recover) {
        double heal = attackPower() * (recover->m_AttackScale / 100) + target.pro(HP_Max) * recover->m_LifeScale / 100 +
                      recover->m_Recover;
        const Ref<NewSkillData> skill = attacker->useSkillData;
        const float cure = skill ? attacker->roleSkillImpact.GetSkillCureChange(skill->skillLocate) : 0;
        heal += heal * (attacker->pro(Cure) + target.pro(BeCure) + cure / 100);
        // One negation covers both states, so having both doesn't turn the loss back into healing.
        if (target.HasAnyState({StateType::BeLessCure}) || attacker->HasAnyState({StateType::LessCure}))
            heal = -heal;

        Change(HP_Current, heal);
        if (heal > 0)
            attacker->roleSkillImpact.SetStatsData(Stats::AddHp, heal);
    }

    // The matches are gathered before the first removal, so removing buffs can't disturb the
    // search. A removed buff may spread through its caster's engine, but one that came by
    // infection doesn't spread again.
    void Apply(const Ref<ImpactRemoveBuff>& dispel) {
        const List<Ref<NewBuffData>> dispelled = Dispelled(*dispel);
        if (!dispelled.IsEmpty())
            engine.SetStatsData(Stats::DispelBuff, dispelled.Count());
        for (const auto& buff : dispelled) {
            target.RemoveBuff(buff);
            if (const Ref<RoleSkill> caster = buff->attack; caster && !buff->isInfectBuff)
                caster->roleSkillImpact.DoInfect(buff->baseData, caster, &target);
        }
        if (display)
            display->addEffect(DispelEffect, false);
    }

    /// A buff that matches by both id and group is listed twice, and counts twice against the limit.
    List<Ref<NewBuffData>> Dispelled(const ImpactRemoveBuff& dispel) const {
        List<Ref<NewBuffData>> matches;
        for (const auto& buff : target.GetBuffs()) {
            if (dispel.m_BuffId > 0 && buff->baseData->m_ID == dispel.m_BuffId)
                matches.Add(buff);
            if (dispel.m_BuffGroup > 0 && buff->HasGroup(dispel.m_BuffGroup))
                matches.Add(buff);
        }
        // Keeps the earliest matches in the order of the target's buffs; a limit of 0 removes them
        // all.
        if (dispel.m_BuffNum > 0 && matches.Count() > dispel.m_BuffNum)
            matches.Resize(dispel.m_BuffNum);
        return matches;
    }

    // Has no effect on a living target, because Revive returns at once.
    void Apply(const Ref<ImpactRelive>& relive) { Revive(relive->m_LifeScale); }

    // A plain HP change, outside the damage formula: no dodge, shield charge or critical. 15
    // percent of 2000 maximum HP costs 300.
    void Apply(const Ref<ImpactScaleDamage>& damage) {
        Change(HP_Current, -(target.pro(HP_Max) * damage->m_LifeScale / 100));
    }

    void Apply(const Ref<ImpactDie>&) {
        if (!target.HasAnyState({StateType::Soul, StateType::NoDie}))
            target.rsDelegate->setStatus(FightConst::S_DEAD, true);
    }

    // From 50 of 200 MP, a value of 20 and a scale of 10 lead to 50 + 20 + 20 = 90.
    void Apply(const Ref<ImpactChangeMP>& change) {
        Set(MP_Current,
            target.pro(MP_Current) + change->m_change_mp_value + target.pro(MP_Max) * change->m_change_mp_scale / 100);
    }

    /// It costs the giver nothing, but its unchanged MP is a result in the record.
    void Apply(const Ref<ImpactGiveMp>&) {
        if (!attacker)
            return;
        const double given = attacker->pro(MP_Current);
        attacker->ChangeProValue(MP_Current, 0, attacker, impact);
        Change(MP_Current, given);
    }

    // The server records the number that summoning returns, and a replay hands the same number
    // back to get the same fighter. A missing or zero record summons nothing.
    void Apply(const Ref<ImpactSummon>& summon) {
        if (target.isServer)
            Record(target.rsDelegate->summonRole(summon, 0));
        else if (const Ref<ImpactHurtData> recorded = TakeRecorded(); recorded && recorded->hurtValue > 0)
            target.rsDelegate->summonRole(summon, Truncate(recorded->hurtValue));
    }

    void Apply(const Ref<ImpactMove>&) { target.rsDelegate->DoAgainAttack(); }

    // Kept on the attacker's running skill for this target, where the damage formula reads it for
    // later hits. Without a running skill it is dropped.
    void Apply(const Ref<ImpactChangeTargetDamage>& change) {
        if (attacker && attacker->nowSkillData)
            attacker->nowSkillData->AddChangeDamage(&target, change);
    }

    void Apply(const Ref<ImpactOnlyStatusID>& status) { engine.onlyStatusID = status->m_statusID; }

    // A group ID of 0 stands for the buff that carries this impact, and adds nothing if there is
    // none. A negative change shortens the buffs.
    void Apply(const Ref<ImpactChangeBuffGroupRound>& change) {
        List<Ref<NewBuffData>> buffs = target.GetBuffs(change->m_GroupIDs);
        for (const auto& group : change->m_GroupIDs)
            if (const Ref<NewBuffData> carrier = group->m_ID == 0 ? target.GetBuff(impact) : nullptr)
                buffs.Add(carrier);
        for (const auto& buff : buffs)
            buff->round += change->m_ChangeRound;
    }

    void Apply(const Ref<ImpactNextUseSkill>& next) { target.RemoveSkillCD(target.GetSkillLocate(next->m_Uselocate)); }

    void Apply(const Ref<ImpactShake>& shake) { Show(&RoleSkillClientDelegate::showShake, shake); }
    void Apply(const Ref<ImpactBlur>& blur) { Show(&RoleSkillClientDelegate::showBlur, blur); }
    void Apply(const Ref<ImpactPolar>& polar) { Show(&RoleSkillClientDelegate::showPolar, polar); }
    void Apply(const Ref<ImpactFeature>& feature) { Show(&RoleSkillClientDelegate::showFeature, feature); }

    // Takes the delegate's method as a pointer, so that the test for server mode, where there is
    // no display, stands in one place.
    void Show(auto how, const auto& what) {
        if (display)
            std::invoke(how, *display, what);
    }
};

} // namespace

// The result tells the caller whether a kind was found, not whether it changed anything.
bool ApplyInstant(const ImpactContext& context) {
    InstantImpact kinds{context};
    return context
        .Dispatch<ImpactRecover, ImpactRemoveBuff, ImpactRelive, ImpactScaleDamage, ImpactDie, ImpactChangeMP,
                  ImpactGiveMp, ImpactSummon, ImpactMove, ImpactChangeTargetDamage, ImpactOnlyStatusID,
                  ImpactChangeBuffGroupRound, ImpactNextUseSkill, ImpactShake, ImpactBlur, ImpactPolar, ImpactFeature>(
            kinds);
}

} // namespace game::battle
