/*
 * Works out one hit and takes it from the target's HP. The hit must first get past a dodge and
 * then a shield charge; either ends it with a recorded zero. Otherwise the main damage is
 * multiplied by a chain of factors, set against the target's reductions and written through the HP
 * setter, after which triggers and the hurt animation follow. The server decides dodges and shield
 * charges by itself, while a replay reads them from the record.
 */
#include "battle/rules/impacts/ImpactKinds.h"

#include "base/Numeric.h"
#include "battle/rules/random/RateManager.h"
#include "framework/BaseRandom.h"
#include "records/battle/Slots.h"

namespace game::battle {
namespace {

using enum ProType;

/// No defence and no penalty scales a hit further down than this.
constexpr double LeastFactor = 0.1;
// Applied after every factor, so even a hit that is reduced to nothing costs 1 HP.
constexpr double LeastDamage = 1;
// Comes on top of the hit itself: a critical hit counts 1.5 times before the attacker's own bonus.
constexpr double CriticalBonus = 0.5;

double Draw() {
    return BaseRandom::NextDouble(0, 1);
}

/// One hit. A replay runs the formula too, and the target's setter then puts the recorded result in its place.
struct DamageImpact : ImpactContext {
    void Apply() {
        // Cleared first, because the early returns below would otherwise leave the previous hit's
        // flags standing.
        engine.impactDamageCrit = false;
        engine.inHurt = false;
        if (carrier) {
            if (carrier->baseData->m_TargetData->m_TargetType == ActionTargetType::Damage)
                engine.SetStatsData(Stats::BackHurt, 1);
        } else {
            // Tested before the shield, so a dodged hit uses up no charge.
            if (Dodges())
                return target.DoTriggers(TriggerConditionType::Dodge, attacker);
            ProvokeFightBack();
        }
        if (ShieldTakesHit())
            return;

        const double main = MainDamage();
        const bool isCritical = DrawCritical();
        const double damage = FinalDamage(ScaledDamage(main, isCritical));
        // Set before the HP change, so that whatever the setter runs already sees this hit's flag.
        engine.impactDamageCrit = isCritical;
        target.StartSetProValue(HP_Current, target.pro(HP_Current) - std::max(damage, LeastDamage), isCritical,
                                attacker, impact);
        ReportHit();
        Flinch();
    }

    bool Dodges() {
        // Hit is a threshold and is not subtracted from the chance. With Dodge 0.3 and Hit 0.1 the
        // target dodges 30% of hits; with Hit 0.3 it dodges none.
        const bool dodges = target.isServer ? Draw() < target.pro(Dodge) && attacker->pro(Hit) < target.pro(Dodge)
                                            : !TakeRecorded(ResultKey::Dodge).IsNull();
        if (dodges)
            ReportMiss(ResultKey::Dodge, PlaceRoleHurtType::Dodge);
        return dodges;
    }

    // Only queues the attacker; the hit itself goes on. Attackers outside the front row are never
    // queued.
    void ProvokeFightBack() {
        if (target.isServer && engine.fightBackNum >= 1 && Draw() <= engine.fightBackScale && attacker &&
            IsFrontSlot(attacker->slot()))
            engine.AddFightBackTarget(attacker);
    }

    // One charge swallows a whole hit, whatever its size. A replay follows the record even when
    // its own count of charges is already 0, and then leaves that count alone.
    bool ShieldTakesHit() {
        const bool hasCharge = target.pro(ShieldHit) > 0;
        if (target.isServer ? !hasCharge : !TakeRecorded(ResultKey::ShieldHit))
            return false;
        if (hasCharge)
            target.rsDelegate->setProValue(ShieldHit, -1);
        ReportMiss(ResultKey::ShieldHit, PlaceRoleHurtType::Absorb);
        return true;
    }

    /// The server records it, and a replay shows it.
    void ReportMiss(ResultKey key, PlaceRoleHurtType shownAs) {
        // The value is 0 for either outcome; the key is what tells a dodge from an absorbed hit
        // when the record is read back.
        Record(0, key);
        if (display)
            display->showProChange(HP_Current, 0, shownAs, attacker, 0, 0);
    }

    /// The attack and the roll after the target's defences, and the true damage, which ignores them.
    double MainDamage() {
        // With an attack of 1000, a scale of 150 and a roll of 20 this is 1520; a resistance of
        // 0.3 then leaves 1064.
        const double base = attackPower() * hit->m_AttackScale / 100 + Roll();
        const bool pierces = Modifiers(ChangeResultType::DamageChangeTrueDamage).scale >= 1;
        // The cast works only while each damage type, and below each element, has the same number
        // as the property that resists it.
        const double defence = pierces ? 1 : Resisted(static_cast<ProType>(hit->m_DamageType));
        const double element = pierces || !isElemental() ? 1 : Resisted(static_cast<ProType>(hit->m_ResType));

        // Skips only the two resistances. It is part of the main damage, so the critical bonus,
        // the other factors and the reductions still scale it.
        const double trueDamage = attackPower() * hit->m_TrueDamageAttackScale / 100 + hit->m_TrueDamage +
                                  target.pro(HP_Max) * hit->m_TrueDamageScale / 100 +
                                  target.pro(HP_Current) * hit->m_TrueDamageScale1 / 100;
        const ResultChange trueChange = Modifiers(ChangeResultType::TrueDamageNum);
        return element * (base * defence) + trueDamage + trueDamage * trueChange.scale / 100 + trueChange.value;
    }

    /// Only the last case moves the seeded generator.
    float Roll() {
        // The second draw is made only when the first fails. With scales of 20 and 25, the minimum
        // comes up in 20% of hits and the maximum in 25% of the other 80%, which is also 20%.
        if (Draw() <= hit->m_MinDamageScale / 100)
            return hit->m_MinDamage;
        if (Draw() <= hit->m_MaxDamageScale / 100)
            return hit->m_MaxDamage;
        return RateManager::GetInstance().GetRange(hit->m_MinDamage, hit->m_MaxDamage);
    }

    // A resistance of 0.95 still lets 0.1 through, and a negative one gives 1, so it never raises
    // the damage.
    double Resisted(ProType resistance) const { return Clamp(1 - target.pro(resistance), LeastFactor, 1); }

    // Crit 0.3 against 0.1 with a `m_CriticalAdd` of 5 gives a chance of 0.25. A fighter that hits
    // itself never crits.
    bool DrawCritical() const {
        const double chance = attacker->pro(Crit) - target.pro(Be_Crit_Less) + hit->m_CriticalAdd / 100.0;
        return Draw() <= chance && !carrier && attacker != &target;
    }

    // The factors multiply, and each is raised to the least factor on its own: two that fall to 0
    // leave 0.1 * 0.1, or 1% of the damage.
    double ScaledDamage(double main, bool isCritical) {
        const double critical = isCritical ? attacker->pro(Crit_DamageC_Add) + CriticalBonus + 1 : 1;
        for (const double factor : {critical, SkillFactor(), ConditionalFactor(ImpactDamageType::Camp),
                                    ConditionalFactor(ImpactDamageType::Player), ElementFactor(), BuffFactor()})
            main *= std::max(factor, LeastFactor);
        return main;
    }

    // Percentages are summed before they become a factor: 20, 10 and -5 give 1.25.
    double SkillFactor() const {
        if (!attacker->useSkillData)
            return 1;
        const float percent = attacker->roleSkillImpact.GetSkillDamageChange(attacker->useSkillData->skillLocate) +
                              Modifiers(ChangeResultType::OneSkillDamageNum).scale + AreaModifiers().scale;
        return 1.0 + percent / 100;
    }

    double ConditionalFactor(ImpactDamageType kind) {
        const float dealt = attacker->roleSkillImpact.GetTargetDamageScale(&target, kind, hit->m_ResType);
        const float taken = engine.GetSelfDamageScale(attacker, hit, kind);
        return 1.0 + dealt / 100 + taken / 100;
    }

    // The per-target change that ImpactChangeTargetDamage stores on the skill counts for hits
    // without an element too. It is added, not multiplied: 0.8 and a change of 30 give 1.1.
    double ElementFactor() const {
        const double factor = isElemental() ? 1.0 - engine.elementsBeHurtScale : 1;
        return attacker->nowSkillData ? factor + attacker->nowSkillData->GetChangeDamage(&target) / 100.0 : factor;
    }

    // The two damage changes are kept as percentages, but the BeHurt scales are already fractions,
    // hence the uneven division.
    double BuffFactor() const {
        if (!carrier)
            return 1.0 + engine.noBuffBeHurtScale;
        return 1 + attacker->roleSkillImpact.attackerBuffDamageChange / 100.0 + engine.buffDamageChange / 100.0 +
               engine.buffBeHurtScale;
    }

    /// With the attacker's bonuses set against the target's reductions.
    double FinalDamage(double scaled) {
        // Capped at 1, so reductions can cancel the hit itself and no more than that.
        const double less =
            std::min(target.pro(Damage_Less) + target.pro(isPhysical() ? Physics_Damage_Less : Magic_Damage_Less), 1.0);
        if (less > 0)
            target.lessNum = less * scaled;
        // Bonuses and reductions are summed: 0.3 and 0.1 against 0.5 give a factor of 0.9.
        const double add =
            1 + attacker->pro(Damage_Add) + attacker->pro(isPhysical() ? Physics_Damage_Add : Magic_Damage_Add) - less;

        // The flat amounts come after the factor, so the target's reductions don't shrink them.
        const double damage = std::max(add, LeastFactor) * scaled +
                              Modifiers(ChangeResultType::OneSkillDamageNum).value + AreaModifiers().value;
        return Is<ImpactBackDamage>(hit) ? Modifiers(ChangeResultType::BackDamageNum).Apply(damage) : damage;
    }

    void ReportHit() {
        using enum TriggerConditionType;
        if (!attacker->nowSkillData)
            return;
        // Counted before the triggers run, so that hits landed by a trigger find the skill's first
        // hit already taken.
        if (++attacker->nowSkillData->hitNum == 1)
            target.DoTriggers(BeSkillFirstHit, attacker);
        target.DoTriggers(isPhysical() ? BePhysicDamage : BeMagicDamage, attacker);
        // Read again: those triggers may have landed further hits.
        if (attacker->nowSkillData->hitNum == 1)
            target.DoTriggers(isPhysical() ? BeFirstPhysicDamage : BeFirstMagicDamage, attacker);
    }

    // In the listed states the fighter is marked as hurt but keeps its pose. Otherwise one of two
    // animations plays, at even odds, unless an action, a defence pose or a changed form would be
    // interrupted.
    void Flinch() {
        using enum StateType;
        if (!display)
            return;
        if (target.HasAnyState({Down, Frozen, Sleep, Immune, Soul, Stone})) {
            engine.inHurt = true;
        } else if (!target.nowSkillActionData && display->getActionName() != "defense" && !engine.impactChangeForm) {
            display->setAction(BaseRandom::Next(10) < 5 ? "hurt1" : "hurt2", false);
            engine.inHurt = true;
        }
    }

    bool isPhysical() const { return hit->m_DamageType == PlaceRoleDamageType::Physics_D; }
    bool isElemental() const { return hit->m_ResType != PlaceRoleResType::None; }

    ResultChange Modifiers(ChangeResultType type) const { return attacker->roleSkillImpact.TryChangeResults(type); }
    ResultChange AreaModifiers() const {
        return hit->m_RangeType == PlaceRoleDamageRangeType::AOE ? Modifiers(ChangeResultType::AOEDamageNum)
                                                                 : ResultChange();
    }

    const Ref<ImpactDamage> hit = As<ImpactDamage>(impact);
    /// The target's buff that deals it, if any. Such damage is never dodged, fought back or critical.
    const Ref<NewBuffData> carrier = target.GetBuff(impact);
};

} // namespace

// The impact must be an ImpactDamage, since the formula reads the cast result without testing it.
void ApplyDamage(const ImpactContext& context) {
    DamageImpact{context}.Apply();
}

} // namespace game::battle
