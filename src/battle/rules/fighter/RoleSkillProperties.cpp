/*
 * Works out what a requested change to a fighter's property really comes to, applies it and
 * reports it. StartSetProValue builds a ProChange, which adjusts its own loss through defence,
 * recorded results and sharing before the delegate is told. Drain, strike-back and shared damage
 * are full changes of their own that re-enter StartSetProValue on other fighters, so one call may
 * run while another is half done. Where the attacker's engine holds a recorded result, its numbers
 * replace those worked out here.
 */
#include "battle/rules/fighter/RoleSkill.h"

#include "battle/rules/properties/Truncate.h"
#include "records/battle/impact/DamageModifiers.h"
#include "records/battle/impact/InstantImpacts.h"

namespace game::battle {
namespace {

using enum ProType;

/// Fighters that share with each other pass a hit to and fro until nothing is left of it, which a share of 100% never
/// achieves. One that has passed it on this often keeps it.
constexpr int MostNestedShares = 256;

/// One call of StartSetProValue on its way from the value asked for to the change that is made.
class ProChange {
public:
    // The order matters: Defend fixes the loss that goes into the result, Replay may replace loss,
    // isCrit and absorbed, and only then do the triggers and shares read them.
    void SettleHp(ResultKey key) {
        Defend();
        // HP results carry the signed change: a fall from 100 to 70 is a loss of 30, handed over
        // as -30, and Replay turns the sign back.
        const Ref<ImpactHurtData> result =
            engine.AddImpactHurtData(impact, hurtType, -loss, attacker, absorbed, fighter.lessNum, key);
        fighter.lessNum = 0;
        if (result) {
            Drain(*result);
            Reflect(*result);
        }
        if (const Ref<ImpactHurtData> recorded = TakeRecorded(key))
            Replay(*recorded);

        // A critical hit that came to nothing, such as one that an immune fighter shrugged off,
        // sets off no critical triggers.
        if (isCrit && (absorbed > 0 || loss > 0 || fighter.lessNum > 0))
            ReportCritical();
        if (loss > 0) {
            fighter.DoTriggers(TriggerConditionType::BeHit, attacker);
            Share();
            ReportDamage();
        }
    }

    /// Unlike that of HP, the result of any other property holds the loss and not the signed change.
    void SettleOther(ProType t) {
        const auto result = engine.AddImpactHurtData(impact, hurtType, loss, attacker, 0, fighter.lessNum);
        if (result && t == MP_Current && loss > 0 && attacker->roleSkillImpact.absorbMPscale > 0) {
            result->absorbMp = loss * attacker->roleSkillImpact.absorbMPscale;
            attacker->ChangeProValue(MP_Current, result->absorbMp, attacker, impact);
        }
        if (const Ref<ImpactHurtData> recorded = TakeRecorded(ResultKey::Ordinary)) {
            hurtType = recorded->hurtType;
            loss = recorded->hurtValue;
            if (recorded->absorbMp > 0)
                attacker->ChangeProValue(MP_Current, recorded->absorbMp, attacker, impact);
        }
    }

    RoleSkill& fighter;
    const Ref<RoleSkill> attacker;
    const Ref<ImpactData> impact;
    double loss; // negative for a gain
    bool isCrit;

    // These initializers read fighter and isCrit, so they must stay declared after them.
    RoleSkillImpact& engine = fighter.roleSkillImpact;
    PlaceRoleHurtType hurtType = isCrit ? PlaceRoleHurtType::Crit : PlaceRoleHurtType::Nomal;
    double absorbed = 0; // by the shield

private:
    void Defend() {
        using enum StateType;
        // Gains pass here too. Soul refuses them and shows as immune, while a dead fighter's gain
        // just becomes 0.
        if (loss <= 0) {
            if (fighter.HasAnyState({Soul}))
                ShrugOff();
            else if (fighter.isDead())
                loss = 0;
        } else if (fighter.HasAnyState({Immune, NoDie, Soul}) ||
                   engine.GetSelfDamageImmune(attacker, As<ImpactDamage>(impact))) {
            ShrugOff();
        } else if (!attacker || !attacker->roleSkillImpact.GetImpactIgnoreShields()) {
            // With a shield of 30, a loss of 100 leaves rest at 70 and absorbed at 30.
            const double rest = fighter.DoShield(loss);
            absorbed = loss - rest;
            loss = rest;
        }
    }

    void ShrugOff() {
        hurtType = PlaceRoleHurtType::Immune1;
        loss = 0;
    }

    void Drain(ImpactHurtData& result) {
        const float scale = attacker->roleSkillImpact.absorbHPscale;
        if (loss > 0 && scale > 0) {
            // Taken from what got past the shield: a loss of 70 at a scale of 0.5 heals the
            // attacker by 35.
            result.absorbHp = loss * scale;
            attacker->ChangeProValue(HP_Current, result.absorbHp, attacker, impact);
        }
    }

    void Reflect(ImpactHurtData& result) {
        if (engine.mImpactBackHurts.IsEmpty() || attacker->roleSkillImpact.backHurtFlage)
            return;
        result.backHurt = engine.GetBackHurtValue(attacker, loss, As<ImpactDamage>(impact));
        if (result.backHurt > 0)
            engine.SetStatsData(Stats::BackHurt, 1);
        attacker->ChangeProValue(HP_Current, -result.backHurt, &fighter, impact);
    }

    Ref<ImpactHurtData> TakeRecorded(ResultKey key) const {
        // Recorded results are looked up with the attacker, by impact, struck fighter and key, so
        // a change without an attacker has nothing to replay.
        return attacker ? attacker->roleSkillImpact.GetImpactHurtData(impact, fighter.startID(), key) : nullptr;
    }

    void Replay(const ImpactHurtData& recorded) {
        hurtType = recorded.hurtType;
        isCrit = hurtType == PlaceRoleHurtType::Crit;
        absorbed = recorded.absorbValue;
        // DoShield takes nothing off outside the server, so the recorded absorption is taken from
        // the shield here.
        if (absorbed > 0)
            fighter.rsDelegate->setProValue(Shield, -absorbed);
        fighter.lessNum = recorded.lessValue;
        loss = -recorded.hurtValue;

        if (recorded.absorbHp > 0)
            attacker->ChangeProValue(HP_Current, recorded.absorbHp, attacker, impact);
        // The flag bars a further strike-back at the attacker while this one runs. The nested
        // StartSetProValue on the attacker clears it at its end.
        if (recorded.backHurt > 0 && !std::exchange(attacker->roleSkillImpact.backHurtFlage, true))
            attacker->ChangeProValue(HP_Current, -recorded.backHurt, &fighter, impact);
    }

    void ReportCritical() {
        fighter.DoTriggers(TriggerConditionType::BeCrit, attacker);
        if (attacker)
            attacker->DoTriggers(TriggerConditionType::Crit, attacker);
    }

    void Share() {
        engine.CheckDamageShare();
        if (engine.nestedShares >= MostNestedShares)
            return;
        ++engine.nestedShares;
        double shared = 0;
        // The list is copied because the nested changes may alter it. Each share is cut from the
        // whole loss: of 100, a 30% share with two targets costs each of them 15 and leaves 70
        // here.
        for (const DamageShareData& share : List(engine.damageShareDatas)) {
            const double part = loss * share.baseData->m_Scale / 100;
            for (const Weak<RoleSkill>& sharer : share.targets)
                sharer->ChangeProValue(HP_Current, -(part / share.targets.Count()), attacker, share.baseData);
            shared += part;
        }
        --engine.nestedShares;
        // Shares that add up to more than 100% must not turn the loss into a gain.
        loss = std::max(loss - shared, 0.0);
    }

    void ReportDamage() {
        engine.SetStatsData(Stats::BeDamage, loss);
        if (!attacker)
            return;
        attacker->roleSkillImpact.SetStatsData(Stats::Damage, loss);
        attacker->skillDamge += loss;
        // Adds up fractions of maximum HP per target: losses of 125 and then 250 out of 1000 make
        // 0.375, which is reported as 37.
        const double taken = attacker->skillDamageTargets.GetOrAdd(&fighter) += loss / fighter.pro(HP_Max);
        fighter.DoTriggers(TriggerConditionType::SkillBeDamageScale, attacker, {.number = Truncate(taken * 100)});
    }
};

} // namespace

void RoleSkill::StartSetProValue(ProType t, double v, bool isCrit, const Ref<RoleSkill>& attacker,
                                 const Ref<ImpactData>& iData, bool bindChange, bool showNumTip, ResultKey cv) {
    ProChange change{.fighter = *this, .attacker = attacker, .impact = iData, .loss = pro(t) - v, .isCrit = isCrit};
    if (attacker)
        lastAttacker = attacker;
    if (t == HP_Current)
        change.SettleHp(cv);
    else
        change.SettleOther(t);

    // The delegate gets the signed change and not the new value, so nested changes made to the
    // same property in the meantime still count.
    rsDelegate->setProValue(t, -change.loss);
    if (t == HP_Current)
        CheckHpChange(-change.loss, pro(t), change.isCrit, attacker);

    if (showNumTip && display()) {
        // Only the displayed numbers are rounded; the property keeps its fractions.
        const auto shown = [](double value) { return Truncate(RoundToEven(value)); };
        display()->showProChange(t, -shown(change.loss), change.hurtType, attacker, shown(change.absorbed),
                                 shown(lessNum));
    }
    roleSkillImpact.backHurtFlage = false;
    if (!bindChange)
        roleSkillImpact.CheckBindPros();
}

void RoleSkill::ChangeProValue(ProType t, double change, const Ref<RoleSkill>& attacker, const Ref<ImpactData>& iData) {
    // Turned back into a loss by StartSetProValue: from 100, a change of -30 asks for 70 and gives
    // a loss of 30.
    StartSetProValue(t, pro(t) + change, false, attacker, iData);
}

double RoleSkill::DoShield(double v) {
    if (!isServer || v <= 0 || pro(Shield) <= 0)
        return v;
    // A shield of 150 against 100 leaves a rest of 0 and loses 100, so it never pays more than it
    // holds.
    const double rest = std::max(v - pro(Shield), 0.0);
    rsDelegate->setProValue(Shield, -(v - rest));
    return rest;
}

void RoleSkill::AddMP(double v) {
    // A gain is a negative loss, so SettleOther does not reach for the attacker, which is null
    // here.
    if (v > 0)
        ChangeProValue(MP_Current, v, nullptr, nullptr);
}

} // namespace game::battle
