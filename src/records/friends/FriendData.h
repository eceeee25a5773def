#pragma once

#include "base/Dict.h"
#include "base/Guid.h"
#include "base/List.h"
#include "base/NullableString.h"
#include "base/Ref.h"
#include "records/common/ObjectNetGuid.h"
#include "records/login/Enums.h"

namespace game::friends {

/// A friend, and the friendship points exchanged today.
class FriendNetData : public Object {
public:
    static void Describe(Class<FriendNetData>& c);

    Guid guid;
    bool isSendDegree = false;
    bool isRecieveDegree = false;
    bool isFatchDegree = false;
    int appID = 0;
};

/// The friends, requests and black list at login.
class FriendInitData : public Object {
public:
    static void Describe(Class<FriendInitData>& c);

    List<Ref<FriendNetData>> friendList;
    List<ObjectNetGuid> requestList;
    List<ObjectNetGuid> blackList;
    int sendDegreeAmount = 0;
    int fatchDegreeAmount = 0;
    Dict<Guid, bool> sendDegreeList;
    Dict<Guid, bool> receiveDegreeList;
    Dict<Guid, bool> fatchDegreeList;
};

/// The identity of a friend.
class FriendData : public Object {
public:
    static void Describe(Class<FriendData>& c);

    Guid guid;
    int appID = 0;
};

/// A game server on which to look for friends.
class ServerInfo : public Object {
public:
    static void Describe(Class<ServerInfo>& c);

    int serverID = 0;
    NullableString serverName;
    GameServerStateEnum state = GameServerStateEnum::Free;
};

} // namespace game::friends
