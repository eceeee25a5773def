/*
 * Builds one battle record by formula, with no random input, so repeated calls give the same
 * content. SampleBattle fills the data of each camp first, then walks the half-rounds and files
 * attacks and snapshots under the same half-round key. The helpers derive ids and numbers from
 * camp, slot and half-round, so entries in different tables agree.
 */
#include "bench/records/SampleBattle.h"

namespace game::battle {

namespace {

constexpr int Slots = 9;
constexpr int HalfRounds = 40;

int CardOf(int camp, int slot) {
    return 1000 * camp + slot;
}

template <class Key>
Dict<Key, double> Numbers(int count, int seed) {
    // Keys run from 1 to `count`, and the seed shifts every value: entry 2 with seed 3 is 38.
    Dict<Key, double> numbers;
    for (int i = 1; i <= count; ++i)
        numbers.Add(static_cast<Key>(i), 17.5 * i + seed);
    return numbers;
}

Ref<PlaceRoleData> Role(int camp, int slot) {
    const auto role = New<PlaceRoleData>();
    role->id = slot;
    role->camp = camp;
    role->cardId = CardOf(camp, slot);
    role->rarity = 4;
    role->pros = Numbers<ProType>(48, slot);
    role->basePros = Numbers<ProType>(20, slot);
    role->passiveSkills = {{30100 + slot, 3}, {30200 + slot, 1}};
    role->endMaxHp = 52000;
    return role;
}

Ref<PlaceRoleRoundData> Snapshot(int camp, int slot, int halfRound) {
    const auto snapshot = New<PlaceRoleRoundData>();
    snapshot->id = slot;
    snapshot->camp = camp;
    snapshot->startCardId = CardOf(camp, slot);
    snapshot->statusValue = halfRound % 3;
    snapshot->pros = Numbers<ProType>(24, halfRound);
    // Slots 4 and 8 get no buff, slot 7 gets three. The key keeps the slot in its low 16 bits, and
    // the shift needs 64 bits, as 700100 << 16 is over 45 billion.
    for (int buff = 0; buff < slot % 4; ++buff)
        snapshot->buffIDs.Add(int64_t{700100 + buff} << 16 | slot, halfRound / 2 + 2);
    return snapshot;
}

Ref<PlaceFightRoundData> Attack(int camp, int slot, int halfRound) {
    const auto attack = New<PlaceFightRoundData>();
    // Slots start at 1, so ids never repeat: half-round 0 takes 1 to 9, half-round 1 takes 10 to
    // 18.
    attack->id = halfRound * Slots + slot;
    attack->attackId = slot;
    attack->attackCamp = camp;
    attack->targetId = 1 + halfRound % Slots;
    attack->targetCamp = 3 - camp;

    PlaceFightRoundSkillData& skill = *attack->skillData;
    skill.skillID = 20100 + slot;
    for (int impact = 1; impact <= 3; ++impact) {
        const auto targets = New<SkillActionTargets>();
        targets->skillActionDataID = "6b29fc40-ca47-1067-b31d-00dd010662d" + std::to_string(impact);
        // Targets count from 1 whatever `targetId` is: slot 4 hits five, slot 5 only one.
        for (int target = 1; target <= 1 + slot % 5; ++target) {
            const auto hurt = New<ImpactHurtData>();
            hurt->hurtValue = -1250.5 * impact;
            hurt->targetStartID = 100 * attack->targetCamp + target;
            hurt->absorbValue = target == 1 ? 300 : 0;
            skill.impactHurt.GetOrAdd(skill.skillID * 10 + impact).Add(hurt);
            targets->roleIDs.Add(hurt->targetStartID);
        }
        skill.targets.Add(targets);
        skill.conditionDos.Add(impact, impact != 2);
    }
    return attack;
}

} // namespace

Ref<PlaceFightData> SampleBattle() {
    const auto fight = New<PlaceFightData>();
    fight->stageID = 1204;
    for (const int camp : {1, 2}) {
        const auto stats = New<FightStatsData>();
        fight->fightStatsDatas.Add(camp, stats);
        for (int slot = 1; slot <= Slots; ++slot) {
            fight->roles.Add(Role(camp, slot));
            fight->loadRoleModelIDs.Add(CardOf(camp, slot), true);
            stats->roleStatsDatas.Add(slot, New<RoleStatsData>())->datas = Numbers<Stats>(4, slot);
        }
    }
    for (int halfRound = 0; halfRound < HalfRounds; ++halfRound) {
        fight->roundDatas.Add(halfRound, New<PlaceRoundData>());
        for (int slot = 1; slot <= Slots; ++slot) {
            // Even half-rounds are camp 1's attacks and odd ones camp 2's, while both camps are
            // snapshotted in each.
            fight->fightDatas.GetOrAdd(halfRound).Add(Attack(1 + halfRound % 2, slot, halfRound));
            for (const int camp : {1, 2})
                fight->roleDatas.GetOrAdd(halfRound).Add(Snapshot(camp, slot, halfRound));
        }
    }
    return fight;
}

} // namespace game::battle
