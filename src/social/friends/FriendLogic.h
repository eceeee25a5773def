#pragma once

// The player's friends, friend requests and black list, the day's friendship points, the game servers on which
// players live, and when each player was last invited into a co-operative mode. The server owns all of it: it pushes
// the whole state once and then single changes, and every change that the player starts is applied here only when
// the server's answer says that it succeeded. The server decides every outcome; the client refuses locally only what
// the day's point limits and marks already rule out.

#include "records/common/ObjectNetGuid.h"
#include "records/friends/Enums.h"
#include "records/friends/FriendData.h"
#include "records/profile/OtherPlayers.h"
#include "shell/player/PlayerLogicPublic.h"
#include "social/friends/api/FriendInvite.h"
#include "social/friends/api/IFriendLogic.h"

#include <optional>

namespace game::money {
class IMoneyLogic;
}
namespace game::profile {
class IPlayerUserLogic;
}

namespace game::friends {

/// A friend request's answer, as the screens tip it.
int TipOf(ERequestFriendState state);
/// Agreeing to a request; 0 for a value outside the table.
int TipOf(EPassFriendState state);

/// The player's relations and the day's points, as the server last said.
struct FriendUserData {
    Dict<Guid, Ref<FriendData>> myFriendList;
    Dict<Guid, ObjectNetGuid> myBlackList;
    Dict<Guid, ObjectNetGuid> myRequestList;
    int sendDegreeAmount = 0;
    int fatchDegreeAmount = 0;
    // A mark counts by its presence, whatever it holds.
    Dict<Guid, bool> sendDegreeList;
    Dict<Guid, bool> receiveDegreeList;
    Dict<Guid, bool> fatchDegreeList;
};

/// Hears of a friend by the friend's id.
using FriendOperDelegate = Event<Guid>;

class FriendLogic final : public PlayerLogicPublicSingleton<FriendLogic>, public IFriendLogic {
public:
    // Lists. Each holds a player once.
    List<Ref<FriendData>> friendList() const override { return data.myFriendList.Values(); }
    List<ObjectNetGuid> blackList() const { return data.myBlackList.Values(); }
    List<ObjectNetGuid> requestList() const { return data.myRequestList.Values(); }
    int myFriendCount() const { return data.myFriendList.Count(); }
    int myFriendNum() const { return myFriendCount(); }
    int requestCount() const { return data.myRequestList.Count(); }
    int blackListCount() const { return data.myBlackList.Count(); }
    bool IsInFriendList(Guid guid) const { return data.myFriendList.ContainsKey(guid); }
    bool IsInBlackList(Guid guid) const { return data.myBlackList.ContainsKey(guid); }
    bool IsInMyBlackList(Guid guid) const override { return IsInBlackList(guid); }
    Ref<FriendData> GetFriendData(Guid guid) const { return data.myFriendList.Get(guid); }

    // Servers
    Ref<ServerInfo> GetServer(int serverID) const { return serverList.Get(serverID); }
    /// Null when the own server is not in the login's list.
    const Ref<ServerInfo>& userServer() const { return ownServer; }
    const Dict<int, Ref<ServerInfo>>& servers() const { return serverList; }
    Ref<money::IMoneyLogic> moneyLogic() const;

    // Friendship points.
    bool IsSendDegree(Guid guid) const { return data.sendDegreeList.ContainsKey(guid); }
    bool IsReceiveDegree(Guid guid) const { return data.receiveDegreeList.ContainsKey(guid); }
    bool IsFatchDegree(Guid guid) const { return data.fatchDegreeList.ContainsKey(guid); }
    int sendDegreeAmount() const { return data.sendDegreeAmount; }
    int fatchDegreeAmount() const { return data.fatchDegreeAmount; }

    // Invitations, in whole seconds of the game's clock; 0 when never.
    int GetLastInviteTime(EInviteModuleType mode, Guid guid) const;
    void SetLastInviteTime(EInviteModuleType mode, Guid guid, int time);
    void OpenInviteView(const Ref<FriendInviteWindowData>& data) override;

    // Requests, search and the black list. Each asks the server once and applies a successful answer.
    /// Tips 2628 when nobody is found.
    Task<List<PlayerInfoState>> RequestSearchAsync(int serverID, std::string name);
    /// Tips the answer.
    Task<ERequestFriendState> RequestAddFriendsAsync(ObjectNetGuid plyNetID);
    /// The state of the answer's first entry; tips nothing.
    Task<ERequestFriendState> RequestAddAllFriendsAsync(List<ObjectNetGuid> playerList);
    Task<List<PlayerInfoState>> GetRecommandListAsync();
    Task<bool> ClearRequestListAsync();
    Task<bool> RemoveRequestAsync(ObjectNetGuid plyNetID);
    /// Fires no event and tips nothing: the caller does.
    Task<EPassFriendState> PassRequestAsync(ObjectNetGuid plyNetID);
    Task<Dict<Guid, EPassFriendState>> PassAllRequestAsync();
    Task<bool> RemoveFromBlackListAsync(ObjectNetGuid plyNetID);
    Task<bool> DeleteFriendAsync(Guid guid);
    /// A friend leaves the friend list without onDeleteFriendEvent.
    Task<bool> AddToBlackListAsync(ObjectNetGuid plyNetGuid);
    Task<List<Ref<profile::LastTeamInfo>>> GetLastTeamList();
    /// Asks the player's own server, every time.
    Task<PlayerInfoState> GetPlayerInfo(ObjectNetGuid plyNetID);
    Task<List<Ref<PlayerClientData>>> GetMyFriendListWithAllDataAsync() override;
    /// The server of that id, or one named "test".
    Ref<ServerInfo> ServerOrPlaceholder(int serverID) const;

    // The entries of the players' menu. The last two ask first.
    void AddFriend(ObjectNetGuid guid);
    Task<> DeleteFriend(Guid friendGuid);
    Task<> AddToBlackList(Ref<PlayerInfo> player);

    // Points. None when refused locally.
    Task<bool> SendFriendDegreeAsync(Guid guid);
    Task<std::optional<List<Guid>>> SendAllFriendDegreesAsync();
    Task<bool> FatchFriendDegreeAsync(Guid guid);
    Task<std::optional<List<Guid>>> FatchAllFriendDegreesAsync();

    Event<ObjectNetGuid> onAddToRequestListEvent;
    Event<ObjectNetGuid> onAddToFriendListEvent;
    FriendOperDelegate onDeleteFriendEvent;

private:
    void BindPushes(PushTable& pushes) override;
    void OnStart() override;
    void ReadServers();
    void RegisterMenuActions();
    void RegisterRedPoints();
    int SendOrCollectDot() const;

    void SetInitData(const Ref<FriendInitData>& initData);
    void RecieveFriendDegree(Guid guid) { data.receiveDegreeList.Set(guid, true); }
    /// Collected: the received mark goes.
    void FatchDegree(Guid guid);
    void ResetSendAndFatchDegreeState();
    void NotifyAddFriendToRequestList(ObjectNetGuid otherPly);
    void NotifyAddFriendToFriendList(ObjectNetGuid otherPly);
    void RefreshDayDegreeState();
    /// Takes the player off the black list, and then adds the friend, each with its event.
    void BecomeFriend(ObjectNetGuid plyNetID);
    void AddFriendData(ObjectNetGuid plyNetID);

    FriendUserData data;
    Dict<int, Ref<ServerInfo>> serverList;
    Ref<ServerInfo> ownServer;
    Weak<money::IMoneyLogic> money;
    Dict<EInviteModuleType, Dict<Guid, int>> lastInviteTimeDic;
};

} // namespace game::friends
