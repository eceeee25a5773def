/*
 * Shows one player in a friend list and carries out the row's buttons. Init stores the player, the
 * list and the kind of page, and Refresh turns on the parts which that page needs. The click
 * handlers wait for the friend logic's reply, during which the row or its list may go away; those
 * that touch either afterwards check hasDestroy and lock the weak mPanelRoot first. Most changes
 * to the list itself are left to the view, through RemoveItem, RefreshPage or AfterClickItemBtn.
 */
#include "social/friends/ui/FriendItemUI.h"

#include "economy/profile/api/PlayerUserClientPlugin.h"
#include "framework/time/TimeMgr.h"
#include "shell/player/Player.h"
#include "social/chat/api/IChatLogic.h"
#include "social/friends/Values.h"
#include "social/friends/api/IFriendLogic.h"
#include "social/friends/api/PlayerClientData.h"
#include "social/friends/ui/FriendItemListUIBase.h"
#include "social/friends/ui/FriendMainUI.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/windows/UIMgr.h"

namespace game::friends {
namespace {

constexpr int FriendListMenu = 3;
// The texts for days, hours and minutes take the number as their argument; the next two take none.
constexpr int OfflineDays = 3800;
constexpr int OfflineHours = 3801;
constexpr int OfflineMinutes = 3802;
constexpr int JustOffline = 3803;
constexpr int OnlineText = 3804;
// This question and the tip after it both take the player's name.
constexpr int AskUnblock = 2623;
constexpr int UnblockedTip = 2624;
constexpr Color OnlineColor = Color::FromBytes(0x7f, 0xe5, 0x8a);
constexpr Color AwayColor = Color::FromBytes(0xaa, 0xb4, 0xd4);

} // namespace

void FriendItemUI::Describe(Class<FriendItemUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&FriendItemUI::icon>();
    c.Field<&FriendItemUI::nameText>();
    c.Field<&FriendItemUI::serverText>();
    c.Field<&FriendItemUI::onlineState>();
    c.Field<&FriendItemUI::chatBtn>();
    c.Field<&FriendItemUI::lastTeamText>();
    c.Field<&FriendItemUI::sendDegreeGroup>();
    c.Field<&FriendItemUI::alreadySendDegree>();
    c.Field<&FriendItemUI::sendDegreeBtn>();
    c.Field<&FriendItemUI::fatchDegreeGroup>();
    c.Field<&FriendItemUI::alreadyFatchDegree>();
    c.Field<&FriendItemUI::fatchDegreeBtn>();
    c.Field<&FriendItemUI::notReceiveDegree>();
    c.Field<&FriendItemUI::removeBlackListBtn>();
    c.Field<&FriendItemUI::addFriendBtn>();
    c.Field<&FriendItemUI::deleteFriendBtn>();
    c.Field<&FriendItemUI::AddBlackListBtn>();
    c.Field<&FriendItemUI::agreeRequestGroup>();
    c.Method<&FriendItemUI::OnClickAddFriendBtnAsync>();
    c.Method<&FriendItemUI::OnClickRemoveBlackListBtnAsync>();
    c.Method<&FriendItemUI::OnClickRefuseRequestBtnAsync>();
    c.Method<&FriendItemUI::OnClickAgreeRequestBtnAsync>();
    c.Method<&FriendItemUI::OnClickSendDegreeBtnAsync>();
    c.Method<&FriendItemUI::OnClickFatchDegreeBtnAsync>();
    c.Method<&FriendItemUI::OnClickDeleteFriendBtnAsync>();
    c.Method<&FriendItemUI::OnClickAddToBlackListBtnAsync>();
    c.Method<&FriendItemUI::OnClickChatBtn>();
}

// Fills the row for one player; player itself must not be null. mRefPlayer is set first because
// RefreshOnlineState and Refresh read it, and mEnterPage must be set before Refresh chooses the
// buttons.
void FriendItemUI::Init(const Ref<PlayerClientData>& player, EEnterPageType enterPage,
                        const Ref<FriendItemListUIBase>& panelRoot) {
    mRefPlayer = player;
    if (icon && player->playerInfo.info) {
        using namespace profile;
        if (const Ref<IPlayerUserUI> portrait =
                PlayerUserClientPlugin::CreatePlayerUserUI(icon, player->playerInfo.info, PlayerUserUIFlag_All)) {
            portrait->SetAvailableMenu(FriendListMenu);
            if (nameText)
                portrait->SetNameText(nameText);
            // The pop-up menu of the portrait is confined to the list's rectangle only while the
            // friend window is open and a list was given.
            if (UIMgr::singleton()->FindView<FriendMainUI>() && panelRoot)
                portrait->SetIconPopMenuLimit(panelRoot->PlayerMenuPopLimitRect());
        }
    }
    SetServer(player->serverInfo ? player->serverInfo->serverName.str() : std::string());
    RefreshOnlineState();
    mPanelRoot = panelRoot;
    mEnterPage = enterPage;
    Refresh();
}

// Needs mRefPlayer, so callers check it or run only after Init.
Guid FriendItemUI::PlayerGuid() const {
    return mRefPlayer->playerInfo.guid();
}

void FriendItemUI::SetServer(const std::string& server) {
    SetText(serverText, server);
}

// Without the player's info the label keeps its old text and colour, since the time of going
// offline is read from there.
void FriendItemUI::RefreshOnlineState() {
    if (!onlineState || !mRefPlayer || !mRefPlayer->playerInfo.info)
        return;
    const bool online = mRefPlayer->playerInfo.isOnLine;
    SetText(onlineState,
            online ? ClientText(OnlineText) : formatTimeString(mRefPlayer->playerInfo.info->lastOffLineTime));
    SetColor(onlineState, online ? OnlineColor : AwayColor);
}

std::string FriendItemUI::formatTimeString(DateTime time) {
    // Abs keeps the span positive when the given time lies a little ahead of Now.
    const TimeSpan span = (time - TimeMgr::singleton()->Now()).Abs();
    const int maxDays = Values::Get().maxOfflineShowDay;
    // Long absences are capped. With a limit of 7, ten days gives 7 days, while two days and five
    // hours gives 2 days.
    if (span.days() >= maxDays)
        return ClientText(OfflineDays, maxDays);
    if (span.days() >= 1)
        return ClientText(OfflineDays, span.days());
    // Reached only below one day, so smaller units are dropped rather than added: 3 hours 40
    // minutes reads as 3 hours, and 45 seconds falls through to the last text.
    if (span.hours() >= 1)
        return ClientText(OfflineHours, span.hours());
    if (span.minutes() >= 1)
        return ClientText(OfflineMinutes, span.minutes());
    return ClientText(JustOffline);
}

// Everything that depends on the page is hidden first, so each case only has to switch parts on
// and nothing remains from an earlier state. Before Init the page is the friend list, whose method
// returns without a player, so the row then shows no buttons.
void FriendItemUI::Refresh() {
    for (const Ref<Node>& part : {sendDegreeGroup, fatchDegreeGroup, chatBtn, deleteFriendBtn, AddBlackListBtn,
                                  addFriendBtn, agreeRequestGroup, removeBlackListBtn, lastTeamText})
        SetActive(part, false);
    switch (mEnterPage) {
    case EEnterPageType::My_Friend_List_Page:
        ShowMyFriendInfo();
        break;
    case EEnterPageType::Add_Friend_Page:
        ShowAddFriendInfo();
        break;
    case EEnterPageType::Request_List_Page:
        ShowReuqestListInfo();
        break;
    case EEnterPageType::Black_List_Page:
        ShowBlackListInfo();
        break;
    case EEnterPageType::Last_Team_Page:
        ShowLastTeamInfo();
        break;
    }
}

void FriendItemUI::ShowMyFriendInfo() {
    if (!mRefPlayer)
        return;
    SetActive(sendDegreeGroup, true);
    SetActive(fatchDegreeGroup, true);
    RefreshSendDegreeState();
    RefreshFatchDegreeState();
    SetActive(chatBtn, true);
    SetActive(deleteFriendBtn, true);
    SetActive(AddBlackListBtn, true);
}

// A former teammate may be a friend, blocked or neither. Someone who is not a friend gets one
// button, to unblock if blocked and otherwise to add; a friend gets the two degree groups instead,
// without the chat, delete and block buttons of the friend list.
void FriendItemUI::ShowLastTeamInfo() {
    SetActive(lastTeamText, true);
    const Ref<IFriendLogic> logic = GetPlayerLogic<IFriendLogic>();
    const Guid guid = PlayerGuid();
    if (!logic->IsInFriendList(guid)) {
        SetActive(logic->IsInBlackList(guid) ? removeBlackListBtn : addFriendBtn, true);
        return;
    }
    if (sendDegreeGroup) {
        SetActive(sendDegreeGroup, true);
        SetSendDegreeState(logic->IsSendDegree(guid) ? ESendDegreeUIType::Already_Send : ESendDegreeUIType::Not_Send);
    }
    if (fatchDegreeGroup) {
        SetActive(fatchDegreeGroup, true);
        // Not having received comes first here, so the fetched state is asked only for a degree
        // that has arrived.
        SetFatchDegreeState(!logic->IsReceiveDegree(guid) ? EFatchDegreeUIType::Not_Recieve
                            : logic->IsFatchDegree(guid)  ? EFatchDegreeUIType::Already_Fatch
                                                          : EFatchDegreeUIType::Not_Fatch);
    }
}

// When the friend logic has no data for the player, the parts inside the group stay as they were.
void FriendItemUI::RefreshSendDegreeState() {
    const Ref<IFriendLogic> logic = GetPlayerLogic<IFriendLogic>();
    if (!logic->GetFriendData(PlayerGuid()))
        return;
    SetSendDegreeState(logic->IsSendDegree(PlayerGuid()) ? ESendDegreeUIType::Already_Send
                                                         : ESendDegreeUIType::Not_Send);
}

void FriendItemUI::RefreshFatchDegreeState() {
    const Ref<IFriendLogic> logic = GetPlayerLogic<IFriendLogic>();
    const Guid guid = PlayerGuid();
    if (!logic->GetFriendData(guid))
        return;
    // Already fetched is tested first, then received: received but not fetched shows the fetch
    // button, and neither shows the not-received mark.
    SetFatchDegreeState(logic->IsFatchDegree(guid)     ? EFatchDegreeUIType::Already_Fatch
                        : logic->IsReceiveDegree(guid) ? EFatchDegreeUIType::Not_Fatch
                                                       : EFatchDegreeUIType::Not_Recieve);
}

// Shows either the button or the sent mark. If the group or one of the two is absent from the
// template, nothing changes.
void FriendItemUI::SetSendDegreeState(ESendDegreeUIType sendState) {
    if (!sendDegreeGroup || !alreadySendDegree || !sendDegreeBtn)
        return;
    SetActive(alreadySendDegree, sendState == ESendDegreeUIType::Already_Send);
    SetActive(sendDegreeBtn, sendState == ESendDegreeUIType::Not_Send);
}

// Exactly one of the three parts is on afterwards, provided the group and all three exist;
// otherwise nothing changes.
void FriendItemUI::SetFatchDegreeState(EFatchDegreeUIType fatchState) {
    if (!fatchDegreeGroup || !alreadyFatchDegree || !fatchDegreeBtn || !notReceiveDegree)
        return;
    SetActive(alreadyFatchDegree, fatchState == EFatchDegreeUIType::Already_Fatch);
    SetActive(fatchDegreeBtn, fatchState == EFatchDegreeUIType::Not_Fatch);
    SetActive(notReceiveDegree, fatchState == EFatchDegreeUIType::Not_Recieve);
}

// The row does not remove itself. It reports to its list, and a list that does not override
// AfterClickItemBtn does nothing, as the base method is empty.
Task<> FriendItemUI::OnClickAddFriendBtnAsync() {
    if (!mRefPlayer)
        co_return;
    const std::optional<ERequestFriendState> state =
        co_await GetPlayerLogic<IFriendLogic>()->RequestAddFriendsAsync(mRefPlayer->playerInfo.netID());
    // Whatever the answer, the add-friend view takes the row away; without one it stays.
    if (const Ref<FriendItemListUIBase> panel = mPanelRoot.Lock(); state && panel && !hasDestroy())
        panel->AfterClickItemBtn(Ref<FriendItemUI>(this), EClickButtonType::Click_Add_Friend_Btn);
}

Task<> FriendItemUI::OnClickRemoveBlackListBtnAsync() {
    if (!mRefPlayer)
        co_return;
    // Copied before the waits, so the tip can name the player without going back to the row.
    const std::string name = mRefPlayer->playerInfo.info->name.str();
    if (!co_await Confirm(AskUnblock, name))
        co_return;
    // Only the tip follows a success; neither the row nor its list is touched from here.
    if (co_await GetPlayerLogic<IFriendLogic>()->RemoveFromBlackListAsync(mRefPlayer->playerInfo.netID()))
        ShowTip(UnblockedTip, name);
}

Task<> FriendItemUI::OnClickRefuseRequestBtnAsync() {
    if (!mRefPlayer)
        co_return;
    // A failed refusal leaves the request in the list, to be tried again.
    if (!co_await GetPlayerLogic<IFriendLogic>()->RemoveRequestAsync(mRefPlayer->playerInfo.netID()))
        co_return;
    if (const Ref<FriendItemListUIBase> panel = mPanelRoot.Lock(); panel && !hasDestroy()) {
        // The row goes before RefreshPage, so the page no longer finds it by player. Its node
        // lasts until the end of the frame, which lets this handler finish.
        panel->RemoveItem(PlayerGuid());
        panel->RefreshPage();
    }
}

Task<> FriendItemUI::OnClickAgreeRequestBtnAsync() {
    if (!mRefPlayer)
        co_return;
    const EPassFriendState state =
        co_await GetPlayerLogic<IFriendLogic>()->PassRequestAsync(mRefPlayer->playerInfo.netID());
    const Ref<FriendItemListUIBase> panel = mPanelRoot.Lock();
    // Comes before the tip too, so a reply that arrives after the row or list has gone passes
    // silently.
    if (!panel || hasDestroy())
        co_return;
    // A state whose tip is 0 shows none.
    if (const int tip = TipOf(state))
        ShowTip(tip);
    // Any other state keeps the row, so the request can still be answered.
    if (state == EPassFriendState::Success) {
        panel->RemoveItem(PlayerGuid());
        panel->RefreshPage();
    }
}

Task<> FriendItemUI::OnClickSendDegreeBtnAsync() {
    // The order of the tests matters: no request without a player, and hasDestroy is asked only
    // after the reply, since the row may go during the wait.
    if (!mRefPlayer || !co_await GetPlayerLogic<IFriendLogic>()->SendFriendDegreeAsync(PlayerGuid()) || hasDestroy())
        co_return;
    // Set from the successful reply, without asking the friend logic again; RefreshPage then lets
    // the list update what it shows.
    SetSendDegreeState(ESendDegreeUIType::Already_Send);
    if (const Ref<FriendItemListUIBase> panel = mPanelRoot.Lock())
        panel->RefreshPage();
}

// Works as the send handler does: on failure, or once the row has gone, nothing changes and the
// button stays as it was.
Task<> FriendItemUI::OnClickFatchDegreeBtnAsync() {
    if (!mRefPlayer || !co_await GetPlayerLogic<IFriendLogic>()->FatchFriendDegreeAsync(PlayerGuid()) || hasDestroy())
        co_return;
    SetFatchDegreeState(EFatchDegreeUIType::Already_Fatch);
    if (const Ref<FriendItemListUIBase> panel = mPanelRoot.Lock())
        panel->RefreshPage();
}

// The reply is awaited but its result is not used, and the row stays until its view removes it.
// Blocking below works the same way.
Task<> FriendItemUI::OnClickDeleteFriendBtnAsync() {
    if (mRefPlayer)
        co_await GetPlayerLogic<IFriendLogic>()->DeleteFriendAsync(PlayerGuid());
}

Task<> FriendItemUI::OnClickAddToBlackListBtnAsync() {
    if (mRefPlayer)
        co_await GetPlayerLogic<IFriendLogic>()->AddToBlackListAsync(mRefPlayer->playerInfo.netID());
}

void FriendItemUI::OnClickChatBtn() {
    if (mRefPlayer)
        GetPlayerLogic<chat::IChatLogic>()->OpenPrivateChat(mRefPlayer->playerInfo.netID());
}

} // namespace game::friends
