/*
 * Carries the player's friend actions to a server and mirrors the accepted ones in data:
 * requesting, answering requests, deleting and blocking, besides searching and reading other
 * players' records. The usual path is one awaited call, then the change to the local lists, then a
 * tip, an event or both. Local lists wait for the server's acceptance, so they do not run ahead of
 * it. The last three methods are entries for callers that need no result: they start the matching
 * Async method without awaiting it, two of them after a confirmation.
 */
#include "records/friends/Remote.h"
#include "records/player/Remote.h"
#include "social/friends/FriendLogic.h"
#include "ui/messages/MessageBoxMgr.h"

namespace game::friends {
namespace {

constexpr int NobodyFoundTip = 2628;
constexpr int RequestRemovedTip = 2617;
constexpr int RequestsClearedTip = 2618;
constexpr int AskDeleteFriend = 2613;
constexpr int FriendDeletedTip = 2614;
constexpr int AskBlock = 2619;
constexpr int BlockedTip = 2620;
constexpr int BlackListFullTip = 2621;
constexpr int AlreadyBlockedTip = 2622;
constexpr int PlaceholderServerId = 0;

} // namespace

// Several states share a number, and a state without a case of its own, such as Fail_Unknow_Error,
// gives 2607.
int TipOf(ERequestFriendState state) {
    switch (state) {
    case ERequestFriendState::Fail_Target_Is_Self:
        return 2625;
    case ERequestFriendState::Fail_Target_Friend_List_Full:
        return 2605;
    case ERequestFriendState::Fail_Target_Request_List_Full:
        return 2603;
    // Being in the other's black list looks like a request that was sent.
    case ERequestFriendState::Fail_Already_In_Target_Black_List:
    case ERequestFriendState::Success_Send_Request:
        return 2601;
    case ERequestFriendState::Fail_Already_In_Target_Request_List:
        return 2602;
    case ERequestFriendState::Fail_Self_Friend_List_Full:
        return 2604;
    case ERequestFriendState::Fail_Already_In_Self_Friend_List:
        return 2608;
    case ERequestFriendState::Success_Add_Friend:
        return 2600;
    default:
        return 2607;
    }
}

// The unknown error is listed by name here, and 0 is left for values without a case, so a caller
// can tell such a value from a refusal.
int TipOf(EPassFriendState state) {
    switch (state) {
    case EPassFriendState::Fail_Unknow_Error:
    case EPassFriendState::Fail_Target_Guid_Error:
    case EPassFriendState::Fail_Already_In_Self_Black_List:
    case EPassFriendState::Fail_Already_In_Target_Black_List:
        return 2607;
    case EPassFriendState::Fail_Not_In_Request_List:
        return 2610;
    case EPassFriendState::Fail_Target_Friend_List_Full:
        return 2605;
    case EPassFriendState::Fail_Self_Friend_List_Full:
        return 2604;
    case EPassFriendState::Fail_Already_In_Self_Friend_List:
        return 2608;
    case EPassFriendState::Success:
        return 2600;
    default:
        return 0;
    }
}

Task<std::optional<List<PlayerInfoState>>> FriendLogic::RequestSearchAsync(int serverID, std::string name) {
    const std::optional<List<PlayerInfoState>> found =
        co_await ToApp(serverID).SendR(IFriendServerForClient::QueryPlayer, name).Reply();
    // An empty list gets the tip but is still returned as a list, so a caller can tell nobody
    // found from no answer.
    if (!found || found->IsEmpty())
        ShowTip(NobodyFoundTip);
    co_return found;
}

Task<std::optional<ERequestFriendState>> FriendLogic::RequestAddFriendsAsync(ObjectNetGuid plyNetID) {
    const std::optional<ERequestFriendState> state =
        co_await SendAsync(IFriendServer::RequestFriendAsync, plyNetID).Reply();
    // Success_Add_Friend makes a friend at once, whereas Success_Send_Request just gets its tip.
    // An empty state compares unequal, so a missing answer does not reach BecomeFriend.
    if (state == ERequestFriendState::Success_Add_Friend)
        BecomeFriend(plyNetID);
    // A request that got no answer changes nothing and shows no tip.
    if (state)
        ShowTip(TipOf(*state));
    co_return state;
}

Task<std::optional<ERequestFriendState>> FriendLogic::RequestAddAllFriendsAsync(List<ObjectNetGuid> playerList) {
    // The answer names players by guid alone, while BecomeFriend takes the full ObjectNetGuid, so
    // the players asked are kept by guid until it arrives.
    Dict<Guid, ObjectNetGuid> sent;
    for (const ObjectNetGuid& player : playerList)
        sent.Add(player.guid, player);
    const std::optional<Dict<Guid, ERequestFriendState>> answer =
        co_await SendAsync(IFriendServer::RequestAllFriendsAsync, playerList).Reply();
    if (!answer)
        co_return std::nullopt;
    for (const auto& [guid, state] : *answer)
        if (const ObjectNetGuid* player = sent.Find(guid); player && state == ERequestFriendState::Success_Add_Friend)
            BecomeFriend(*player);
    // One state stands for the whole batch. If the first entry is Success_Send_Request and the
    // second Success_Add_Friend, the second player becomes a friend above, yet the caller gets
    // Success_Send_Request. The empty test comes first because begin() of an empty Dict has no
    // entry to read.
    co_return answer->IsEmpty() ? ERequestFriendState::Fail_Unknow_Error : answer->begin()->second;
}

Task<std::optional<List<PlayerInfoState>>> FriendLogic::GetRecommandListAsync() {
    co_return co_await SendR(IFriendServer::GetRecommandPlayerList).Reply();
}

Task<bool> FriendLogic::ClearRequestListAsync() {
    if (!co_await SendR(IFriendServer::ClearRequestList))
        co_return false;
    data.myRequestList.Clear();
    ShowTip(RequestsClearedTip);
    co_return true;
}

Task<bool> FriendLogic::RemoveRequestAsync(ObjectNetGuid plyNetID) {
    if (!co_await SendR(IFriendServer::RemoveRequestFromList, plyNetID))
        co_return false;
    data.myRequestList.Remove(plyNetID.guid);
    ShowTip(RequestRemovedTip);
    co_return true;
}

Task<EPassFriendState> FriendLogic::PassRequestAsync(ObjectNetGuid plyNetID) {
    const EPassFriendState state = co_await SendAsync(IFriendServer::PassRequest, plyNetID);
    // Any other state leaves the request in the list, still waiting for an answer.
    if (state == EPassFriendState::Success) {
        AddFriendData(plyNetID);
        data.myRequestList.Remove(plyNetID.guid);
    }
    co_return state;
}

Task<std::optional<Dict<Guid, EPassFriendState>>> FriendLogic::PassAllRequestAsync() {
    const std::optional<Dict<Guid, EPassFriendState>> answer =
        co_await SendAsync(IFriendServer::PassAllRequestsAsync).Reply();
    if (!answer)
        co_return std::nullopt;
    // Requests are looked up after the wait, when the list may have changed, and a guid no longer
    // in it is skipped. The loop walks the answer, so removing from myRequestList does not disturb
    // it.
    for (const auto& [guid, state] : *answer)
        if (const ObjectNetGuid* request = data.myRequestList.Find(guid);
            request && state == EPassFriendState::Success) {
            // The pointer leads into myRequestList, so it has to be read before Remove takes the
            // entry away.
            AddFriendData(*request);
            data.myRequestList.Remove(guid);
        }
    co_return answer;
}

Task<bool> FriendLogic::RemoveFromBlackListAsync(ObjectNetGuid plyNetID) {
    if (!co_await SendR(IFriendServer::RemoveFromBlackList, plyNetID))
        co_return false;
    data.myBlackList.Remove(plyNetID.guid);
    // Raised after the removal, so that a listener reading the black list finds the player gone.
    onRemoveFromBlackListEvent.Raise(plyNetID);
    co_return true;
}

Task<bool> FriendLogic::DeleteFriendAsync(Guid guid) {
    if (!co_await SendR(IFriendServer::DeleteFriend, guid))
        co_return false;
    data.myFriendList.Remove(guid);
    ShowTip(FriendDeletedTip);
    onDeleteFriendEvent.Raise(guid);
    co_return true;
}

Task<bool> FriendLogic::AddToBlackListAsync(ObjectNetGuid plyNetGuid) {
    const EAddToBlackListState state = co_await SendR(IFriendServer::AddToBlackList, plyNetGuid);
    switch (state) {
    // The one case that changes the lists. Both changes come before the event, so listeners see
    // the player already moved from friends to black list.
    case EAddToBlackListState::Success:
        data.myFriendList.Remove(plyNetGuid.guid);
        data.myBlackList.Add(plyNetGuid.guid, plyNetGuid);
        onAddToBlackListEvent.Raise(plyNetGuid);
        ShowTip(BlockedTip);
        co_return true;
    case EAddToBlackListState::Fail_Already_In_Black_List:
        ShowTip(AlreadyBlockedTip);
        co_return false;
    case EAddToBlackListState::Fail_Black_List_Full:
        ShowTip(BlackListFullTip);
        co_return false;
    default:
        co_return false;
    }
}

Task<std::optional<List<Ref<profile::LastTeamInfo>>>> FriendLogic::GetLastTeamList() {
    co_return co_await SendR(IFriendServer::GetLastTeamList).Reply();
}

Task<std::optional<PlayerInfoState>> FriendLogic::GetPlayerInfo(ObjectNetGuid plyNetID) {
    co_return co_await ToApp(plyNetID.app_id)
        .SendAsync(IGameServerForPublic::FindOrLoadPlayerState, plyNetID.guid)
        .Reply();
}

// Gives callers a ServerInfo they can read without a null test. Each miss makes a new object, so a
// change to one placeholder does not reach another.
Ref<ServerInfo> FriendLogic::ServerOrPlaceholder(int serverID) const {
    if (Ref<ServerInfo> server = GetServer(serverID))
        return server;
    const auto placeholder = New<ServerInfo>();
    placeholder->serverID = PlaceholderServerId;
    placeholder->serverName = "test";
    return placeholder;
}

Task<List<Ref<PlayerClientData>>> FriendLogic::GetMyFriendListWithAllDataAsync() {
    // The requests are all started in this loop and awaited below in the same order. The wait is
    // thus about that of the slowest answer, and the rows keep the friends' order.
    List<Task<std::optional<PlayerInfoState>>> asked;
    for (const Ref<FriendData>& friendData : friendList())
        asked.Add(GetPlayerInfo(ObjectNetGuid::make(friendData->appID, friendData->guid)));
    // A friend whose record did not come is left out, and the others are still listed.
    List<Ref<PlayerClientData>> rows;
    for (const Task<std::optional<PlayerInfoState>>& answer : asked) {
        const std::optional<PlayerInfoState> player = co_await answer;
        if (!player)
            continue;
        const auto row = New<PlayerClientData>();
        row->playerInfo = *player;
        // A record without info is looked up as server 0, and the row still gets a placeholder
        // when no server has that id.
        row->serverInfo = ServerOrPlaceholder(row->playerInfo.info ? row->playerInfo.info->app_id : 0);
        rows.Add(row);
    }
    co_return rows;
}

void FriendLogic::AddFriend(ObjectNetGuid guid) {
    RequestAddFriendsAsync(guid);
}

// The task ends once the deletion has been started, not when the server has answered, so awaiting
// it does not tell whether the friend is gone.
Task<> FriendLogic::DeleteFriend(Guid friendGuid) {
    if (co_await Confirm(AskDeleteFriend))
        DeleteFriendAsync(friendGuid);
}

Task<> FriendLogic::AddToBlackList(Ref<PlayerInfo> player) {
    // A null player ends the call before a question is shown. The Ref parameter keeps the player
    // alive while the dialog waits.
    if (player && co_await Confirm(AskBlock, player->name.str()))
        AddToBlackListAsync(player->netID());
}

} // namespace game::friends
