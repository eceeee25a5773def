/*
 * Keeps track of when a fighter's skill may next be used and of the damage changes gathered for
 * its targets. Init sets the first round, and UseInit sets the next one after a use and drops what
 * that use gathered.
 */
#include "battle/rules/fighter/NewSkillData.h"

#include "battle/rules/definitions/ConditionKind.h"
#include "battle/rules/definitions/FightSkillData.h"
#include "battle/rules/definitions/SkillLookups.h"
#include "framework/BaseRandom.h"
#include "records/battle/impact/InstantImpacts.h"

namespace game::battle {
namespace {

/// At least one round. A reversed range gives its first bound.
int DrawInterval(const ConditionItem& rounds, int change) {
    // The + 1 makes P2 itself a possible result, as the upper bound is exclusive. P1 = 2, P2 = 4
    // and a change of -1 draw from 1 to 3.
    const int fewest = std::max(rounds.P1 + change, 1);
    return BaseRandom::Next(fewest, std::max(rounds.P2 + change + 1, fewest));
}

/// For a fighter that is there from the start, the first interval includes round 1.
int FirstUseRound(int interval, int nowRound) {
    // An interval of 3 gives round 3 at the start, but round 7 for a fighter that joins in round
    // 4.
    return nowRound < 2 ? interval : interval + nowRound;
}

} // namespace

void NewSkillData::Init(int nowRound) {
    const Ref<ConditionItem> rounds = FindCondition(baseData->m_Conditions, ConditionKind::Round);
    if (!rounds)
        return;
    roundCondition = rounds;
    // P3 counts only at the start of a battle, and then no random number is drawn.
    useRound = nowRound <= 1 && rounds->P3 >= 1 ? rounds->P3 : FirstUseRound(DrawInterval(*rounds, 0), nowRound);
}

void NewSkillData::UseInit(int nowRound, int cdChange) {
    useRound = roundCondition ? nowRound + DrawInterval(*roundCondition, cdChange) : -1;
    hitNum = 0;
    changeDamages.Clear();
}

void NewSkillData::SetDownUseRound(int nowRound) {
    // Takes the shortest interval instead of drawing one.
    if (roundCondition)
        useRound = FirstUseRound(std::max(roundCondition->P1, 1), nowRound);
}

void NewSkillData::AddChangeDamage(const Ref<RoleSkill>& target, const Ref<ImpactChangeTargetDamage>& damage) {
    if (damage)
        changeDamages.GetOrAdd(target).Add(damage);
}

float NewSkillData::GetChangeDamage(const Ref<RoleSkill>& target) const {
    // Changes add up: 10 and 15 give 25, and a target without any gives 0.
    float percent = 0;
    for (const auto& change : changeDamages.Get(target))
        percent += change->m_change_damage_scale;
    return percent;
}

Ref<SkillActionData> NewSkillData::GetSkillActionData() const {
    return FightSkillData::singleton()->GetSkillAction(ownActionID());
}

void NewSkillData::CloneSkillData() {
    // Only the first call clones; another would throw away the changes made to the copy since.
    if (!std::exchange(_cloneSkillDataFlag, true))
        baseData = FightSkillData::singleton()->GetNewSkill(baseData->m_ID);
}

} // namespace game::battle
