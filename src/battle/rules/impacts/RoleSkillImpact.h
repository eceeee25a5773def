#pragma once

// The impact engine of one fighter: it applies the impacts that reach the fighter, and holds what the lasting ones
// have left. It is a part of its RoleSkill, and has that one's mode.
//
// AddImpact is the way in, and reads top to bottom. From there:
//
//     DamageImpact.cpp      a hit, from the dodge to the flinch
//     InstantImpact.cpp     the other kinds that act once
//     LastingImpact.cpp     the kinds that stay until their buff ends, applied and undone
//     RoleSkillImpact*.cpp  what the rest of the rules ask of that state
//
// Percentages of definitions are floats, properties are doubles, and each formula mixes the two as the server does.

#include "base/Dict.h"
#include "battle/rules/impacts/ImpactHolders.h"
#include "records/battle/Enums.h"
#include "records/battle/ProType.h"
#include "records/battle/action/Enums.h"
#include "records/battle/impact/Enums.h"
#include "records/battle/skill/Enums.h"

namespace game::battle {

class ActionData;
class BuffActionData;
class ImpactChangeAddBuffGroupRound;
class ImpactChangeForm;
class ImpactChangeResultType;
class ImpactCopyRole;
class ImpactDamage;
class ImpactData;
class ImpactHurtData;
class ImpactImmuneSelfDamage;
class NewBuffData;
class PlaceFightRoundSkillData;

/// Tells apart the results of one impact on one target: the compareV of an ImpactHurtData.
enum class ResultKey : uint8_t { Ordinary = 0, Dodge = 1, ShieldHit = 2 };

/// The sum of a fighter's modifiers of one kind of result.
struct ResultChange {
    double Apply(double result) const { return result + result * scale / 100 + value; }

    float scale = 0; // percent
    float value = 0;
};

class RoleSkillImpact {
public:
    explicit RoleSkillImpact(RoleSkill& roleSkill) : m_this(roleSkill) {}
    RoleSkillImpact(const RoleSkillImpact&) = delete;

    /// Applies an impact of `attack`, and runs what follows from it. False when the fighter is disabled, fails the
    /// impact's conditions or is proof against its kind. `impactOwnerData` is the buff that carries it, or null.
    bool AddImpact(const Ref<ImpactData>& data, const Ref<RoleSkill>& attack, const Ref<NewBuffData>& impactOwnerData);
    /// Applies or undoes a lasting impact.
    void AddImpactStatus(const Ref<ImpactData>& data, bool add, const Ref<RoleSkill>& attack,
                         const Ref<NewBuffData>& impactOwnerData);
    void RemoveImpacts(const List<Ref<ImpactData>>& impacts, const Ref<RoleSkill>& attack);

    /// The fighter has used a skill: makes the skill changes that waited for it, and drops the bonuses for one use.
    void FinishSkillUse(int skillID);
    void DoImpactChangeSkill(const ImpactChangeSkill& change, bool on);

    /// The impact that made this fighter, if it is a copy.
    const Ref<ImpactCopyRole>& M_ImpactCopyRole() const { return m_ImpactCopyRole; }
    void SetCopy(Ref<ImpactCopyRole> impact) { m_ImpactCopyRole = std::move(impact); }
    void CopyOver();

    /// The action that carries an impact of the fighter's skills, or null.
    Ref<ActionData> GetImpactParent(const Ref<ImpactData>& impact) const { return impactParents.Get(impact); }
    /// The one holder of an impact for each attacker, made on first use.
    template <class Impact>
    Ref<ImpactNew<Impact>> GetImpactNew(const Ref<RoleSkill>& attack, const Ref<Impact>& impact) {
        Ref<Object>& holder = impactDataNews.GetOrAdd(attack).GetOrAdd(impact);
        if (!holder)
            holder = New<ImpactNew<Impact>>(impact);
        return Cast<ImpactNew<Impact>>(holder);
    }
    bool GetImpactIsNull(ImpactType type) const;
    void AddFightBackTarget(const Ref<RoleSkill>& attacker);
    void SetStatsData(Stats stats, double value) const;

    // Results: RoleSkillImpactResults.cpp. They live in the attacker's record, under the id of their impact.

    /// Records a result for this fighter. Null in display mode, and without an impact or an attacker.
    Ref<ImpactHurtData> AddImpactHurtData(const Ref<ImpactData>& data, PlaceRoleHurtType hurtType, double hurtValue,
                                          const Ref<RoleSkill>& attack, double absorbValue = 0, double lessValue = 0,
                                          ResultKey key = ResultKey::Ordinary);
    /// Takes a result out of this fighter's records of the half-round, the current one first. Null in server mode.
    Ref<ImpactHurtData> GetImpactHurtData(const Ref<ImpactData>& data, int targetStartID,
                                          ResultKey key = ResultKey::Ordinary);
    /// Takes the oldest such result out of one record.
    static Ref<ImpactHurtData> FindImpactHurtData(PlaceFightRoundSkillData& record, const ImpactData& data,
                                                  int targetStartID, ResultKey key);
    /// The same, except that the impact's last result is left in.
    static Ref<ImpactHurtData> GetImpactHurtData(PlaceFightRoundSkillData& record, const ImpactData& data,
                                                 int targetStartID, ResultKey key);

    // What changes damage: RoleSkillImpactDamage.cpp. Scales are in percent.

    ResultChange TryChangeResults(ChangeResultType type) const;
    /// For damage of that element which this fighter deals.
    float GetTargetDamageScale(const Ref<RoleSkill>& target, ImpactDamageType kind, PlaceRoleResType element);
    /// For damage that it takes.
    float GetSelfDamageScale(const Ref<RoleSkill>& attack, const Ref<ImpactDamage>& damage, ImpactDamageType kind);
    bool GetSelfDamageImmune(const Ref<RoleSkill>& attack, const Ref<ImpactDamage>& damage);
    /// How much of the loss `v` goes back to the attacker, whose backHurtFlage it sets.
    double GetBackHurtValue(const Ref<RoleSkill>& attack, double v, const Ref<ImpactDamage>& damage);
    bool GetImpactIgnoreShields() const { return !impactIgnoreShields.IsEmpty(); }
    /// For the fighter's owner to call when Shield or ShieldHit changes. A drop uses up the oldest shield first.
    void RemoveShieldBuff(ProType type, double offset);

    void AddDamageShare(const Ref<ImpactDamageShare>& impact, const Ref<RoleSkill>& sharer);
    bool GetDamageShare(const Ref<ImpactDamageShare>& impact) const { return impactDamageShares.Contains(impact); }
    /// Forgets the sharers that have left or whose part has ended.
    void CheckDamageShare();

    float GetSkillDamageChange(SkillLocate locate) const { return skillDamageChanges.Get(locate); }
    float GetSkillCureChange(SkillLocate locate) const { return skillCureChanges.Get(locate); }
    int GetSkillCDChange(SkillLocate locate) const { return skillCDChanges.Get(locate); }
    float GetAmendScalePro(ProType type) const { return amendScalePros.Get(type); }

    // What reacts to buffs, events and properties: RoleSkillImpactReactions.cpp.

    /// Whether a buff that is about to be added is fended off, which may use up a resistance.
    bool CheckBuffIsResist(const BuffActionData& data, const Ref<RoleSkill>& attack);
    /// The rounds that this fighter adds to a buff that it casts.
    int GetAddBuffRound(const BuffActionData& data) const;

    /// The impact that makes a buff spread, or null.
    static Ref<ImpactBuffInfect> GetBuffActionImpact(const BuffActionData& data);
    /// Spreads a buff that this fighter has cast to others than `ignore`, if it is one that spreads.
    void DoInfect(const Ref<BuffActionData>& data, const Ref<RoleSkill>& attack, const Ref<RoleSkill>& ignore);
    void DoInfectTrigger(TriggerConditionType cType);

    void AddImpactTriggerToMe(const Ref<ImpactTriggerToMe>& impact);
    /// Ends the listening on both sides. Gives this fighter's registration, or null.
    Ref<ImpactTriggerToMeNew> RemoveImpactTriggerToMe(const Ref<ImpactTriggerToMe>& impact);
    void DoImpactTriggerToMe(TriggerConditionType cType);

    void CheckBindPros();
    /// Brings a binding's change up to date, or takes it back.
    void DoBindPros(ImpactProBindProNew& binding, bool add);

    // Of the last impact.
    bool inHurt = true; // it caused a visible reaction
    bool impactDamageCrit = false;
    /// Set while damage is on its way back to this fighter, so that it is not reflected once more.
    bool backHurtFlage = false;
    /// How many losses it is in the middle of passing on to its sharers.
    int nestedShares = 0;

    int onlyStatusID = -1;
    Dict<Ref<ImpactData>, Ref<ActionData>> impactParents;
    Ref<ImpactChangeForm> impactChangeForm; // display mode only

    int fightBackNum = 0;
    float fightBackScale = 0; // the chance, from 0 to 1
    int fightBackSkillID = 0;
    List<Weak<RoleSkill>> fightBackTargets;

    // Fractions.
    float absorbHPscale = 0;
    float absorbMPscale = 0;
    float elementsBeHurtScale = 0; // taken off elemental damage
    float buffBeHurtScale = 0;
    float noBuffBeHurtScale = 0;

    // Percentages.
    float buffDamageChange = 0;         // of the buff damage that it takes
    float attackerBuffDamageChange = 0; // and deals
    Dict<SkillLocate, float> skillDamageChanges;
    Dict<SkillLocate, float> skillCureChanges;
    Dict<ProType, float> amendScalePros; // of what property impacts do

    Dict<SkillLocate, int> skillCDChanges;
    List<Ref<ImpactChangeSkill>> impactChangeSkills; // waiting for their skill to be used

    // The lasting impacts in force, in the order of arrival.
    List<Ref<ImpactBackHurt>> mImpactBackHurts;
    List<Ref<ImpactAmendTargetDamage>> amendTargetDamages;
    List<Ref<ImpactAmendSelfDamage>> amendSelfDamages;
    List<Ref<ImpactImmuneSelfDamage>> immuneSelfDamages;
    List<Ref<ImpactNull>> impactNulls;
    List<Ref<ImpactIgnoreShield>> impactIgnoreShields;
    List<Ref<ImpactChangeResultType>> impactChangeResults;
    List<Ref<ImpactChangeAddBuffGroupRound>> impactChangeAddBuffGroupRounds;
    List<Ref<ImpactDamageShare>> impactDamageShares; // by which it takes a share of another's damage
    List<DamageShareData> damageShareDatas;
    List<Ref<NewBuffData>> shieldBuffs;
    Dict<Ref<ImpactBuffInfect>, Ref<BuffActionData>> impactBuffInfects;
    List<Ref<ImpactProBindProNew>> proBindPros;
    List<Ref<ImpactTriggerToMeNew>> impactTriggerToMeNews;

private:
    RoleSkill& m_this;
    Ref<ImpactCopyRole> m_ImpactCopyRole;
    Dict<Weak<RoleSkill>, Dict<Ref<ImpactData>, Ref<Object>>> impactDataNews;
};

} // namespace game::battle
