#pragma once

#include "base/DateTime.h"
#include "base/Guid.h"
#include "base/NullableString.h"
#include "base/Ref.h"

#include <cstdint>

namespace game {

/// A player's highest battle value so far.
struct RankingBattleValueData {
    static void Describe(Class<RankingBattleValueData>& c);

    int64_t maxBattleValue = 0;
    int Second = 0; // when it was reached, in seconds of the game clock
};

/// The summary of a player that the servers send wherever one is shown.
class PlayerInfo : public Object {
public:
    static void Describe(Class<PlayerInfo>& c);

    int app_id = 0; // the server application that holds the player
    Guid guid;
    NullableString account;
    NullableString name;
    int user_id = 0;
    int level = 0;
    int exp = 0;
    int display_id = 0;
    DateTime lastOffLineTime;
    DateTime lastOnLineTime;
    DateTime createTime;
    int64_t battleValue = 0;
    RankingBattleValueData rankingBattleValue;
    int HeadImgID = 0;
    int HeadFrameID = 0;
    int64_t arenaDefenseTeamBattleValue = 0;
};

/// A player and whether that player is online.
struct PlayerInfoState {
    static void Describe(Class<PlayerInfoState>& c);

    Ref<PlayerInfo> info;
    bool isOnLine = false;
};

/// A player as the profile service loads it.
class PlayerUserDetail : public Object {
public:
    static void Describe(Class<PlayerUserDetail>& c);

    Ref<PlayerInfo> info;
};

} // namespace game
