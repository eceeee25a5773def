#pragma once

// One fighter's skills and buffs during a battle. The server runs these same rules, so the order of steps, the
// precision of numbers and the keys of outcomes are all part of the protocol, oddities included.
//
// In *server mode* it draws every chance, evaluates every condition, computes every result, and writes all of them
// into the round skill record. In *display mode* it reads them back from that record, and drives what is seen. The
// bookkeeping (cooldowns, costs, buffs, triggers, rounds) is the same in both.
//
// It holds neither its delegates nor other fighters. A buff outlasts its caster's removal and still asks about it, so
// whoever runs the battle keeps every fighter, with its delegates, until the battle is over. Main thread only.

#include "battle/rules/definitions/SkillLookups.h"
#include "battle/rules/fighter/EventActions.h"
#include "battle/rules/fighter/NewBuffData.h"
#include "battle/rules/fighter/NewSkillData.h"
#include "battle/rules/fighter/RoleSkillDelegate.h"
#include "battle/rules/impacts/RoleSkillImpact.h"
#include "battle/rules/status/StatusBits.h"
#include "records/battle/action/BulletActionData.h"
#include "records/battle/action/PassiveActionData.h"
#include "records/battle/impact/ImpactData.h"
#include "records/battle/record/PlaceFightRoundData.h"

namespace game::battle {

class BaseActionData;
enum class ConditionScope;

using Actions = List<Ref<ActionData>>;

/// What some events tell their trigger buffs.
struct TriggerArgs {
    /// For DeadRemove the camp's losses so far; for SkillBeDamageScale a percentage of the maximum HP.
    std::optional<int> number;
    /// For TargetContainBuffGroupID those of the new buff, which must outlive the call; else none.
    const BuffGroups* groups = nullptr;
};

class RoleSkill : public Object {
public:
    /// The seconds of one frame of a timeline.
    static constexpr float B_FRAMETIME = 0.0333f;
    /// Lets CheckSkillIsUse choose.
    static constexpr int AnySkill = -1;
    // The arguments of RoundAttackOver.
    static constexpr int AttackHalf = 1;
    static constexpr int DefenseHalf = 2;

    RoleSkill(bool server, Weak<RoleSkillDelegate> data, Weak<RoleSkillClientDelegate> cData = nullptr)
        : isServer(server), rsDelegate(std::move(data)), rscDelegate(std::move(cData)) {}

    /// Takes the fighter out of the battle: ends its buffs and its being a copy, and disables it.
    void Clear();

    // The fighter, through its delegates.

    double pro(ProType t) const { return rsDelegate->getProValue(t); }
    int slot() const { return rsDelegate->getID(); }
    int camp() const { return rsDelegate->getCamp(); }
    int startID() const { return rsDelegate->getStartID(); }
    bool isDead() const { return rsDelegate->getStatus(FightConst::S_DEAD); }
    bool HasAnyState(std::initializer_list<StateType> states) const;
    /// The client's delegate in display mode; null when nothing is to be shown.
    Ref<RoleSkillClientDelegate> display() const { return isServer ? nullptr : rscDelegate.Lock(); }

    // Skills: RoleSkill.cpp. Look-ups give the first match, or null.

    /// A skill may be in several slots. Adding it to one a second time enables it again.
    virtual void AddSkill(const Ref<SkillData>& data, bool isAuto, SkillLocate locate);
    void RemoveSkill(int id);
    void RemoveAllSkill();
    void SetSkillEnable(int id, bool enabled);
    Ref<NewSkillData> GetSkill(int id) const;
    Ref<NewSkillData> GetSkill(int id, SkillLocate locate) const;
    /// Among the enabled ones.
    Ref<NewSkillData> GetSkillLocate(SkillLocate locate) const;
    List<Ref<NewSkillData>> GetSkills(SkillType type) const;
    /// With a definition that may be edited.
    Ref<NewSkillData> GetCloneSkill(int id) const;

    /// True while it is cooling down.
    bool CheckSkillCD(const SkillData& data) const { return skillCDs.ContainsKey(data.m_ID); }
    void RemoveSkillCD(const Ref<NewSkillData>& skill);
    void RunCD();
    bool CheckCost(const SkillData& data) const;
    void DoSkillCost(const SkillData& data);

    /// The skill to use now; in display mode the recorded one.
    Ref<NewSkillData> CheckSkillIsUse(int id);
    Ref<NewSkillData> GetUseSkill() { return CheckSkillIsUse(AnySkill); }
    bool GetSkillIsUse(int id);
    Ref<NewSkillData> GetRoundUseSkillData() const;
    /// False when there is no such skill. The slot Normal finds it in any slot. A replay sets the record first.
    bool UseSkill(int id, SkillLocate locate);

    // Passive skills: RoleSkillPassives.cpp.

    /// Once all skills are added: lets the passive ones edit the others, and applies them.
    void SkillInitOver();
    /// Applies passiveWildcardReplaceDatas to a skill.
    void CheckPassiveSkills(int id);
    /// Indexes a skill's tree, when it is added and after each edit.
    void CheckSkillImpactAction(const Ref<NewSkillData>& nData);
    /// The skill whose tree has this action as the carrier of an impact, or null.
    Ref<SkillData> GetActionDataSkill(const Ref<ActionData>& action) const;

    // Actions: RoleSkillActions.cpp. The fighter is their caster.

    void DoActions(const Ref<SkillData>& skill);
    void DoActions(const Ref<BulletActionData>& bullet, const Fighters& targets);
    void DoActions(const Ref<BuffActionData>& buff, const Fighters& targets);
    /// What follows from an impact; with `checkc` only if its conditions hold.
    void DoActions(const Ref<ImpactData>& data, const Ref<RoleSkill>& target, bool checkc);
    /// The impacts come from `source` if that is given.
    void DoImpactAction(const Ref<ImpactActionData>& data, const Fighters& targets, const Ref<RoleSkill>& source,
                        const Ref<NewBuffData>& impactOwnerData);
    /// The bullet has arrived.
    void DoBullet(const Ref<BulletActionData>& data, const Ref<RoleSkill>& target);
    Fighters TargetsOf(ActionTargetType type, const Ref<ActionData>& action, const Ref<RoleSkill>& ignore = nullptr);
    void TargetsOf(ActionTargetType type, const Ref<ActionData>& action, const Ref<RoleSkill>& ignore, Fighters& into);

    // The timeline of display mode: RoleSkillTimeline.cpp.

    /// Every frame. It goes by the time of the animation.
    void Excute(float t);
    void DoFrame(int nowFrame);
    /// The animation is over: runs whatever still waits for a frame event.
    void ActionEnd();
    bool GetEventActionIsOver() const { return eventActionDatas.IsEmpty(); }
    bool GetSkillIsNomal() const;
    bool GetIsMeleeAttack() const;

    // Buffs: RoleSkillBuffs.cpp. The fighter is their holder.

    /// `isStart` adds all the layers of one application.
    void AddBuff(const Ref<BuffActionData>& data, const Ref<RoleSkill>& attack, bool isStart, bool isInfect);
    /// Also removes the buff that the new one would replace.
    bool CheckBuffIsAdd(const Ref<BuffActionData>& data, const Ref<RoleSkill>& attack);
    void RemoveBuff(Ref<NewBuffData> buff);
    void DoActions(const Ref<NewBuffData>& buff);
    /// Undoes the lasting impacts of these actions.
    void RemoveActionDatas(const Actions& datas, const Ref<RoleSkill>& attack);
    void AddBuffsRound(int rounds);

    /// What the fighter's skills can lay on the fighters of a field, itself among them.
    struct Reach {
        /// Buffs, each definition as often as it can stand on one holder at once.
        int buffs = 0;
        /// The bits of the states that their impacts set.
        int states = 0;

        Reach& operator+=(const Reach& other) {
            buffs += other.buffs;
            states |= other.states;
            return *this;
        }
    };
    /// From the skills it has now: RoleSkillReach.cpp.
    Reach SkillsReach() const;
    /// Makes room for `count` buffs at once, at the fighter's setting up: the list grows to hold them, and buffs made
    /// now (up to SpentBuffsKept over all calls, and none while as many spent ones wait) serve as its first new ones,
    /// so that the fight's first buffs take no memory.
    void ReadyForBuffs(int count);

    /// In the order of arrival.
    const List<Ref<NewBuffData>>& GetBuffs() const { return buffs; }
    /// A buff comes once for each of the groups that it is in.
    List<Ref<NewBuffData>> GetBuffs(const BuffGroups& groups) const;
    Ref<NewBuffData> GetBuff(const Ref<BuffActionData>& data) const;
    /// The first buff that has the impact in one of its own actions.
    Ref<NewBuffData> GetBuff(const Ref<ImpactData>& impact) const;
    bool CheckBuffContainGroup(int id) const;

    // Rounds: RoleSkillRounds.cpp. In each, the fighter's camp has one half to attack and one to defend.

    void WaveStart(bool isBoss);
    /// The attack half of round `n` begins. Only this moves nowRound.
    void RoundStart(int n);
    /// The defence half begins. True when that applied a buff.
    bool RoundDefense(int n);
    void RoundAttackOver(int half);
    /// Counts once after each RoundStart.
    void RoundEnd();
    int roundDoing() const { return _roundDoing; }

    // Trigger buffs: RoleSkillTriggers.cpp.

    void DoTriggers(TriggerConditionType cType, const Ref<RoleSkill>& attacker = nullptr, const TriggerArgs& args = {});
    /// For the fighter's owner to call when it dies.
    void DeadEvent();
    void CheckHpChange(double v, double nowV, bool isCrit, const Ref<RoleSkill>& attacker);

    // Properties: RoleSkillProperties.cpp.

    /// Every change that the rules make goes through here, with `v` as the value asked for. It passes immunities,
    /// shields and shares and is recorded, or is replaced by the recorded result with key `cv`. A `bindChange` comes
    /// from a property binding, and does not evaluate the bindings again.
    void StartSetProValue(ProType t, double v, bool isCrit, const Ref<RoleSkill>& attacker,
                          const Ref<ImpactData>& iData, bool bindChange = false, bool showNumTip = true,
                          ResultKey cv = ResultKey::Ordinary);
    /// StartSetProValue with the current value plus `change`.
    void ChangeProValue(ProType t, double change, const Ref<RoleSkill>& attacker, const Ref<ImpactData>& iData);
    /// Gives what is left of a damage after the shield. In display mode the record says what the shield takes.
    double DoShield(double v);
    void AddMP(double v);

    // Conditions: RoleSkillConditions.cpp.

    /// Evaluates rows of the condition table for this fighter: 0 when they fail, else a count of what matched.
    int CheckConformToCondition(const Conditions& datas, const Ref<RoleSkill>& attack = nullptr,
                                const Ref<NewSkillData>& nowSkill = nullptr);
    Fighters GetTargetRoleSkills(ConditionScope scope, bool checkOwn);
    /// The fighters that conditions have found since the last use of a skill in server mode.
    const List<Weak<RoleSkill>>& SpecialSkillTargets() const { return _specialSkillTargets; }
    // 1 when one of its skills deals elemental damage of that kind, else 0.
    int GetMagicResDamage() const { return !magicResImpactDamages.IsEmpty(); }
    int GetPhysicsResDamage() const { return !physicsResImpactDamages.IsEmpty(); }
    int GetResDamage() const { return !resImpactDamages.IsEmpty(); }

    // Recorded outcomes: RoleSkillOutcomes.cpp. The first one under a key stands, and one that is absent passes.

    /// The record of the current use. Never null.
    const Ref<PlaceFightRoundSkillData>& RoundSkillData();
    void SetRoundSkillData(Ref<PlaceFightRoundSkillData> record) { _roundSkillData = std::move(record); }
    /// Whether this fighter meets the conditions. The outcome is in the record of `attack`.
    bool CheckConditionID(int id, const Conditions& datas, const Ref<RoleSkill>& attack, const Ref<RoleSkill>& target);
    /// Whether a draw from [min, max) is below `random`. The outcome is in this fighter's record.
    bool CheckRadomID(int id, const Ref<RoleSkill>& target, int random, int min, int max);

    const bool isServer;
    const Weak<RoleSkillDelegate> rsDelegate;
    const Weak<RoleSkillClientDelegate> rscDelegate;
    RoleSkillImpact roleSkillImpact{*this};

    // Set by the fighter's owner.
    bool IsEnable = true;
    int nowRound = 1;
    bool copySummon = false; // a copy impact made it
    List<Ref<PassiveWildcardReplaceData>> passiveWildcardReplaceDatas;

    List<Ref<NewSkillData>> skills; // in the order of registration
    List<Ref<NewSkillData>> passiveSkills;
    Ref<NewSkillData> useSkillData;               // the one used last, passive ones included
    Ref<NewSkillData> nowSkillData;               // the same without those
    Ref<NewSkillActionData> nowSkillActionData;   // null unless a timeline plays
    Ref<NewSkillActionData> endedSkillActionData; // the last one that ended, to serve the next timeline

    Weak<RoleSkill> lastAttacker;
    double lessNum = 0;                               // what reductions took off the current hit
    double skillDamge = 0;                            // dealt by the current use
    Dict<Weak<RoleSkill>, double> skillDamageTargets; // the same, as shares of the targets' maximum HP

    bool isAttackRound = true;
    bool waveBoss = false;

private:
    bool CannotAct() const;
    bool IsReady(const Ref<NewSkillData>& skill);
    void StartRecord(int skillID);

    void RunAction(const Ref<ActionData>& action, const Fighters& targets, const Ref<RoleSkill>& source = nullptr,
                   const Ref<NewBuffData>& owner = nullptr);
    /// On that one target alone, through a kept list.
    void RunActionOn(const Ref<ActionData>& action, const Ref<RoleSkill>& target,
                     const Ref<NewBuffData>& owner = nullptr);
    void RunOnOwnTargets(const Ref<ActionData>& action);
    void RunFollowUp(const Ref<ActionData>& action, const Ref<RoleSkill>& target);
    bool MayHit(const ActionData& action, const Ref<RoleSkill>& target);

    void TryDoSkillActionID(NewSkillData& skill);
    void UseSkill_C(const NewSkillData& skill);
    /// Without `force`, an action that names a frame event waits for it.
    void DoActionData_C(const Actions& datas, bool force);
    void AddEventActionData(const Ref<ActionData>& data);
    /// Makes room in the waiting sets for what the skill's uses make wait, so that they allocate nothing.
    void ReserveEventActions(const SkillData& skill);
    void PlayEvent(const Ref<BaseActionData>& event);

    Ref<NewBuffData> MakeBuff(const Ref<BuffActionData>& data, const Ref<RoleSkill>& attack);
    void ApplyBuff(const Ref<NewBuffData>& buff);
    void UndoBuff(const Ref<NewBuffData>& buff);
    void StartBuffRound(const Ref<NewBuffData>& buff);

    bool CheckTrigger(NewBuffData& buff, const BuffTriggerActionData& data, const Ref<RoleSkill>& attacker,
                      const TriggerArgs& args);
    void DoActions(NewBuffData& newBuff, const BuffTriggerActionData& data, const Ref<RoleSkill>& attacker);

    int Evaluate(const ConditionItem& row, const Ref<NewSkillData>& nowSkill);
    bool FindOnField(int campSelector, const std::function<bool(RoleSkill&)>& matches);

    Dict<int, int> skillCDs; // by skill id, the last round of its cooldown
    List<Ref<NewBuffData>> buffs;
    /// Buffs that ended, and those made at the setting up: the latest that nothing else holds serves as the next new
    /// buff, so that a buff cast again and again takes no memory. One that is still held (by the HUD that shows it, or
    /// a caller that goes on reading it) waits here as it was until it is let go. At most SpentBuffsKept.
    List<Ref<NewBuffData>> spentBuffs;
    static constexpr int SpentBuffsKept = 8;
    int readiedBuffs = 0;                                  // made by ReadyForBuffs
    Dict<std::string, Ref<NewSkillData>> actionDataSkills; // by the action's GUID
    List<Ref<ImpactDamage>> magicResImpactDamages;
    List<Ref<ImpactDamage>> physicsResImpactDamages;
    List<Ref<ImpactDamage>> resImpactDamages;
    EventActions eventActionDatas;
    EventActions endingEventActions; // what waits while the skill ends, kept for its room
    bool endingActions = false;
    Ref<PlaceFightRoundSkillData> _roundSkillData;
    List<Weak<RoleSkill>> _specialSkillTargets;
    int _roundDoing = 0;
    bool attackEnd = false;
    bool defenseEnd = false;
};

class RolePassiveSkill : public RoleSkill {
public:
    using RoleSkill::RoleSkill;
};

} // namespace game::battle
