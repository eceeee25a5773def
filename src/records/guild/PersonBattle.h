#pragma once

#include "base/Dict.h"
#include "base/List.h"
#include "base/Ref.h"

namespace game::battle {
class PlaceFightData;
}

namespace game::guild {

/// How a member stands against one guild boss.
class UnionPersonBattleBossData : public Object {
public:
    static void Describe(Class<UnionPersonBattleBossData>& c);

    /// A new day: the best damage and the challenge go, the level stays.
    void DayClear();

    int type = 0;
    int BossLevel = 1;
    bool isChallenge = false;
    double MaxDamage = 0;
};

/// How a member stands against all guild bosses.
class UnionPersonBattleData : public Object {
public:
    static void Describe(Class<UnionPersonBattleData>& c);

    /// 1 for a boss never fought.
    int GetBossLevel(int type) const;
    /// Null for a boss never fought.
    Ref<UnionPersonBattleBossData> GetBossDataByBossType(int type) const;
    /// The best damages of all bosses added up.
    double GetSumDamage() const;

    Dict<int, Ref<UnionPersonBattleBossData>> AllBossBattleData;
};

/// The reply to fighting a guild boss.
class PersonBattleResult : public Object {
public:
    static void Describe(Class<PersonBattleResult>& c);

    Ref<UnionPersonBattleBossData> bossData;
    Ref<battle::PlaceFightData> fightData;
    List<int> RewradLevels;
};

} // namespace game::guild
