#pragma once

#include "base/Dict.h"
#include "base/List.h"
#include "base/NullableString.h"
#include "base/Ref.h"
#include "records/player/PlayerLogicDataBase.h"

#include <cstdint>

namespace game::battle {
class BattleHeroData;
class PlaceFightData;
} // namespace game::battle

namespace game::hero {
class HeroBattleDataExt;
}

namespace game::wheel_war {

/// An opponent and the heroes it fights with.
class MatchPlayerInfo : public Object {
public:
    static void Describe(Class<MatchPlayerInfo>& c);

    NullableString name;
    int64_t battle = 0;
    int level = 0;
    int showHeroId = 0;
    List<Ref<battle::BattleHeroData>> heros;
    List<Ref<hero::HeroBattleDataExt>> battleExts;
};

/// The player's current run.
class WheelWarInfo : public Object {
public:
    static void Describe(Class<WheelWarInfo>& c);

    int getScroe = 0;
    int battleCount = 0;
    List<int> usedSpHeroList;
    List<int> equipHeroList;
    int startTime = 0;
    List<int> joinBattleHeroList;
    Dict<int, Ref<MatchPlayerInfo>> matchPlayer;
    int challengeCount = 0;
    int starCount = 0;
    bool isFail = false;
};

/// The saved run and scores.
class WheelWarPublicDatas : public PlayerLogicDataBase {
public:
    static void Describe(Class<WheelWarPublicDatas>& c);

    int toDayMaxScore = 0;
    int weekScore = 0;
    int toDayGerRewardCount = 0;
    Ref<WheelWarInfo> curWheelWar;
    int64_t toDayBattle = 0;
    int centerServerID = 0;
};

/// The reply to starting a battle.
class BattleResult : public Object {
public:
    static void Describe(Class<BattleResult>& c);

    Ref<battle::PlaceFightData> fightData;
    int score = 0;
    int allScore = 0;
    int battleCount = 0;
    List<int> rewardId;
    Dict<int, Ref<MatchPlayerInfo>> matchPlayer;
    int toDayGerRewardCount = 0;
    List<Ref<battle::BattleHeroData>> teamHeros;
    int challengeCount = 0;
    int starCount = 0;
};

} // namespace game::wheel_war
