/*
 * Holds the player's relations and friendship points and keeps them in step with the server's
 * pushes. OnStart reads the server list and registers the menu entries and red points; from then
 * on the pushed handlers change `data`, and the red points and menu conditions work out their
 * answers from it when asked. Handlers that add a single request or friend also raise an event,
 * after the change is made, so that a listener reads the new state.
 */
#include "social/friends/FriendLogic.h"

#include "economy/money/api/IMoneyLogic.h"
#include "economy/profile/api/IPlayerUserLogic.h"
#include "economy/profile/api/PlayerUserMenuAction.h"
#include "framework/time/TimeMgr.h"
#include "records/friends/Remote.h"
#include "records/login/LoginData.h"
#include "shell/platform/PlatformMgrClient.h"
#include "shell/platform/sdk/PlatformLogin.h"
#include "social/friends/Values.h"
#include "social/friends/api/Windows.h"
#include "ui/red_points/RedPointManager.h"
#include "ui/windows/UIMgr.h"

namespace game::friends {
namespace {

constexpr int AddFriendAction = 2;
constexpr int DeleteFriendAction = 3;
constexpr int BlockAction = 5;
constexpr int SendOrCollectDotId = 1;
constexpr int RequestsDotId = 2;

// The SDK, its login model and the login data may each be absent. The answer is then an empty
// list, and the player simply has no servers to pick from.
List<Ref<LoginServerInfo>> LoginServers() {
    const Ref<PlatformSDK> sdk = FindSdk();
    const Ref<PlatformLogin> login = sdk ? sdk->LoginModel() : nullptr;
    return login && login->loginData ? login->loginData->servers : List<Ref<LoginServerInfo>>();
}

Ref<profile::PlayerUserMenuAction> MenuAction(int id, Action<const Ref<PlayerInfo>&> action,
                                              std::function<bool(const Ref<PlayerInfo>&)> condition) {
    const auto entry = New<profile::PlayerUserMenuAction>();
    entry->SetActionID(id);
    entry->action = std::move(action);
    entry->condition = std::move(condition);
    return entry;
}

} // namespace

// Ties each message of IFriendClient to its handler; a new push needs a line here to reach this
// class.
void FriendLogic::BindPushes(PushTable& pushes) {
    pushes.On<&FriendLogic::SetInitData>(IFriendClient::SetInitData);
    pushes.On<&FriendLogic::RecieveFriendDegree>(IFriendClient::RecieveFriendDegree);
    pushes.On<&FriendLogic::ResetSendAndFatchDegreeState>(IFriendClient::ResetSendAndFatchDegreeState);
    pushes.On<&FriendLogic::NotifyAddFriendToRequestList>(IFriendClient::NotifyAddFriendToRequestList);
    pushes.On<&FriendLogic::NotifyAddFriendToFriendList>(IFriendClient::NotifyAddFriendToFriendList);
    pushes.On<&FriendLogic::RefreshDayDegreeState>(IFriendClient::RefreshDayDegreeState);
}

void FriendLogic::OnStart() {
    money = GetPlayerLogic<money::IMoneyLogic>();
    ReadServers();
    RegisterMenuActions();
    RegisterRedPoints();
}

Ref<money::IMoneyLogic> FriendLogic::moneyLogic() const {
    // The money logic is held weakly and set in OnStart, so the result is null before that and
    // once the logic has gone.
    return money.Lock();
}

void FriendLogic::ReadServers() {
    for (const Ref<LoginServerInfo>& entry : LoginServers()) {
        const auto server = New<ServerInfo>();
        server->serverID = entry->app_id;
        server->serverName = entry->sName;
        server->state = entry->state;
        serverList.Add(server->serverID, server);
    }
    // Looked up after the loop, because the player's own server is one of the entries that it
    // adds.
    ownServer = GetServer(netID().app_id);
}

void FriendLogic::RegisterMenuActions() {
    const auto users = GetPlayerLogic<profile::IPlayerUserLogic>();
    // Also for a black-listed player: a request that succeeds takes the player off the list.
    users->RegisterAction(MenuAction(AddFriendAction,
                                     Bind(this, [this](const Ref<PlayerInfo>& player) { AddFriend(player->netID()); }),
                                     [this](const Ref<PlayerInfo>& player) { return !IsInFriendList(player->guid); }));
    // The condition is the exact opposite of the one for adding, so for each player just one of
    // the two entries applies.
    users->RegisterAction(MenuAction(DeleteFriendAction,
                                     Bind(this, [this](const Ref<PlayerInfo>& player) { DeleteFriend(player->guid); }),
                                     [this](const Ref<PlayerInfo>& player) { return IsInFriendList(player->guid); }));
    users->RegisterAction(MenuAction(BlockAction,
                                     Bind(this, [this](const Ref<PlayerInfo>& player) { AddToBlackList(player); }),
                                     [this](const Ref<PlayerInfo>& player) { return !IsInBlackList(player->guid); }));
}

void FriendLogic::RegisterRedPoints() {
    const Ref<RedPointManager> points = RedPointManager::singion();
    if (!points)
        return;
    // The button has no count of its own; what it shows comes from the two children below.
    points->AddRedData(PointType::FriendBtn, this, [] { return 0; });
    points->AddRedChildData(PointType::FriendBtn, SendOrCollectDotId, false, this,
                            [this] { return SendOrCollectDot(); });
    points->AddRedChildData(PointType::FriendBtn, RequestsDotId, false, this, [this] { return requestCount(); });
}

// Gives 1 as soon as one friend can be sent a point or has one waiting, else 0. With both limits
// at 10, 10 sent and 3 collected, sending is ruled out for everyone, but a friend whose point is
// received and not yet collected still gives 1. Without friends it is 0.
int FriendLogic::SendOrCollectDot() const {
    const Values& limits = Values::Get();
    for (const auto& [guid, friendData] : data.myFriendList) {
        if (data.sendDegreeAmount < limits.sendDegreeAmountUpper && !IsSendDegree(guid))
            return 1;
        if (data.fatchDegreeAmount < limits.fatchDegreeAmountUpper && IsReceiveDegree(guid) && !IsFatchDegree(guid))
            return 1;
    }
    return 0;
}

// Replaces the whole state, so each list is cleared before it is filled; entries that the server
// no longer names would otherwise stay. No events are raised here, unlike for single changes.
void FriendLogic::SetInitData(const Ref<FriendInitData>& initData) {
    data.myFriendList.Clear();
    for (const Ref<FriendNetData>& entry : initData->friendList)
        AddFriendData(ObjectNetGuid::make(entry->appID, entry->guid));
    data.myRequestList.Clear();
    for (const ObjectNetGuid& player : initData->requestList)
        data.myRequestList.Add(player.guid, player);
    data.myBlackList.Clear();
    for (const ObjectNetGuid& player : initData->blackList)
        data.myBlackList.Add(player.guid, player);
    data.sendDegreeAmount = initData->sendDegreeAmount;
    data.fatchDegreeAmount = initData->fatchDegreeAmount;
    data.sendDegreeList = initData->sendDegreeList;
    data.receiveDegreeList = initData->receiveDegreeList;
    data.fatchDegreeList = initData->fatchDegreeList;
}

void FriendLogic::AddFriendData(ObjectNetGuid plyNetID) {
    const auto friendData = New<FriendData>();
    friendData->guid = plyNetID.guid;
    friendData->appID = plyNetID.app_id;
    data.myFriendList.Add(friendData->guid, friendData);
}

void FriendLogic::BecomeFriend(ObjectNetGuid plyNetID) {
    // Remove tells whether the player was on the list, so the event is raised only for a real
    // removal. At that moment the player is not yet a friend.
    if (data.myBlackList.Remove(plyNetID.guid))
        onRemoveFromBlackListEvent.Raise(plyNetID);
    AddFriendData(plyNetID);
    onAddToFriendListEvent.Raise(plyNetID);
}

void FriendLogic::NotifyAddFriendToRequestList(ObjectNetGuid otherPly) {
    data.myRequestList.Add(otherPly.guid, otherPly);
    onAddToRequestListEvent.Raise(otherPly);
}

void FriendLogic::NotifyAddFriendToFriendList(ObjectNetGuid otherPly) {
    // Here the friend is added first, the other way round from BecomeFriend, so a listener to the
    // removal from the black list already finds the player among the friends.
    AddFriendData(otherPly);
    if (data.myBlackList.Remove(otherPly.guid))
        onRemoveFromBlackListEvent.Raise(otherPly);
    onAddToFriendListEvent.Raise(otherPly);
}

// Clears the marks but leaves the day's amounts alone; only RefreshDayDegreeState sets those back
// to 0.
void FriendLogic::ResetSendAndFatchDegreeState() {
    data.sendDegreeList.Clear();
    // A point collected by a collection of all keeps its received mark for the day; it is not offered again.
    for (const auto& [guid, collected] : data.fatchDegreeList)
        data.receiveDegreeList.Remove(guid);
    data.fatchDegreeList.Clear();
}

void FriendLogic::RefreshDayDegreeState() {
    ResetSendAndFatchDegreeState();
    data.sendDegreeAmount = 0;
    data.fatchDegreeAmount = 0;
}

int FriendLogic::GetLastInviteTime(EInviteModuleType mode, Guid guid) const {
    // No entry for the mode means that nobody has been invited into it yet, which reads as time 0.
    const Dict<Guid, int>* times = lastInviteTimeDic.Find(mode);
    return times ? times->Get(guid) : 0;
}

void FriendLogic::SetLastInviteTime(EInviteModuleType mode, Guid guid, int time) {
    // The mode's dictionary is made on its first invitation, so the Find below cannot give null. A
    // later invitation of the same player overwrites the time.
    if (!lastInviteTimeDic.ContainsKey(mode))
        lastInviteTimeDic.Add(mode, {});
    lastInviteTimeDic.Find(mode)->Set(guid, time);
}

// The parameter `data` hides the member of the same name, so the window gets the invitation's data
// and not the player's relations.
void FriendLogic::OpenInviteView(const Ref<FriendInviteWindowData>& data) {
    UIMgr::singleton()->OpenAsync(FriendInviteUIName, data);
}

} // namespace game::friends
