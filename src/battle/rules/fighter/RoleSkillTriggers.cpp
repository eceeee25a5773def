/*
 * Decides which of a fighter's buffs answer an event and runs their actions. DoTriggers asks
 * CheckTrigger about each buff that listens for the event, then hands those that fire to
 * DoActions, and lastly passes the event to the impact engine. DeadEvent and CheckHpChange turn a
 * death or a change of HP into such events. Actions may raise further events, so DoTriggers can be
 * entered again before it returns.
 */
#include "battle/rules/fighter/RoleSkill.h"

#include "battle/rules/properties/Truncate.h"
#include "records/battle/Slots.h"

namespace game::battle {
namespace {

using enum TriggerConditionType;

std::optional<int> FirstParameter(const BuffTriggerActionData& data) {
    // A missing parameter stays distinct from 0: PassesOwnTest lets the buff through without one,
    // and Recount then sets no limit.
    return data.m_ParamDatas.IsEmpty() ? std::nullopt : std::optional(Truncate(data.m_ParamDatas.First()->m_P));
}

/// A counting trigger is applied once for each kind of buff of its groups that others have put on the holder. This
/// notes their number, and tells whether it has changed.
bool Recount(RoleSkill& holder, NewBuffData& counter, const BuffTriggerActionData& data) {
    if (data.m_ContainGroupIDs.IsEmpty())
        return false;
    Set<Ref<BuffActionData>> kinds;
    for (const auto& buff : holder.GetBuffs(data.m_ContainGroupIDs))
        if (buff->attack != &holder)
            kinds.Add(buff->baseData);
    if (kinds.Count() == counter.triggerDoNum)
        return false;
    const int limit = FirstParameter(data).value_or(0);
    // With a limit of 3, five kinds are noted as 3; a limit of 0 leaves all five.
    counter.triggerDoNum = limit > 0 ? std::min(kinds.Count(), limit) : kinds.Count();
    return true;
}

bool PassesOwnTest(RoleSkill& holder, NewBuffData& buff, const BuffTriggerActionData& data, const TriggerArgs& args) {
    const auto hpLeft = [&] { return holder.pro(ProType::HP_Current) / holder.pro(ProType::HP_Max); };
    const std::optional<int> parameter = FirstParameter(data);
    switch (data.m_triggerConditionType) {
    case HpAddValue:
        // Both HP tests are strict, so a fighter exactly at the threshold passes neither.
        return hpLeft() > data.hpScale / 100;
    case HpLessValue:
        return hpLeft() < data.hpScale / 100;
    case TargetContainBuffGroupID:
        return args.groups && ShareGroup(data.m_ContainGroupIDs, *args.groups);
    case MyContainBuffGroupIDNum:
        return Recount(holder, buff, data);
    case DeadRemove:
        return !args.number || !parameter || *args.number == *parameter;
    case SkillBeDamageScale:
        return !args.number || !parameter || *args.number >= *parameter;
    default:
        return true;
    }
}

} // namespace

void RoleSkill::DoTriggers(TriggerConditionType cType, const Ref<RoleSkill>& attacker, const TriggerArgs& args) {
    // All are examined before any runs, so that one buff's actions do not decide whether another fires.
    List<Ref<NewBuffData>> fired;
    // The references in the list keep a buff alive until its turn, even if the actions of an
    // earlier one remove it.
    for (const auto& buff : buffs)
        if (const auto data = buff->TriggerFor(cType); data && CheckTrigger(*buff, *data, attacker, args))
            fired.Add(buff);
    for (const auto& buff : fired)
        DoActions(*buff, *buff->TriggerFor(cType), attacker);

    roleSkillImpact.DoInfectTrigger(cType);
    roleSkillImpact.DoImpactTriggerToMe(cType);
}

bool RoleSkill::CheckTrigger(NewBuffData& buff, const BuffTriggerActionData& data, const Ref<RoleSkill>& attacker,
                             const TriggerArgs& args) {
    const int id = ToNumber(data.m_triggerConditionType) + data.m_ID;
    // The tests stop at the first that fails, so the chance is rolled only once the conditions
    // hold. Adding maxNum gives the roll a new id after each firing.
    const bool fires = buff.CheckCNum() && CheckConditionID(id, data.m_SelfConditions, attacker, this) &&
                       (!attacker || attacker->CheckConditionID(id, data.m_AttackerConditions, attacker, this)) &&
                       PassesOwnTest(*this, buff, data, args) &&
                       CheckRadomID(id + buff.maxNum, attacker, Truncate(data.m_Percent), 0, 100) &&
                       buff.oneRoundNum < data.m_OneRoundMaxNum && buff.maxNum < data.m_AllMaxNum;
    if (fires) {
        // Counted before any action runs, so a trigger whose actions raise the same event again
        // still meets its limits.
        ++buff.oneRoundNum;
        ++buff.maxNum;
    }
    return fires;
}

void RoleSkill::DoActions(NewBuffData& newBuff, const BuffTriggerActionData& data, const Ref<RoleSkill>& attacker) {
    int runs = 1;
    // Runs by the difference since the last firing: from 1 kind to 3 the actions run twice, and
    // from 3 back to 1 they are removed twice.
    if (data.m_triggerConditionType == MyContainBuffGroupIDNum)
        runs = newBuff.triggerDoNum - std::exchange(newBuff.lastTriggerDoNum, newBuff.triggerDoNum);

    for (; runs < 0; ++runs)
        RemoveActionDatas(data.m_ActionList, newBuff.attack);
    for (; runs > 0; --runs) {
        for (const auto& action : data.m_ActionList) {
            const ActionTargetType aim = action->m_TargetData->m_TargetType;
            // Damage aims at the attacker if there is one. The targets are found anew for every
            // action, since the one before may have changed who qualifies.
            const Fighters targets =
                attacker && aim == ActionTargetType::Damage ? Fighters{attacker} : TargetsOf(aim, action);
            RunAction(action, targets, data.m_impactDoUser ? attacker : this);
        }
    }
}

void RoleSkill::DeadEvent() {
    DoTriggers(Dead, lastAttacker);

    // This takes the slot for a position on the whole field, so it names no lane in camp 2. Records rely on that.
    const int lane = slot() - SlotCount * camp() + SlotCount;
    for (int other = 1; other <= SlotCount; ++other) {
        const Ref<RoleSkill> ally = rsDelegate->getRoleSkill(other, camp());
        if (!ally || ally == this)
            continue;
        // An ally whose front slot is the lane hears both events, this one first.
        if (FrontSlotOf(other) == lane)
            ally->DoTriggers(MyFirstDead, lastAttacker);
        ally->DoTriggers(OneFriendDead, lastAttacker);
    }

    // The copy holds the killer while its triggers run. A death without a known attacker raises no
    // MyKillEnemy.
    if (const Ref<RoleSkill> killer = lastAttacker)
        killer->DoTriggers(MyKillEnemy, killer);
}

void RoleSkill::CheckHpChange(double v, double nowV, bool isCrit, const Ref<RoleSkill>& attacker) {
    // StartSetProValue calls this after the change is applied, so the HP tests see the new value.
    // A change of 0, as when the shield took it all, counts as HpAddValue.
    if (attacker)
        DoTriggers(v < 0 ? HpLessValue : HpAddValue, attacker);
}

} // namespace game::battle
