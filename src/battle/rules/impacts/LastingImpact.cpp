/*
 * Applies the impacts that stay in force for a time, and takes them back through the same
 * overloads with `add` unset. Sums change by a signed amount, lists gain or lose the impact, and
 * shields and bindings note on their buff what they gave. Much of this only fills fields of the
 * target's engine, which the damage formula and other rules read later. Each addition thus needs
 * one matching removal, made while the carrying buff can still be found on the target.
 */
#include "battle/rules/impacts/ImpactKinds.h"

#include "battle/rules/properties/PlaceFightEnum.h"
#include "battle/rules/properties/Truncate.h"

#include <algorithm>
#include <iterator>

namespace game::battle {
namespace {

using enum ProType;

constexpr const char* LifeDrainTip = "s_xx";

// The values of m_ShareType.
constexpr int CasterToHolder = 0;
constexpr int HolderToCaster = 1;

// The states that count as control in the attacker's statistics.
bool IsControl(StateType state) {
    using enum StateType;
    constexpr StateType Controls[] = {Stone, NoMove, Stun, Sleep, Frozen, Down, Chaos, Defect};
    return std::ranges::find(Controls, state) != std::end(Controls);
}

/// Each Apply makes its kind's change when `add` is set, and takes it back otherwise.
struct LastingImpact : ImpactContext {
    // Properties.

    void Apply(const Ref<ImpactProperty>& property) {
        const auto type = static_cast<ProType>(property->m_PropertyID);
        // Properties that are themselves fractions take only the percentage; `m_Value1` counts for
        // the others alone.
        const double change =
            PlaceFightEnum::GetScalePro(type) ? PercentageChange(type, *property) : AmountChange(type, *property);
        if (change != 0)
            Change(type, change);
        // A raised maximum lifts the current value by as much: 600 of 1000 HP with 200 more
        // becomes 800 of 1200. The sign decides and not `add`, so the end of a reduction lifts it
        // too, while a lowered maximum leaves the current value alone here.
        if (change > 0 && (type == HP_Max || type == MP_Max)) {
            const ProType current = type == HP_Max ? HP_Current : MP_Current;
            target.StartSetProValue(current, target.pro(current) + change, false, attacker, impact, false,
                                    /*showNumTip=*/false);
        }
    }

    // A scale of 20 is 0.2, and an amendment of 50 percent makes it 0.3.
    float PercentageChange(ProType type, const ImpactProperty& property) const {
        const float change = Signed(property.m_Scale1) / 100;
        return change + engine.GetAmendScalePro(type) * change / 100;
    }

    // With a base of 1000 and an assist value of 200, a scale of 10 and a value of 30 give 150,
    // which an amendment of 20 percent makes 180. Removal works the amount out from the values of
    // that moment, not from a stored one.
    double AmountChange(ProType type, const ImpactProperty& property) const {
        double base = target.rsDelegate->getBaseProValue(type);
        if (type == HP_Max || type == Attack)
            base += target.pro(type == HP_Max ? HP_Assist_Current : Attack_Assist_Current);
        const double change = Signed(base * property.m_Scale1 / 100 + property.m_Value1);
        return change + change * engine.GetAmendScalePro(type) / 100;
    }

    // Amendments of one property add up, and the sum is updated before the delegate is told.
    void Apply(const Ref<ImpactAmendProperty>& amend) {
        engine.amendScalePros.GetOrAdd(static_cast<ProType>(amend->m_PropertyID)) += Signed(amend->m_Scale);
        target.rsDelegate->amendProperty(amend, add);
    }

    // The binding is held twice: the engine's list says that it is in force, and the buff's list
    // lets removal find it again.
    void Apply(const Ref<ImpactProBindPro>& bind) {
        const Ref<NewBuffData> buff = target.GetBuff(impact);
        if (!buff)
            return;
        if (add) {
            const auto binding = New<ImpactProBindProNew>(bind);
            buff->proBindPros.Add(binding);
            engine.proBindPros.Add(binding);
            return engine.DoBindPros(*binding, true);
        }
        // The buff's list is emptied before anything is undone, and a binding that the engine no
        // longer holds is skipped, so none is undone twice.
        for (const auto& binding : std::exchange(buff->proBindPros, {}))
            if (engine.proBindPros.Remove(binding))
                engine.DoBindPros(*binding, false);
    }

    // States and defences.

    void Apply(const Ref<ImpactState>& state) {
        if (target.rscDelegate)
            target.rscDelegate->ShowStatus(state, add);
        target.rsDelegate->setStatus(ToNumber(state->m_State), add);
        if (attacker && IsControl(state->m_State))
            attacker->roleSkillImpact.SetStatsData(Stats::Control, 1);
    }

    // Only the revival happens here, so there is nothing to take back.
    void Apply(const Ref<ImpactImmune>& immune) {
        if (add)
            Revive(immune->m_LifeScale);
    }

    void Apply(const Ref<ImpactShield>& shield) {
        const Ref<NewBuffData> buff = target.GetBuff(impact);
        if (!buff || !attacker)
            return;
        if (!add) {
            // Takes back what the buff has noted and not a newly computed amount, since the
            // source's HP and attack may have changed.
            TakeBack(Shield, buff->shieldNum);
            TakeBack(ShieldHit, buff->shieldHitNum);
            engine.shieldBuffs.Remove(buff);
            return;
        }
        // `m_Target` picks whose HP and attack count. With 2000 maximum HP at 10%, a flat 50 and
        // an attack of 500 at 20%, the shield is 200 + 50 + 100 = 350.
        const RoleSkill& source = shield->m_Target ? target : *attacker;
        const double amount = source.pro(HP_Max) * shield->m_LifeScale / 100 + shield->m_Life +
                              source.pro(Attack) * shield->m_AttackScale / 100;
        Renew(Shield, buff->shieldNum,
              attacker->roleSkillImpact.TryChangeResults(ChangeResultType::ShieldNum).Apply(amount));
        if (shield->m_HitNum > 0)
            Renew(ShieldHit, buff->shieldHitNum, shield->m_HitNum);
        // Applying the shield again must not list the buff twice, as the end of the shield removes
        // it once.
        if (!engine.shieldBuffs.Contains(buff))
            engine.shieldBuffs.Add(buff);
    }

    void TakeBack(ProType type, double given) {
        if (given > 0)
            Change(type, -given);
    }

    // Replaces the earlier amount instead of stacking: a buff that gave 300 and now gives 350
    // leaves 350, not 650. The old amount must go first, because the note of it is overwritten.
    void Renew(ProType type, double& given, double amount) {
        TakeBack(type, given);
        given = amount;
        Change(type, amount);
    }

    // The first fighter passed is spared and the second bears a share. The second is used without
    // a test, so the attacker must exist when it is the sharer; as the spared one it may be null.
    void Apply(const Ref<ImpactDamageShare>& share) {
        if (share->m_ShareType == CasterToHolder)
            Share(share, attacker, &target);
        else if (share->m_ShareType == HolderToCaster && attacker)
            Share(share, &target, attacker);
    }

    /// Only the sharer is told of the end; the other finds out by CheckDamageShare.
    void Share(const Ref<ImpactDamageShare>& share, const Ref<RoleSkill>& spared, const Ref<RoleSkill>& sharer) {
        Keep(sharer->roleSkillImpact.impactDamageShares, share);
        if (add && spared)
            spared->roleSkillImpact.AddDamageShare(share, sharer);
    }

    void Apply(const Ref<ImpactResistBuffGroup>& resist) {
        // TryAdd sets the full count the first time. Each further application adds one, not `num`:
        // a count of 3 becomes 4. A `num` of -1 keeps the count at -1.
        if (add && owner && !owner->resistBuffGroups.TryAdd(resist, resist->num)) {
            int& left = owner->resistBuffGroups[resist];
            left = resist->num == -1 ? -1 : left + 1;
        }
    }

    // The lasting form is counted, so with two in force the end of one leaves fighting back on.
    // Chance and skill are those of the latest call, and the skill is cleared when the count falls
    // to 0. The trigger form keeps nothing and queues the attacker at once, on the server only.
    void Apply(const Ref<ImpactFightBack>& fightBack) {
        if (!fightBack->m_isTrigger) {
            engine.fightBackNum += Signed(1);
            engine.fightBackScale = fightBack->m_Scale / 100;
            engine.fightBackSkillID = engine.fightBackNum >= 1 ? fightBack->m_skillID : 0;
        } else if (add && target.isServer && attacker) {
            engine.AddFightBackTarget(attacker);
        }
    }

    // Changes to damage, healing and other impacts.

    void Apply(const Ref<ImpactAbsorbHMP>& absorb) {
        (absorb->m_hp ? engine.absorbHPscale : engine.absorbMPscale) += Signed(absorb->m_absorbScale / 100);
        // The tip is for HP drain alone, and only when it begins.
        if (add && absorb->m_hp && display)
            display->showRoleTipImg(LifeDrainTip, false);
    }

    // Stored as fractions, which the damage formula uses without dividing again.
    void Apply(const Ref<ImpactElementsBeHurt>& change) {
        engine.elementsBeHurtScale += Signed(change->m_hurtScale / 100);
        engine.buffBeHurtScale += Signed(change->m_buffDamageScale / 100);
        engine.noBuffBeHurtScale += Signed(change->m_noBuffDamageScale / 100);
    }

    // Kept in percent. The first sum counts when this fighter's buffs deal damage, the second when
    // a buff on this fighter hurts it.
    void Apply(const Ref<ImpactBuffDamageChange>& change) {
        (change->m_attacker ? engine.attackerBuffDamageChange : engine.buffDamageChange) +=
            Signed(change->m_damageScale);
    }

    void Apply(const Ref<ImpactBackHurt>& kind) { Keep(engine.mImpactBackHurts, kind); }
    void Apply(const Ref<ImpactAmendTargetDamage>& kind) { Keep(engine.amendTargetDamages, kind); }
    void Apply(const Ref<ImpactAmendSelfDamage>& kind) { Keep(engine.amendSelfDamages, kind); }
    void Apply(const Ref<ImpactImmuneSelfDamage>& kind) { Keep(engine.immuneSelfDamages, kind); }
    void Apply(const Ref<ImpactIgnoreShield>& kind) { Keep(engine.impactIgnoreShields, kind); }
    void Apply(const Ref<ImpactNull>& kind) { Keep(engine.impactNulls, kind); }
    void Apply(const Ref<ImpactChangeResultType>& kind) { Keep(engine.impactChangeResults, kind); }
    void Apply(const Ref<ImpactChangeAddBuffGroupRound>& kind) { Keep(engine.impactChangeAddBuffGroupRounds, kind); }

    // Skills.

    void Apply(const Ref<ImpactSkillDamage>& change) {
        engine.skillDamageChanges.GetOrAdd(change->m_locate) += Signed(change->m_damageScale);
    }

    void Apply(const Ref<ImpactSkillCure>& change) {
        engine.skillCureChanges.GetOrAdd(change->m_locate) += Signed(change->m_cureScale);
    }

    // The table keeps the change for as long as it is in force. The skill now in that place is
    // also moved at once, but only on adding.
    void Apply(const Ref<ImpactSkillCD>& change) {
        engine.skillCDChanges.GetOrAdd(change->m_locate) += Signed(change->m_cdRound);
        if (const Ref<NewSkillData> skill = add ? target.GetSkillLocate(change->m_locate) : nullptr)
            skill->useRound += change->m_cdRound;
    }

    void Apply(const Ref<ImpactChangeSkill>& change) {
        const Ref<NewSkillData> skill = target.GetSkill(change->m_SkillId);
        // Waits only when the change asks for a used skill and the fighter's skill has not been
        // used yet. Removal always goes through at once.
        if (!add || !change->m_SkillIsUse || (skill && skill->isUsed))
            engine.DoImpactChangeSkill(*change, add);
        else if (skill)
            engine.impactChangeSkills.Add(change);
        // Drops a change that was still waiting, so that it can't take effect after its end.
        if (!add)
            engine.impactChangeSkills.Remove(change);
    }

    // Reactions to events.

    void Apply(const Ref<ImpactBuffInfect>& infect) {
        // A buff that itself came by infection is not registered, which keeps an infection from
        // passing itself on.
        if (!add)
            engine.impactBuffInfects.Remove(infect);
        else if (const Ref<NewBuffData> buff = target.GetBuff(impact); buff && !buff->isInfectBuff)
            engine.impactBuffInfects.TryAdd(infect, buff->baseData);
    }

    void Apply(const Ref<ImpactTriggerToMe>& listen) {
        if (add)
            engine.AddImpactTriggerToMe(listen);
        else
            engine.RemoveImpactTriggerToMe(listen);
    }

    // Who the fighter is, and how it looks.

    void Apply(const Ref<ImpactChangeModel>& change) {
        // The fighter has the no-skill status for as long as the other model lasts.
        target.rsDelegate->setStatus(FightConst::S_NOSKILL, add);
        target.rsDelegate->changeModel(change, add);
    }

    void Apply(const Ref<ImpactChangeHero>& change) { target.rsDelegate->changeHero(change, add); }

    void Apply(const Ref<ImpactCopyRole>& copy) {
        // The server makes the copy and records its start ID, or 0 for none. A replay makes no
        // decision of its own and passes the recorded ID to the display.
        if (target.isServer) {
            const Ref<RoleSkill> made = target.rsDelegate->copyRole(copy, add);
            Record(made ? made->startID() : 0);
        } else if (const Ref<ImpactHurtData> recorded = TakeRecorded(); recorded && display) {
            display->copyRole(copy, add, Truncate(recorded->hurtValue), &target);
        }
    }

    void Apply(const Ref<ImpactChangeForm>& form) {
        if (!display)
            return;
        // Flinch reads this to leave out the hurt animation while the form is changed, so it must
        // be cleared at the end.
        engine.impactChangeForm = add ? form : nullptr;
        display->showForm(form, add);
    }

    void Apply(const Ref<ImpactScale>& scale) {
        if (display)
            display->showScale(scale, add);
    }

    void Apply(const Ref<ImpactAlpha>& alpha) {
        if (display)
            display->showAlpha(alpha, add);
    }

    template <class Number>
    Number Signed(Number value) const {
        // Lets one line serve both directions: a sum returns to its old value when the same amount
        // comes back negated.
        return add ? value : -value;
    }

    // For kinds whose whole effect is to be in a list that other rules look through.
    template <class Kind>
    void Keep(List<Ref<Kind>>& inForce, const Ref<Kind>& kind) const {
        if (add)
            inForce.Add(kind);
        else
            inForce.Remove(kind);
    }

    const bool add;
    // May be null, and only the resistance to buff groups uses it; the other kinds look up their
    // buff by the impact.
    const Ref<NewBuffData> owner;
};

} // namespace

// The result of Dispatch is dropped, so an impact of no listed class passes without effect.
void ApplyLasting(const ImpactContext& context, bool add, const Ref<NewBuffData>& owner) {
    LastingImpact kinds{context, add, owner};
    context.Dispatch<ImpactProperty, ImpactAmendProperty, ImpactProBindPro, ImpactState, ImpactImmune, ImpactShield,
                     ImpactDamageShare, ImpactResistBuffGroup, ImpactFightBack, ImpactAbsorbHMP, ImpactElementsBeHurt,
                     ImpactBuffDamageChange, ImpactBackHurt, ImpactAmendTargetDamage, ImpactAmendSelfDamage,
                     ImpactImmuneSelfDamage, ImpactIgnoreShield, ImpactNull, ImpactChangeResultType,
                     ImpactChangeAddBuffGroupRound, ImpactSkillDamage, ImpactSkillCure, ImpactSkillCD,
                     ImpactChangeSkill, ImpactBuffInfect, ImpactTriggerToMe, ImpactChangeModel, ImpactChangeHero,
                     ImpactCopyRole, ImpactChangeForm, ImpactScale, ImpactAlpha>(kinds);
}

} // namespace game::battle
