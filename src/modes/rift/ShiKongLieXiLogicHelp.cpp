/*
 * Handles both sides of asking for help with a challenge. The asking side collects friends and
 * guild members in RefreshInviteUI, invites one of them through InviteFriend and learns of the
 * consent in BeAgreeInvite, which stores the helper in helpData for the next challenge. The asked
 * side receives BeInviteHelp, sees a message box, after the battle if one is running, and answers
 * through ClickInviteResult. Local counts and the helper change only after the server has spoken,
 * and the candidate list must be loaded before anyone can be invited.
 */
#include "battle/replay/api/BattleRoundTrip.h"
#include "economy/profile/api/IPlayerUserLogic.h"
#include "economy/profile/api/PlayerUserMenuAction.h"
#include "framework/time/TimeMgr.h"
#include "modes/rift/ShiKongLieXiLogic.h"
#include "modes/rift/Values.h"
#include "modes/rift/api/RiftRules.h"
#include "records/friends/FriendData.h"
#include "records/guild/UnionData.h"
#include "records/player/Remote.h"
#include "social/friends/api/IFriendLogic.h"
#include "social/guild/api/IUnionClientLogic.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/messages/MessgeBoxRequest.h"
#include "ui/scenes/SceneMgr.h"

namespace game::rift {
namespace {

constexpr int ClosedMsg = 430;
constexpr int HasHelperMsg = 446;
constexpr int OfflineMsg = 440;
constexpr int NoHelpsLeftMsg = 439;
constexpr int NoCandidateMsg = 333;
constexpr int InvitedBox = 443;
constexpr int NoHelpsToGiveMsg = 414;
constexpr int HelpGivenMsg = 444;
constexpr int AgreeFailedMsg = 445;
constexpr int CancelHelpBox = 442;
constexpr int CancelHelpAction = 11;

int Now() {
    return TimeMgr::singleton()->totalSecond();
}

} // namespace

Task<std::optional<List<Ref<ShiKongLieXiPlayerInfoState>>>> ShiKongLieXiLogic::GetInvitePlayer() {
    List<ObjectNetGuid> ids;
    const auto known = [&](const ObjectNetGuid& id) { return ids.Contains(id); };
    if (const Ref<friends::IFriendLogic> friends = friendLogic.Lock())
        for (const Ref<friends::FriendData>& friendData : friends->friendList())
            if (friendData)
                ids.Add(ObjectNetGuid::make(friendData->appID, friendData->guid));
    if (const Ref<guild::IUnionClientLogic> guild = unionClientLogic.Lock())
        for (const Ref<guild::UnionMember>& member : guild->GetUnionMemberList())
            if (member && member->plyNetID.guid != guid() && !known(member->plyNetID))
                ids.Add(member->plyNetID);
    // No value means there was nobody to ask, while an empty list means nobody answered.
    // RefreshInviteUI shows the same tip for both.
    if (ids.IsEmpty())
        co_return std::nullopt;
    // All requests are started before the first is awaited, so the wait is about as long as the
    // slowest reply and not the sum of them.
    List<Task<Ref<ShiKongLieXiPlayerInfoState>>> asked;
    for (const ObjectNetGuid& id : ids)
        asked.Add(GetInvitePlayerInfo(id));
    List<Ref<ShiKongLieXiPlayerInfoState>> found;
    for (Task<Ref<ShiKongLieXiPlayerInfoState>>& task : asked)
        if (Ref<ShiKongLieXiPlayerInfoState> state = co_await std::move(task))
            found.Add(std::move(state));
    // Two passes put online players first and keep the order within each half: A offline, B
    // online, C offline, D online becomes B, D, A, C.
    List<Ref<ShiKongLieXiPlayerInfoState>> sorted;
    for (const bool online : {true, false})
        for (const Ref<ShiKongLieXiPlayerInfoState>& state : found)
            if (state->playerInfoState.isOnLine == online)
                sorted.Add(state);
    co_return sorted;
}

Task<std::optional<List<PlayerInfoState>>> ShiKongLieXiLogic::RefreshInviteUI() {
    // The full records are kept, not just the returned states, because RunInviteFriend later looks
    // up the chosen player's remaining helps in them.
    initInvitePlayerList = co_await GetInvitePlayer();
    if (!initInvitePlayerList || initInvitePlayerList->IsEmpty()) {
        ShowTip(NoCandidateMsg);
        co_return std::nullopt;
    }
    List<PlayerInfoState> states;
    for (const Ref<ShiKongLieXiPlayerInfoState>& item : *initInvitePlayerList) {
        if (!item) {
            MyLog::LogError("ShiKongLieXiRoomUI OnClickInviteHelpBtn item==null");
            continue;
        }
        states.Add(item->playerInfoState);
    }
    co_return states;
}

// Searches the list of the last RefreshInviteUI and sends nothing. Null means that no list was
// loaded or the player is not in it; entries without player info are passed over.
Ref<ShiKongLieXiPlayerInfoState> ShiKongLieXiLogic::GetInvitePlayer(Guid playerGuid) const {
    if (!initInvitePlayerList) {
        MyLog::LogError("ShiKongLieXiLogic GetInvitePlayer initInvitePlayerList==null");
        return nullptr;
    }
    for (const Ref<ShiKongLieXiPlayerInfoState>& item : *initInvitePlayerList)
        if (item && item->playerInfoState.info && item->playerInfoState.guid() == playerGuid)
            return item;
    return nullptr;
}

// Asks the app named in the player's id, since friends and guild members may belong to different
// servers.
Task<Ref<ShiKongLieXiPlayerInfoState>> ShiKongLieXiLogic::GetInvitePlayerInfo(ObjectNetGuid plyNetID) {
    co_return co_await ToApp(plyNetID.app_id).SendAsync(IShiKongLieXiGameService::GetShiKongLieXiPlayer, plyNetID.guid);
}

Task<PlayerInfoState> ShiKongLieXiLogic::GetPlayerInfo(ObjectNetGuid plyNetID) {
    co_return co_await ToApp(plyNetID.app_id).SendAsync(IGameServerForPublic::FindOrLoadPlayerState, plyNetID.guid);
}

void ShiKongLieXiLogic::InviteFriend(const PlayerInfoState& player) {
    // The coroutine takes its own copy of the player, as it may still be waiting when the caller's
    // reference is gone.
    RunInviteFriend(player);
}

Task<> ShiKongLieXiLogic::RunInviteFriend(PlayerInfoState player) {
    if (!ActivityIsOpen()) {
        ShowTip(ClosedMsg);
        co_return;
    }
    const Ref<HelpData> help = dbData->helpData;
    // One helper at a time. The name is fetched just for the tip, and the invitation ends here
    // even if that request brings no info.
    if (help && !help->helpMePly.guid.IsEmpty()) {
        const PlayerInfoState helper = co_await GetPlayerInfo(help->helpMePly);
        if (helper.info)
            ShowTip(HasHelperMsg, helper.info->name);
        co_return;
    }
    if (IsOnHook()) {
        MyLog::LogError("ShiKOngLieXiLogic InviteHelp publicData.shiKongLieXiReward!=null");
        co_return;
    }
    if (!player.isOnLine) {
        ShowTip(OfflineMsg);
        co_return;
    }
    if (!player.info)
        co_return;
    // helpNum dates from when the list was loaded, so this check can pass and the server still
    // answer CountNotEnough.
    const Ref<ShiKongLieXiPlayerInfoState> candidate = GetInvitePlayer(player.guid());
    if (!candidate) {
        MyLog::LogError("ShiKOngLieXiLogic InviteFriend shikongliexiPlyInfo==null");
        co_return;
    }
    if (!MayHelp(candidate->helpNum)) {
        ShowTip(NoHelpsLeftMsg);
        co_return;
    }
    const ObjectNetGuid id = player.netID();
    // Without an answer nobody was invited: its first state, Succeed, would keep an invitation never made.
    const std::optional<InvitedPlayerState> reply = co_await SendAsync(IShiKongLieXiServer::InviteHelp, id).Reply();
    if (!reply)
        co_return;
    const InvitedPlayerState answer = *reply;
    switch (answer) {
    case InvitedPlayerState::Succeed: {
        const auto invite = New<InviteData>();
        invite->ply = id;
        // HasValid measures the life of the invitation from this time, which is taken when the
        // server's reply arrives.
        invite->inviteTime = Now();
        if (dbData->helpData)
            dbData->helpData->invitePlyList.Add(invite);
        break;
    }
    case InvitedPlayerState::OffLine:
        ShowTip(OfflineMsg);
        break;
    case InvitedPlayerState::CountNotEnough:
    case InvitedPlayerState::SystemNoOpen:
        ShowTip(NoHelpsLeftMsg);
        break;
    case InvitedPlayerState::Error:
        MyLog::LogError("ShiKongLieXiLogic InviteFriend res={0},id={1}", EnumName(answer), id);
        break;
    default:
        break;
    }
}

void ShiKongLieXiLogic::BeInviteHelp(const Ref<PlayerInfo>& plyNet) {
    // Taken when the push arrives, so time spent in battle counts against the invitation. With an
    // InviteLoseTime of 60, one that came at 1000 is still shown at 1060 but dropped at 1061.
    const int arrived = Now();
    if (!SceneMgr::IsIn(SceneMgr::SceneType::BattleScene)) {
        ShowInviteMsg(plyNet);
        return;
    }
    MyLog::Log("ShiKongliexi BeInviteHelp scene SceneMgr.SceneType.BattleScene");
    const Ref<replay::IBattleClientLogic> battle = battleClientLogic.Lock();
    if (!battle)
        return;
    // Each invitation waits on its own for the scene after the battle.
    replay::BattleRoundTrip::AfterBattle(battle, this, Bind(this, [this, plyNet, arrived] {
                                             if (arrived + Values::Get().InviteLoseTime >= Now())
                                                 ShowInviteMsg(plyNet);
                                         }));
}

void ShiKongLieXiLogic::ShowInviteMsg(const Ref<PlayerInfo>& info) {
    if (!info)
        return;
    const int helpCount = dbData->helpData ? dbData->helpData->helpCount : 0;
    const int most = Values::Get().HelpMaxCount;
    const Ref<MessgeBoxRequest> box =
        MessageBoxMgr::singleton()->ShowReplaceMsgBox(InvitedBox, true, info->name, HelpsLeft(most, helpCount), most);
    // Only OK leads to a request. Closing the box in another way sends nothing, and the invitation
    // simply runs out.
    if (box)
        box->MessageBoxEvent.Add(this, [this, info](eEvent event) {
            if (event == eEvent::eEventOK)
                ClickInviteResult(info);
        });
}

void ShiKongLieXiLogic::ClickInviteResult(Ref<PlayerInfo> info) {
    RunClickInviteResult(std::move(info));
}

Task<> ShiKongLieXiLogic::RunClickInviteResult(Ref<PlayerInfo> info) {
    const Ref<HelpData> help = dbData->helpData;
    // The count is checked on the click and not when the box opens, because several boxes may have
    // been waiting and an earlier consent may have used the last help.
    if (!help || !MayHelp(HelpsLeft(Values::Get().HelpMaxCount, help->helpCount))) {
        ShowTip(NoHelpsToGiveMsg);
        co_return;
    }
    const bool agreed = co_await SendAsync(IShiKongLieXiServer::AgreeInvite, info->netID());
    if (agreed) {
        // Counted only once the server agrees, so a failed consent costs no help.
        ++help->helpCount;
        ShowTip(HelpGivenMsg, info->name);
    } else {
        ShowTip(AgreeFailedMsg);
    }
}

void ShiKongLieXiLogic::BeAgreeInvite(ObjectNetGuid plyNet) {
    // The helper is stored before the broadcast and the event, so listeners already find it.
    // RunChallenge sends this id with the next challenge.
    if (dbData->helpData)
        dbData->helpData->helpMePly = plyNet;
    BroadcastRefresh();
    isNeedHelpTip = true;
    OnBeAgreeHelpEvent.Raise();
}

void ShiKongLieXiLogic::RegistPlayerUserMenuAction() {
    const Ref<profile::IPlayerUserLogic> users = playerUserLogic.Lock();
    if (!users)
        return;
    const auto cancel = New<profile::PlayerUserMenuAction>();
    cancel->SetActionID(CancelHelpAction);
    // The menu passes the player it was opened on, but the argument is ignored: there is a single
    // helper to cancel.
    cancel->action = Bind(this, [this](const Ref<PlayerInfo>&) { RunCancelHelp(); });
    users->RegisterAction(cancel);
}

// Waits for the confirmation and then for the server. If either says no, helpMePly stays set and
// the helper still counts for the next challenge.
Task<> ShiKongLieXiLogic::RunCancelHelp() {
    const Ref<MessgeBoxRequest> box = MessageBoxMgr::singleton()->ShowReplaceMsgBox(CancelHelpBox, true);
    if (!box || !co_await box->Answer())
        co_return;
    if (!co_await SendR(IShiKongLieXiServer::CancelHelp))
        co_return;
    if (dbData->helpData)
        dbData->helpData->helpMePly = ObjectNetGuid::empty();
    BroadcastRefresh();
}

} // namespace game::rift
