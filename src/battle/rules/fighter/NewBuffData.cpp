/*
 * Holds the state of one buff layer and answers questions about it from its definition, its groups
 * and its counters. Init has to cover each field, as the object is used again for other buffs.
 * Most methods read baseData without a check, so it must be set before they are called.
 */
#include "battle/rules/fighter/NewBuffData.h"

#include "base/Format.h"
#include "battle/rules/BattlePublic.h"
#include "battle/rules/tables/BattleTexts.h"
#include "records/battle/skill/SkillData.h"

namespace game::battle {

void NewBuffData::Init() {
    baseData = nullptr;
    attack = nullptr;
    skill = nullptr;
    groupStatus.baseValue = 0;
    rejectGroupStatus.baseValue = 0;
    aStartID = startID = startRound = round = DoRound = 0;
    isInfectBuff = false;
    oneRoundNum = maxNum = conditionMaxNum = triggerDoNum = lastTriggerDoNum = 0;
    effectID = 0;
    shieldNum = shieldHitNum = 0;
    impactBuffInfect = nullptr;
    // The cached answer belongs to the old groups and would otherwise be given for the next buff.
    badBuff.reset();
    isDo = false;
    proBindPros.Clear();
    resistBuffGroups.Clear();
}

int64_t NewBuffData::GetOnlyID() const {
    // The parts overlap, as they do on the server: a start id from 16 on runs into the caster's.
    const auto plain = [](int value) -> uint64_t { return static_cast<uint32_t>(value); };
    // The two helpers differ for negative numbers: -1 fills all 64 bits here but only the low 32
    // in plain.
    const auto extended = [](int value) { return static_cast<uint64_t>(value); };
    // The parts are added, not or-ed, so overlapping bits carry upwards. Unsigned arithmetic makes
    // an overflow wrap. With round 5 and startRound 3 the middle parts are 5 * 2^40 and 3 * 2^30.
    return static_cast<int64_t>((plain(startID) << 50) + (plain(aStartID) << 54) + (plain(round) << 40) +
                                (extended(startRound) << 30) + extended(baseData->m_ID));
}

std::string NewBuffData::GetName() const {
    const Ref<BuffMsg_s_ITEM> row = BuffMsg_s_Table::singleton()->GetItemByID(baseData->m_NameID);
    return row ? row->content : Format("buff name{0}", baseData->m_NameID);
}

std::string NewBuffData::GetTip() const {
    const Ref<BuffMsg_s_ITEM> row = BuffMsg_s_Table::singleton()->GetItemByID(baseData->m_DescID);
    if (!row)
        return Format("buff tip:{0}", baseData->m_DescID);
    return skill ? skill->GetReplaceMsg(row->content) : row->content;
}

bool NewBuffData::IsBadBuff() {
    // Worked out once and kept until Init, so the groups must be in place before the first call.
    if (!badBuff)
        badBuff = BattlePublic::singleton()->badBuffGroups.ToList().Exists([this](int id) { return HasGroup(id); });
    return *badBuff;
}

Ref<BuffTriggerActionData> NewBuffData::TriggerFor(TriggerConditionType event) const {
    const auto trigger = isTrigger() ? As<BuffTriggerActionData>(baseData) : nullptr;
    return trigger && trigger->m_triggerConditionType == event ? trigger : nullptr;
}

bool NewBuffData::CheckCNum() {
    const auto trigger = As<BuffTriggerActionData>(baseData);
    // With a limit of 2, two calls return true and the third returns false without counting
    // further.
    if (!trigger || conditionMaxNum >= trigger->m_ConditionMaxNum)
        return false;
    ++conditionMaxNum;
    return true;
}

} // namespace game::battle
