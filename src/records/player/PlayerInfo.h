#pragma once

#include "base/DateTime.h"
#include "base/Event.h"
#include "base/Guid.h"
#include "base/NullableString.h"
#include "base/Ref.h"
#include "records/common/ObjectNetGuid.h"
#include "records/player/Enums.h"

#include <cstdint>
#include <optional>

namespace game {

class AsyncValueBase;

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

    /// Fixed at its first use.
    ObjectNetGuid netID() const;
    /// A shallow copy.
    Ref<PlayerInfo> Clone() const { return New<PlayerInfo>(*this); }
    /// Applies one pushed change; false for a type that names no single value. Throws if `v` is of the wrong kind.
    bool ChangeValue(eAsyncPlayerStateType changeType, const Ref<AsyncValueBase>& v);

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

    Event<const Ref<PlayerInfo>&, eAsyncPlayerStateType, const Ref<AsyncValueBase>&> onChangeValue;

private:
    mutable std::optional<ObjectNetGuid> _netID;
};

/// A player and whether that player is online.
struct PlayerInfoState {
    static void Describe(Class<PlayerInfoState>& c);

    Guid guid() const { return info->guid; }
    ObjectNetGuid netID() const { return info->netID(); }

    Ref<PlayerInfo> info;
    bool isOnLine = false;
};

/// A player as the profile service loads it.
class PlayerUserDetail : public Object {
public:
    static void Describe(Class<PlayerUserDetail>& c);

    std::string name() const { return info ? info->name.str() : std::string(); }
    int level() const { return info ? info->level : 0; }

    Ref<PlayerInfo> info;
};

} // namespace game
