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

class FriendLogic final : public PlayerLogicPublicSingleton<FriendLogic>, public IFriendLogic {
public:
    // Lists. Each holds a player once.
    List<Ref<FriendData>> friendList() const override { return data.myFriendList.Values(); }
    List<ObjectNetGuid> blackList() const override { return data.myBlackList.Values(); }
    List<ObjectNetGuid> requestList() const override { return data.myRequestList.Values(); }
    int myFriendCount() const override { return data.myFriendList.Count(); }
    int myFriendNum() const { return myFriendCount(); }
    int requestCount() const override { return data.myRequestList.Count(); }
    int blackListCount() const override { return data.myBlackList.Count(); }
    bool IsInFriendList(Guid guid) const override { return data.myFriendList.ContainsKey(guid); }
    bool IsInBlackList(Guid guid) const override { return data.myBlackList.ContainsKey(guid); }
    bool IsInMyBlackList(Guid guid) const override { return IsInBlackList(guid); }
    Ref<FriendData> GetFriendData(Guid guid) const override { return data.myFriendList.Get(guid); }

    // Servers
    Ref<ServerInfo> GetServer(int serverID) const override { return serverList.Get(serverID); }
    const Ref<ServerInfo>& userServer() const override { return ownServer; }
    const Dict<int, Ref<ServerInfo>>& servers() const override { return serverList; }
    Ref<money::IMoneyLogic> moneyLogic() const;

    // Friendship points.
    bool IsSendDegree(Guid guid) const override { return data.sendDegreeList.ContainsKey(guid); }
    bool IsReceiveDegree(Guid guid) const override { return data.receiveDegreeList.ContainsKey(guid); }
    bool IsFatchDegree(Guid guid) const override { return data.fatchDegreeList.ContainsKey(guid); }
    int sendDegreeAmount() const override { return data.sendDegreeAmount; }
    int fatchDegreeAmount() const override { return data.fatchDegreeAmount; }

    int GetLastInviteTime(EInviteModuleType mode, Guid guid) const override;
    void SetLastInviteTime(EInviteModuleType mode, Guid guid, int time) override;
    void OpenInviteView(const Ref<FriendInviteWindowData>& data) override;

    Task<std::optional<List<PlayerInfoState>>> RequestSearchAsync(int serverID, std::string name) override;
    Task<std::optional<ERequestFriendState>> RequestAddFriendsAsync(ObjectNetGuid plyNetID) override;
    Task<std::optional<ERequestFriendState>> RequestAddAllFriendsAsync(List<ObjectNetGuid> playerList) override;
    Task<std::optional<List<PlayerInfoState>>> GetRecommandListAsync() override;
    Task<bool> ClearRequestListAsync() override;
    Task<bool> RemoveRequestAsync(ObjectNetGuid plyNetID) override;
    Task<EPassFriendState> PassRequestAsync(ObjectNetGuid plyNetID) override;
    Task<std::optional<Dict<Guid, EPassFriendState>>> PassAllRequestAsync() override;
    Task<bool> RemoveFromBlackListAsync(ObjectNetGuid plyNetID) override;
    Task<bool> DeleteFriendAsync(Guid guid) override;
    Task<bool> AddToBlackListAsync(ObjectNetGuid plyNetGuid) override;
    Task<std::optional<List<Ref<profile::LastTeamInfo>>>> GetLastTeamList() override;
    Task<std::optional<PlayerInfoState>> GetPlayerInfo(ObjectNetGuid plyNetID) override;
    Task<List<Ref<PlayerClientData>>> GetMyFriendListWithAllDataAsync() override;
    Ref<ServerInfo> ServerOrPlaceholder(int serverID) const override;

    // The entries of the players' menu. The last two ask first.
    void AddFriend(ObjectNetGuid guid);
    Task<> DeleteFriend(Guid friendGuid);
    Task<> AddToBlackList(Ref<PlayerInfo> player);

    // Points. None when refused locally, or not answered.
    Task<bool> SendFriendDegreeAsync(Guid guid) override;
    Task<std::optional<List<Guid>>> SendAllFriendDegreesAsync() override;
    Task<bool> FatchFriendDegreeAsync(Guid guid) override;
    Task<std::optional<List<Guid>>> FatchAllFriendDegreesAsync() override;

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
