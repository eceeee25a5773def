/*
 * Settles condition and random tests on the server and lets clients read the outcomes back. They
 * are kept by key in a fighter's current record, which StartRecord replaces and RoundSkillData
 * creates on demand. A client that finds no entry takes the test as passed.
 */
#include "battle/rules/fighter/RoleSkill.h"

#include "framework/BaseRandom.h"

namespace game::battle {
namespace {

/// Keys wrap, and different tests may well share one. The server's do the same.
int OutcomeKey(uint32_t test, const RoleSkill& fighter, const Ref<RoleSkill>& target) {
    const auto own = static_cast<uint32_t>(fighter.startID());
    const auto other = static_cast<uint32_t>(target ? target->startID() : 0);
    // Test 5 with start ids 2 and 3 gives 5 + 524288 + 1536 = 525829.
    return static_cast<int>(test + (own << 18) + (other << 9));
}

bool Settle(PlaceFightRoundSkillData& record, int key, bool outcome) {
    // The first outcome under a key stays, so a repeated test is answered as before, whatever the
    // new evaluation gave.
    record.conditionDos.TryAdd(key, outcome);
    return record.conditionDos[key];
}

} // namespace

const Ref<PlaceFightRoundSkillData>& RoleSkill::RoundSkillData() {
    if (!_roundSkillData)
        StartRecord(0);
    return _roundSkillData;
}

void RoleSkill::StartRecord(int skillID) {
    _roundSkillData = New<PlaceFightRoundSkillData>();
    _roundSkillData->skillID = skillID;
}

// The outcome goes into the attacker's record, even when this fighter is the target. Without an
// attacker a server records nothing and a client passes the test.
bool RoleSkill::CheckConditionID(int id, const Conditions& datas, const Ref<RoleSkill>& attack,
                                 const Ref<RoleSkill>& target) {
    if (datas.IsEmpty())
        return true;
    const int key = OutcomeKey(id, *this, target);
    if (!isServer)
        return !attack || attack->RoundSkillData()->conditionDos.Get(key, true);
    const bool outcome = CheckConformToCondition(datas, attack) > 0;
    return attack ? Settle(*attack->RoundSkillData(), key, outcome) : outcome;
}

bool RoleSkill::CheckRadomID(int id, const Ref<RoleSkill>& target, int random, int min, int max) {
    // With random 30, id 7 and round 2, the test part is 30 + 112 + 2 = 144.
    const int key = OutcomeKey(random + static_cast<uint32_t>(id) * 16 + nowRound, *this, target);
    if (!isServer)
        return RoundSkillData()->conditionDos.Get(key, true);
    return Settle(*RoundSkillData(), key, BaseRandom::Next(min, max) < random);
}

} // namespace game::battle
