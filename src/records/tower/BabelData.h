#pragma once

#include "base/Dict.h"
#include "base/Guid.h"
#include "base/List.h"
#include "base/Ref.h"
#include "records/battle/ProType.h"
#include "records/reward/RewardSet.h"
#include "records/tower/Ranking.h"

namespace game::battle {
class PlaceFightData;
}

namespace game::drop {
class DropNetData;
}

namespace game::hero {
class HeroPercentPros;
}

namespace game::tower {

/// What the heroes have left of their HP and MP.
class BabelData : public Object {
public:
    static void Describe(Class<BabelData>& c);

    Ref<hero::HeroPercentPros> heroPros;
};

/// The player's state in the tower.
class InitData : public Object {
public:
    static void Describe(Class<InitData>& c);

    List<int> levelID;           // the first is the current level
    int HighTowerLevelCount = 0; // the most levels ever climbed
    Ref<RankingPlayer> myRanking = New<RankingPlayer>();
    List<int> notReceiveRewardLevels;
    Ref<BabelData> babelData = New<BabelData>();
    int roundMaxLevel = 0; // the highest level that is open now
    bool ignoreRoundLimit = false;
};

/// The heroes' HP and MP after the daily refresh.
class DayRefreshData : public Object {
public:
    static void Describe(Class<DayRefreshData>& c);

    Ref<hero::HeroPercentPros> heroPros;
};

/// The leader and the player's own place on entering the tower.
class EnterBabelData : public Object {
public:
    static void Describe(Class<EnterBabelData>& c);

    Ref<RankingPlayer> firstPlayer;
    bool isFirstEnterActivity = false;
    bool isShowTipsToday = false;
    int selfRank = 0;
};

/// The rewards for the levels skipped on first entering the tower.
class FirstEnterBabelData : public Object {
public:
    static void Describe(Class<FirstEnterBabelData>& c);

    bool isFirstEnter = false;
    Ref<RewardSet> rewardSet;
};

/// The properties of a level's monsters.
class ScoutData : public Object {
public:
    static void Describe(Class<ScoutData>& c);

    Dict<Guid, Dict<battle::ProType, double>> monsterProps;
};

/// The reply to fighting a level.
class BabelBattleResult : public Object {
public:
    static void Describe(Class<BabelBattleResult>& c);

    Ref<hero::HeroPercentPros> heroPros;
    Ref<battle::PlaceFightData> fightData;
    int currentBattleScore = 0;
    Ref<drop::DropNetData> dropData;
};

} // namespace game::tower
