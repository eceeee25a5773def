/*
 * Takes a fighter's buffs through a round: the start, the defending half, the close of each half
 * and the end. RoundStart opens the round and resets the flags that the later calls test, so it
 * must come first. Each buff's RoundMode decides at which of these points it is applied or undone,
 * while trigger buffs are left to DoTriggers. RoundEnd then removes what has run out.
 */
#include "battle/rules/fighter/RoleSkill.h"

#include "battle/rules/Values.h"
#include "battle/rules/fighter/RoundMode.h"
#include "battle/rules/properties/Truncate.h"
#include "records/battle/Slots.h"

// Applying a buff may add or remove others, so these walks go by index and meet the list as it then is.

namespace game::battle {
namespace {

bool EndsWithCaster(const NewBuffData& buff) {
    // A buff without a caster, or whose caster is still enabled and alive, does not end this way.
    const Ref<RoleSkill> caster = buff.attack;
    if (!caster || (caster->IsEnable && !caster->isDead()))
        return false;
    return buff.baseData->m_ClearWhenDie ||
           (caster->copySummon && buff.skill && buff.skill->m_SkillType == SkillType::Passive);
}

/// Whether so many rounds have passed since the buff was last repeated, which it then counts as being.
bool TakeTurn(NewBuffData& buff, int round, int interval) {
    // With DoRound at 2 and an interval of 3, round 4 is too early; round 5 passes and becomes the
    // new DoRound.
    if (round - buff.DoRound < interval)
        return false;
    buff.DoRound = round;
    return true;
}

} // namespace

void RoleSkill::WaveStart(bool isBoss) {
    waveBoss = isBoss;
    DoTriggers(TriggerConditionType::WaveFightStart);
    if (isBoss)
        DoTriggers(TriggerConditionType::WaveBossFightStart);
}

void RoleSkill::RoundStart(int n) {
    nowRound = n;
    isAttackRound = true;
    attackEnd = defenseEnd = false;
    _roundDoing = 1;
    DoTriggers(TriggerConditionType::RoundStart);

    for (int i = 0; i < buffs.Count(); ++i) {
        // Held by its own reference, since applying the buff may take it off the list.
        const Ref<NewBuffData> buff = buffs[i];
        buff->oneRoundNum = 0;
        // The round named by the buff is its last: with 5 it still starts in round 5, and RoundEnd
        // removes it when that round closes.
        if (buff->round >= n)
            StartBuffRound(buff);
    }
}

void RoleSkill::StartBuffRound(const Ref<NewBuffData>& buff) {
    if (const auto everyRounds = buff->TriggerFor(TriggerConditionType::NumRound)) {
        const auto& parameters = everyRounds->m_ParamDatas;
        if (TakeTurn(*buff, nowRound, parameters.IsEmpty() ? 1 : Truncate(parameters.First()->m_P))) {
            buff->isDo = true;
            DoTriggers(TriggerConditionType::NumRound);
        }
    }
    if (buff->isTrigger())
        return;

    const int interval = buff->baseData->m_ResultNum;
    switch (RoundModeOf(*buff->baseData)) {
    case RoundMode::PeriodicLater:
    case RoundMode::Periodic:
        // With an interval the buff repeats each time so many rounds have passed; without one it
        // is applied only if it is not yet in force.
        if (interval > 0 ? TakeTurn(*buff, nowRound, interval) : !buff->isDo)
            ApplyBuff(buff);
        break;
    case RoundMode::WhileAttacking:
    case RoundMode::FromNextHalf:
        if (!buff->isDo)
            ApplyBuff(buff);
        break;
    case RoundMode::WhileDefending:
        // The new round opens with the attacking half, so what RoundDefense applied is withdrawn
        // until it applies it again.
        UndoBuff(buff);
        break;
    }
}

bool RoleSkill::RoundDefense(int n) {
    isAttackRound = false;
    bool applied = false;
    for (int i = 0; i < buffs.Count(); ++i) {
        const Ref<NewBuffData> buff = buffs[i];
        if (buff->isTrigger())
            continue;
        const RoundMode mode = RoundModeOf(*buff->baseData);
        if (mode == RoundMode::WhileAttacking) {
            UndoBuff(buff);
        } else if ((mode == RoundMode::WhileDefending || mode == RoundMode::FromNextHalf) && !buff->isDo) {
            // A FromNextHalf buff gained after the round started gets its first chance here, and
            // unlike WhileAttacking it is not undone when the halves change.
            ApplyBuff(buff);
            applied = true;
        }
    }
    return applied;
}

void RoleSkill::RoundAttackOver(int half) {
    // Each half closes once a round; a repeated call finds its flag already set and grants no
    // second helping of MP.
    if (std::exchange(half == AttackHalf ? attackEnd : defenseEnd, true))
        return;
    // The halves have the numbers of the modes WhileAttacking and WhileDefending.
    for (int i = 0; i < buffs.Count(); ++i)
        if (const Ref<NewBuffData> buff = buffs[i]; !buff->isTrigger() && buff->baseData->m_RoundStart == half)
            UndoBuff(buff);

    if (half == DefenseHalf)
        DoTriggers(TriggerConditionType::DefenseRoundEnd, this);
    else if (half == AttackHalf)
        AddMP(IsFrontSlot(slot()) ? Place::Value::Get().frontAddMp : Place::Value::Get().backAddMp);
}

void RoleSkill::RoundEnd() {
    // RoundStart sets the count to 1, so the first call brings it to 0 and goes on, and a further
    // call returns before cooldowns run twice.
    if (_roundDoing <= 0 || --_roundDoing > 0)
        return;
    RunCD();
    const auto isOver = [this](const auto& buff) { return nowRound >= buff->round || EndsWithCaster(*buff); };
    // Handed over, so that a buff that nothing else holds serves again.
    for (Ref<NewBuffData>& buff : buffs.FindAll(isOver))
        RemoveBuff(std::move(buff));
    roleSkillImpact.CheckDamageShare();
}

} // namespace game::battle
