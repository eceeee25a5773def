#pragma once

#include "base/List.h"
#include "base/NullableString.h"
#include "base/Ref.h"
#include "records/login/Enums.h"
#include "records/player/PlayerInfo.h"
#include "records/services/AppInfo.h"

namespace game {

/// One game server of the server list.
class LoginServerInfo : public Object {
public:
    static void Describe(Class<LoginServerInfo>& c);

    int app_id = 0;
    GameServerStateEnum state = GameServerStateEnum::Free;
    bool isNew = false;
    bool isRecommend = false;
    int area = 0;
    NullableString sName;
    int maintenance_end_time = 0;
    List<Ref<GateInfo>> gateInfos;
};

/// An account's token.
class AccountTokenData : public Object {
public:
    static void Describe(Class<AccountTokenData>& c);

    NullableString token;
    bool isWhiteAccount = false;
};

/// The reply to creating a player.
class CreatePlayerResult : public Object {
public:
    static void Describe(Class<CreatePlayerResult>& c);

    eCreatePlayerResult result = eCreatePlayerResult::Success;
    Ref<PlayerInfo> info;
};

} // namespace game
