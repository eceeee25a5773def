#pragma once

// What other features ask of the friend feature: the friend list, the black list and its changes, and the invite
// window of the co-operative modes. Every client has the friend feature, so other features and its own windows alike
// reach it as GetPlayerLogic<IFriendLogic>() and send through it.

#include "base/Dict.h"
#include "base/Event.h"
#include "base/Guid.h"
#include "base/List.h"
#include "base/Task.h"
#include "records/common/ObjectNetGuid.h"
#include "records/friends/Enums.h"
#include "records/profile/OtherPlayers.h"
#include "social/friends/api/FriendInvite.h"
#include "social/friends/api/PlayerClientData.h"

#include <optional>

namespace game::friends {

class FriendData;
class FriendInviteWindowData;

/// A friend request's answer, as the screens tip it.
int TipOf(ERequestFriendState state);
/// Agreeing to a request; 0 for a value outside the table.
int TipOf(EPassFriendState state);

/// Hears of a friend by the friend's id.
using FriendOperDelegate = Event<Guid>;

constexpr Guid FriendLogicId{"E84E6FBC-525A-4B44-BB25-2F6A00543A0A"};

class IFriendLogic {
public:
    virtual ~IFriendLogic() = default;

    /// A new list, in the order in which the server listed them, then in order of arrival.
    virtual List<Ref<FriendData>> friendList() const = 0;
    virtual bool IsInMyBlackList(Guid guid) const = 0;
    /// Asks each friend's server for the friend's record and online state, all at once. A friend whose record did
    /// not come is left out.
    virtual Task<List<Ref<PlayerClientData>>> GetMyFriendListWithAllDataAsync() = 0;
    /// Opens "FriendInviteUI" with that data.
    virtual void OpenInviteView(const Ref<FriendInviteWindowData>& data) = 0;

    // Lists. Each holds a player once.
    virtual List<ObjectNetGuid> blackList() const = 0;
    virtual List<ObjectNetGuid> requestList() const = 0;
    virtual int myFriendCount() const = 0;
    virtual int requestCount() const = 0;
    virtual int blackListCount() const = 0;
    virtual bool IsInFriendList(Guid guid) const = 0;
    virtual bool IsInBlackList(Guid guid) const = 0;
    virtual Ref<FriendData> GetFriendData(Guid guid) const = 0;

    // Servers
    virtual Ref<ServerInfo> GetServer(int serverID) const = 0;
    /// Null when the own server is not in the login's list.
    virtual const Ref<ServerInfo>& userServer() const = 0;
    virtual const Dict<int, Ref<ServerInfo>>& servers() const = 0;
    /// The server of that id, or one named "test".
    virtual Ref<ServerInfo> ServerOrPlaceholder(int serverID) const = 0;

    // Friendship points.
    virtual bool IsSendDegree(Guid guid) const = 0;
    virtual bool IsReceiveDegree(Guid guid) const = 0;
    virtual bool IsFatchDegree(Guid guid) const = 0;
    virtual int sendDegreeAmount() const = 0;
    virtual int fatchDegreeAmount() const = 0;

    // Invitations, in whole seconds of the game's clock; 0 when never.
    virtual int GetLastInviteTime(EInviteModuleType mode, Guid guid) const = 0;
    virtual void SetLastInviteTime(EInviteModuleType mode, Guid guid, int time) = 0;

    // Requests, search and the black list. Each asks the server once and applies a successful answer; none is a call
    // that the server did not answer, which changes nothing.
    /// Tips 2628 when nobody is found, or no answer came.
    virtual Task<std::optional<List<PlayerInfoState>>> RequestSearchAsync(int serverID, std::string name) = 0;
    /// Tips the answer; no answer as Fail_Unknow_Error.
    virtual Task<std::optional<ERequestFriendState>> RequestAddFriendsAsync(ObjectNetGuid plyNetID) = 0;
    /// The state of the answer's first entry; tips nothing.
    virtual Task<std::optional<ERequestFriendState>> RequestAddAllFriendsAsync(List<ObjectNetGuid> playerList) = 0;
    virtual Task<std::optional<List<PlayerInfoState>>> GetRecommandListAsync() = 0;
    virtual Task<bool> ClearRequestListAsync() = 0;
    virtual Task<bool> RemoveRequestAsync(ObjectNetGuid plyNetID) = 0;
    /// Fires no event and tips nothing: the caller does.
    virtual Task<EPassFriendState> PassRequestAsync(ObjectNetGuid plyNetID) = 0;
    virtual Task<std::optional<Dict<Guid, EPassFriendState>>> PassAllRequestAsync() = 0;
    virtual Task<bool> RemoveFromBlackListAsync(ObjectNetGuid plyNetID) = 0;
    virtual Task<bool> DeleteFriendAsync(Guid guid) = 0;
    /// A friend leaves the friend list without onDeleteFriendEvent.
    virtual Task<bool> AddToBlackListAsync(ObjectNetGuid plyNetGuid) = 0;
    virtual Task<std::optional<List<Ref<profile::LastTeamInfo>>>> GetLastTeamList() = 0;
    /// Asks the player's own server, every time.
    virtual Task<std::optional<PlayerInfoState>> GetPlayerInfo(ObjectNetGuid plyNetID) = 0;

    // Points. None when refused locally, or not answered.
    virtual Task<bool> SendFriendDegreeAsync(Guid guid) = 0;
    virtual Task<std::optional<List<Guid>>> SendAllFriendDegreesAsync() = 0;
    virtual Task<bool> FatchFriendDegreeAsync(Guid guid) = 0;
    virtual Task<std::optional<List<Guid>>> FatchAllFriendDegreesAsync() = 0;

    Event<ObjectNetGuid> onAddToBlackListEvent;
    Event<ObjectNetGuid> onRemoveFromBlackListEvent;
    Event<ObjectNetGuid> onAddToRequestListEvent;
    Event<ObjectNetGuid> onAddToFriendListEvent;
    FriendOperDelegate onDeleteFriendEvent;
};

} // namespace game::friends
