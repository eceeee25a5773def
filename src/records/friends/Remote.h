/*
 * Describes the friend calls between client and server. One server interface changes and reads the
 * player's friends, requests and black list, a second one searches for players on a chosen server,
 * and the client interface receives what the server pushes. SetInitData hands over the whole
 * state, while the other client calls carry one player or nothing. Each interface numbers its
 * calls from 0 on its own. In each struct info comes first, because the method initializers read
 * it, and Methods last, because it names them.
 */
#pragma once

#include "base/Dict.h"
#include "base/Guid.h"
#include "base/List.h"
#include "records/common/ObjectNetGuid.h"
#include "records/friends/Enums.h"
#include "records/friends/FriendData.h"
#include "records/player/PlayerInfo.h"
#include "records/profile/OtherPlayers.h"
#include "records/remote/Method.h"

#include <string>

namespace game::friends {

struct IFriendServer {
    static constexpr RemoteInterface info{"Game.Friend.NetInterfaces.IFriendServer",
                                          "54AC967F-EB55-4C58-9D1A-E3C3411EA702"};

    // There are two successes, Success_Send_Request (9) and Success_Add_Friend (10), and a caller
    // has to accept both. 0 is an error, so the answer cannot be tested as true or false.
    static constexpr Method<Task<ERequestFriendState>(ObjectNetGuid plyNetID)> RequestFriendAsync{info, 0,
                                                                                                  "RequestFriendAsync"};
    /// Accepts a friend request.
    static constexpr Method<Task<EPassFriendState>(ObjectNetGuid plyNetID)> PassRequest{info, 1, "PassRequest"};
    static constexpr Method<List<PlayerInfoState>()> GetRecommandPlayerList{info, 2, "GetRecommandPlayerList"};
    // Friends are named by a plain Guid, as in FriendNetData, but requests and the black list by
    // an ObjectNetGuid, as in FriendInitData.
    static constexpr Method<bool(Guid guid)> DeleteFriend{info, 3, "DeleteFriend"};
    // Success is 3 here, not 0 as in the guild results.
    static constexpr Method<EAddToBlackListState(ObjectNetGuid plyNetID)> AddToBlackList{info, 4, "AddToBlackList"};
    // Despite its name, guid is an ObjectNetGuid, like the entries of FriendInitData::blackList.
    static constexpr Method<bool(ObjectNetGuid guid)> RemoveFromBlackList{info, 5, "RemoveFromBlackList"};
    /// A "degree" is a gift of friendship points.
    static constexpr Method<bool(Guid guid)> SendFriendDegree{info, 6, "SendFriendDegree"};
    static constexpr Method<bool(Guid guid)> FatchFriendDefree{info, 7, "FatchFriendDefree"};
    /// This and the next give the friends concerned.
    static constexpr Method<List<Guid>()> SendAllFriendDegrees{info, 8, "SendAllFriendDegrees"};
    static constexpr Method<List<Guid>()> FatchAllFriendDegrees{info, 9, "FatchAllFriendDegrees"};
    // Players go in as ObjectNetGuid and the answers are keyed by Guid, so look an answer up by
    // Guid and not by its place in guidList.
    static constexpr Method<Task<Dict<Guid, ERequestFriendState>>(List<ObjectNetGuid> guidList)> RequestAllFriendsAsync{
        info, 10, "RequestAllFriendsAsync"};
    /// Refuses every pending request.
    static constexpr Method<bool()> ClearRequestList{info, 11, "ClearRequestList"};
    static constexpr Method<bool(ObjectNetGuid guid)> RemoveRequestFromList{info, 12, "RemoveRequestFromList"};
    // Takes no list, so the keys of the answer are what tells the caller which players were
    // handled.
    static constexpr Method<Task<Dict<Guid, EPassFriendState>>()> PassAllRequestsAsync{info, 13,
                                                                                       "PassAllRequestsAsync"};
    static constexpr Method<List<Ref<profile::LastTeamInfo>>()> GetLastTeamList{info, 14, "GetLastTeamList"};

    using Methods = MethodList<RequestFriendAsync, PassRequest, GetRecommandPlayerList, DeleteFriend, AddToBlackList,
                               RemoveFromBlackList, SendFriendDegree, FatchFriendDefree, SendAllFriendDegrees,
                               FatchAllFriendDegrees, RequestAllFriendsAsync, ClearRequestList, RemoveRequestFromList,
                               PassAllRequestsAsync, GetLastTeamList>;
};

/// Calls to a game server of the player's choice, forwarded by the gate.
struct IFriendServerForClient {
    // The only friend interface marked Forwardable; its numbering starts at 0 again.
    static constexpr RemoteInterface info{"Game.Friend.NetInterfaces.IFriendServerForClient",
                                          "73DB8001-C4DE-4F43-A10B-87982C255572", remote::Forwardable};

    static constexpr Method<List<PlayerInfoState>(std::string name)> QueryPlayer{info, 0, "QueryPlayer"};

    using Methods = MethodList<QueryPlayer>;
};

// Every call returns void, so the server gets no result back from the client.
struct IFriendClient {
    static constexpr RemoteInterface info{"Game.Friend.NetInterfaces.IFriendClient",
                                          "D29D16C8-F0B4-449A-9A93-76253A28B935"};

    static constexpr Method<void(Ref<FriendInitData> initData)> SetInitData{info, 0, "SetInitData"};
    static constexpr Method<void(Guid guid)> RecieveFriendDegree{info, 1, "RecieveFriendDegree"};
    static constexpr Method<void()> ResetSendAndFatchDegreeState{info, 2, "ResetSendAndFatchDegreeState"};
    // Carries the same data as the next call; only the call itself tells which list the player
    // joins.
    static constexpr Method<void(ObjectNetGuid otherPly)> NotifyAddFriendToRequestList{info, 3,
                                                                                       "NotifyAddFriendToRequestList"};
    static constexpr Method<void(ObjectNetGuid otherPly)> NotifyAddFriendToFriendList{info, 4,
                                                                                      "NotifyAddFriendToFriendList"};
    static constexpr Method<void()> RefreshDayDegreeState{info, 5, "RefreshDayDegreeState"};

    using Methods = MethodList<SetInitData, RecieveFriendDegree, ResetSendAndFatchDegreeState,
                               NotifyAddFriendToRequestList, NotifyAddFriendToFriendList, RefreshDayDegreeState>;
};

} // namespace game::friends
