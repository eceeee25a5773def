/*
 * Fills the pop-up from which a player invites others into a co-operative mode, and hands each
 * click back to that mode. The window's data brings the first list and a delegate; the view builds
 * a row per player, lets the mode add its own details, then ties the row's button to the delegate.
 * A refresh asks the delegate for a new list and builds the rows anew. The waiting time between
 * two invitations is kept in the friend logic by mode and player, not in the row, so rebuilding
 * the list does not reset it.
 */
#include "social/friends/ui/FriendInviteViewUI.h"

#include "economy/profile/api/PlayerUserClientPlugin.h"
#include "framework/time/TimeMgr.h"
#include "shell/player/Player.h"
#include "social/friends/Values.h"
#include "social/friends/api/IFriendLogic.h"
#include "social/friends/api/PlayerClientData.h"
#include "ui/messages/MessageBoxMgr.h"

namespace game::friends {
namespace {

constexpr const char* ItemPath = "UI/Friend/FriendInviteItemUI";
constexpr int InvitedText = 576;
constexpr int OnlineText = 639;
constexpr int OfflineText = 640;
constexpr int CannotInviteText = 641;
// Takes the seconds still to wait as its argument.
constexpr int WaitTip = 2626;

} // namespace

void FriendInviteItemUI::Describe(Class<FriendInviteItemUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&FriendInviteItemUI::icon>();
    c.Field<&FriendInviteItemUI::levelText>();
    c.Field<&FriendInviteItemUI::nameText>();
    c.Field<&FriendInviteItemUI::serverText>();
    c.Field<&FriendInviteItemUI::battleObj>();
    c.Field<&FriendInviteItemUI::battleText>();
    c.Field<&FriendInviteItemUI::helpObj>();
    c.Field<&FriendInviteItemUI::helpCount>();
    c.Field<&FriendInviteItemUI::onlineState>();
    c.Field<&FriendInviteItemUI::inviteBtn>();
    c.Field<&FriendInviteItemUI::alreadyInvite>();
    c.Field<&FriendInviteItemUI::alreadyInviteText>();
    c.Method<&FriendInviteItemUI::OnClickInviteBtn>();
}

// Both extras start hidden, and SetBattle and SetHelp each switch on their own, so a mode that
// calls neither gets a plain row.
void FriendInviteItemUI::OnCreate() {
    SetActive(helpObj, false);
    SetActive(battleObj, false);
}

// Needs a player with serverInfo set, which RefreshFriend ensures by skipping the others. It
// leaves the battle and help parts alone, so what the mode has put there before this call stays.
void FriendInviteItemUI::Init(const Ref<PlayerClientData>& player, const Ref<FriendInviteViewUI>& inviteUI,
                              Action<const PlayerInfoState&> clickCallback, EInviteModuleType mode) {
    mRefPlayer = player;
    mInviteViewUI = inviteUI;
    mClickCB = std::move(clickCallback);
    moduleType = mode;
    if (icon) {
        using namespace profile;
        if (const Ref<IPlayerUserUI> portrait =
                PlayerUserClientPlugin::CreatePlayerUserUI(icon, player->playerInfo.info, PlayerUserUIFlag_All)) {
            portrait->SetClick(nullptr);
            if (nameText)
                portrait->SetNameText(nameText);
        }
    }
    SetServer(player->serverInfo->serverName.str());
    // Exactly one of the button and the notice is on. An offline player gets the notice here, and
    // OnClickInviteBtn later reuses the same label for its own text.
    const bool canInvite = RefreshOnlineState();
    SetActive(inviteBtn, canInvite);
    SetActive(alreadyInvite, !canInvite);
    if (!canInvite)
        SetText(alreadyInviteText, ClientText(CannotInviteText));
}

bool FriendInviteItemUI::RefreshOnlineState() {
    if (!onlineState || !mRefPlayer)
        return false;
    const bool online = mRefPlayer->playerInfo.isOnLine;
    SetActive(onlineState, true);
    SetText(onlineState, ClientText(online ? OnlineText : OfflineText));
    return online;
}

void FriendInviteItemUI::SetServer(const std::string& server) {
    SetText(serverText, server);
}

void FriendInviteItemUI::SetBattle(int64_t battle) {
    SetActive(battleObj, true);
    SetText(battleText, battle);
}

void FriendInviteItemUI::SetHelp(const std::string& helpTxt) {
    SetActive(helpObj, true);
    SetText(helpCount, helpTxt);
}

void FriendInviteItemUI::OnClickInviteBtn() {
    // The view is held weakly, so a row whose view has gone sends nothing.
    if (!mInviteViewUI.Lock() || !mRefPlayer)
        return;
    const Ref<IFriendLogic> logic = GetPlayerLogic<IFriendLogic>();
    const Guid guid = mRefPlayer->playerInfo.guid();
    const int last = logic->GetLastInviteTime(moduleType, guid);
    const int now = TimeMgr::singleton()->totalSecond();
    const int interval = Values::Get().inviteIntervalTime;
    // With an interval of 60, a last invitation at 100 and a click at 130, 30 < 60 refuses and the
    // tip says 60 + 100 - 130 = 30 seconds. At 160 the difference is 60 and the invitation goes
    // out.
    if (now - last < interval) {
        ShowTip(WaitTip, interval + last - now);
        return;
    }
    // Before the mode sends, whatever it then makes of it.
    logic->SetLastInviteTime(moduleType, guid, now);
    if (mClickCB)
        mClickCB(mRefPlayer->playerInfo);
    SetActive(inviteBtn, false);
    SetActive(alreadyInvite, true);
    SetText(alreadyInviteText, ClientText(InvitedText));
}

void FriendInviteViewUI::Describe(Class<FriendInviteViewUI>& c) {
    c.Base<View>();
    c.Field<&FriendInviteViewUI::itemsRoot>();
    c.Field<&FriendInviteViewUI::noFriendText>();
    c.Method<&FriendInviteViewUI::OnClickCloseBtn>();
    c.Method<&FriendInviteViewUI::OnClickRefreshBtn>();
}

// Without data or a delegate the window stays as created: no rows are built and mode keeps its
// default.
void FriendInviteViewUI::CreateImp() {
    inviteWindowData = Data<FriendInviteWindowData>();
    if (!inviteWindowData || !inviteWindowData->inviteDelegate)
        return;
    mode = inviteWindowData->inviteDelegate->moduleType();
    RefreshFriend(inviteWindowData->friendList);
}

// Replaces the rows with those of the given list. Adding a row reads inviteWindowData, so it must
// be set first; both callers here check it.
void FriendInviteViewUI::RefreshFriend(const List<PlayerInfoState>& list) {
    for (int n = catchObjList.Count() - 1; n >= 0; --n)
        DeleteInstance(catchObjList[n], true);
    catchObjList.Clear();

    const Ref<IFriendLogic> logic = GetPlayerLogic<IFriendLogic>();
    int count = 0;
    for (const PlayerInfoState& player : list) {
        // The server is looked up by the app id in the player's net id, which is read only when
        // the player's info is present.
        const Ref<ServerInfo> server = player.info ? logic->GetServer(player.netID().app_id) : nullptr;
        if (!server)
            continue;
        const auto row = New<PlayerClientData>();
        row->playerInfo = player;
        row->serverInfo = server;
        const Ref<Node> made = AddGameInstance(ItemPath, itemsRoot);
        catchObjList.Add(made);
        if (const Ref<FriendInviteItemUI> item = made ? made->Get<FriendInviteItemUI>() : nullptr) {
            // The mode sees the row through IFriendInviteItem alone, which is how it can show a
            // battle value or a help text.
            if (inviteWindowData->InitItemCallBack)
                inviteWindowData->InitItemCallBack(Ref<IFriendInviteItem>(item), player);
            // The click handler holds the delegate itself, so it does not have to go through the
            // view to find it.
            const Ref<IInviteFriendDelegate> invitee = inviteWindowData->inviteDelegate;
            item->Init(
                row, Ref<FriendInviteViewUI>(this),
                [invitee](const PlayerInfoState& chosen) { invitee->InviteFriend(chosen); }, mode);
            allFriendItems.Set(player.guid(), item);
        }
        ++count;
    }
    SetActive(noFriendText, count == 0);
}

Task<> FriendInviteViewUI::OnClickRefreshBtn() {
    if (!inviteWindowData || !inviteWindowData->inviteDelegate)
        co_return;
    const std::optional<List<PlayerInfoState>> offered = co_await inviteWindowData->inviteDelegate->RefreshInviteUI();
    // No answer counts as an empty list: the old rows go and the no-friend text appears.
    RefreshFriend(offered ? *offered : List<PlayerInfoState>());
}

} // namespace game::friends
