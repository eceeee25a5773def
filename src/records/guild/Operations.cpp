/*
 * Resets and reads a member's boss records and sets the starting values of the saved guild data.
 */
#include "records/guild/PersonBattle.h"
#include "records/guild/UnionData.h"

namespace game::guild {

void UnionPersonBattleBossData::DayClear() {
    MaxDamage = 0;
    isChallenge = false;
}

int UnionPersonBattleData::GetBossLevel(int type) const {
    const Ref<UnionPersonBattleBossData> boss = GetBossDataByBossType(type);
    // Matches the initial BossLevel, so a missing record and a new one give the same level.
    return boss ? boss->BossLevel : 1;
}

Ref<UnionPersonBattleBossData> UnionPersonBattleData::GetBossDataByBossType(int type) const {
    return AllBossBattleData.Get(type);
}

double UnionPersonBattleData::GetSumDamage() const {
    double sum = 0;
    for (const auto& [type, boss] : AllBossBattleData)
        if (boss)
            sum += boss->MaxDamage;
    return sum;
}

void UnionPublicDatas::Create() {
    // Runs first, so that the values set below are the ones that stay.
    PlayerLogicDataBase::Create();
    centerServer = -1;
    lastExitUnionTime = DateTime::MinValue;
    lastModifyUnionNameTime = DateTime::MinValue;
}

} // namespace game::guild
