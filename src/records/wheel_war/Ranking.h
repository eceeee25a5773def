#pragma once

#include "base/List.h"
#include "base/Ref.h"
#include "records/common/ObjectNetGuid.h"
#include "records/player/PlayerInfo.h"

namespace game::wheel_war {

/// A ranked player.
class RankingPlayerInfo : public Object {
public:
    static void Describe(Class<RankingPlayerInfo>& c);

    ObjectNetGuid netID;
    int score = 0;
    int pos = 0;
    Ref<PlayerInfo> playerInfo;
};

/// The ranking and the player's own entry.
class ScoreRankingResult : public Object {
public:
    static void Describe(Class<ScoreRankingResult>& c);

    bool isSuccess = false;
    int rankId = 0;
    Ref<RankingPlayerInfo> rankingPlayerInfo;
    List<Ref<RankingPlayerInfo>> rankingPlayerInfos;
};

/// One change of the ranking.
class ScoreRankChangeBaseData : public Object {
public:
    static void Describe(Class<ScoreRankChangeBaseData>& c);
};

/// A player who enters the ranking.
class RankAddData : public ScoreRankChangeBaseData {
public:
    static void Describe(Class<RankAddData>& c);

    ObjectNetGuid netId;
    int battle = 0;
    int score = 0;
};

/// A ranked player's new score.
class RankChangeData : public ScoreRankChangeBaseData {
public:
    static void Describe(Class<RankChangeData>& c);

    ObjectNetGuid netId;
    int battle = 0;
    int score = 0;
};

} // namespace game::wheel_war
