/*
 * Draws and drives the helper section of a room through the window's fields and the player's rift
 * logic. Whether somebody helps is read from the logic's record: an empty id means nobody, and
 * that one test decides between the invite button, the helper's widget and the tip. The player
 * data needed for the widget and the tip is fetched with a wait, so code that touches the window
 * afterwards tests it again first.
 */
#include "modes/rift/ui/room/RoomHelper.h"

#include "economy/profile/api/PlayerUserClientPlugin.h"
#include "economy/profile/api/PlayerWidgets.h"
#include "modes/rift/ShiKongLieXiLogic.h"
#include "modes/rift/Values.h"
#include "modes/rift/api/IShiKongLieXiClientLogic.h"
#include "modes/rift/ui/ShiKongLieXiRoomUI.h"
#include "shell/player/Player.h"
#include "social/friends/api/IFriendLogic.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/widgets/buttons/AButton.h"

namespace game::rift {
namespace {

constexpr int ClosedMsg = 430;
constexpr int HoldingMsg = 438;
constexpr int HelperAgreedMsg = 441;
constexpr int HelperMenuSet = 5;

ObjectNetGuid Helper(const Ref<IShiKongLieXiClientLogic>& logic) {
    return logic->db()->helpData ? logic->db()->helpData->helpMePly : ObjectNetGuid::empty();
}

} // namespace

Task<> RoomHelper::Invite() {
    const Ref<ShiKongLieXiRoomUI> ui = Room();
    const Ref<IShiKongLieXiClientLogic> logic = GetPlayerLogic<IShiKongLieXiClientLogic>();
    if (!ui)
        co_return;
    // Tested before the opening of the mode, so a player with a seat gets the holding tip even
    // when the mode is closed as well.
    if (logic->IsOnHook()) {
        ShowTip(HoldingMsg);
        co_return;
    }
    if (!logic->ActivityIsOpen()) {
        ShowTip(ClosedMsg);
        co_return;
    }
    // The window may close during this wait, and the answer may bring no list; either ends the
    // invitation without a tip. The friend logic is locked only afterwards, so no strong reference
    // to it is held across the wait.
    const std::optional<List<PlayerInfoState>> list = co_await logic->RefreshInviteUI();
    const Ref<friends::IFriendLogic> friends = logic->friendLogic.Lock();
    if (ui->hasDestroy() || !list || !friends)
        co_return;
    const auto data = New<friends::FriendInviteWindowData>();
    data->inviteDelegate = logic;
    data->friendList = *list;
    data->InitItemCallBack = Bind<&ShiKongLieXiRoomUI::InitInviteUI>(ui.get());
    friends->OpenInviteView(data);
}

void RoomHelper::FillInvited(const Ref<friends::IFriendInviteItem>& itemUi, const PlayerInfoState& state) {
    const Ref<IShiKongLieXiClientLogic> logic = GetPlayerLogic<IShiKongLieXiClientLogic>();
    if (!logic->initInvitePlayerList) {
        MyLog::LogError("ShiKOngLieXiRoomUI InitInviteUI playerList==null");
        return;
    }
    const Guid id = state.info ? state.guid() : Guid();
    const Ref<ShiKongLieXiPlayerInfoState> entry = logic->GetInvitePlayer(id);
    if (!entry) {
        MyLog::LogError("ShiKOngLieXiRoomUI InitInviteUI shikongliexiPlyInfo==null,id={0}", id);
        return;
    }
    // Tested last, so a candidate missing from the invite list is logged even when there is no
    // item to fill.
    if (!itemUi)
        return;
    itemUi->SetBattle(state.info->battleValue);
    // With 2 helps given and a maximum of 5 the item reads "2/5".
    itemUi->SetHelp(Format("{0}/{1}", entry->helpNum, Values::Get().HelpMaxCount));
}

Task<> RoomHelper::Show() {
    const Ref<ShiKongLieXiRoomUI> ui = Room();
    if (!ui)
        co_return;
    const Ref<IShiKongLieXiClientLogic> logic = GetPlayerLogic<IShiKongLieXiClientLogic>();
    const ObjectNetGuid helper = Helper(logic);
    if (ui->helpBtn) {
        // A held seat only disables the button; a present helper hides it.
        ui->helpBtn->SetShowEnable(!logic->IsOnHook());
        SetActive(ui->helpBtn, helper.guid.IsEmpty());
    }
    SetActive(ui->helperGo, !helper.guid.IsEmpty());
    if (helper.guid.IsEmpty()) {
        ClearChildren(ui->helperRoot);
        co_return;
    }
    const PlayerInfoState state = co_await logic->GetPlayerInfo(helper);
    if (ui->hasDestroy() || !state.info || !ui->helperRoot)
        co_return;
    // Cleared after the wait and right before the new widget is made: when two calls overlap, the
    // later one to resume removes the widget of the earlier, and one remains.
    ClearChildren(ui->helperRoot);
    if (const Ref<profile::IPlayerUserUI> plate = profile::PlayerUserClientPlugin::CreatePlayerUserUI(
            ui->helperRoot, state.info, profile::PlayerUserUIFlag::PlayerUserUIFlag_All))
        plate->SetAvailableMenu(HelperMenuSet);
}

Task<> RoomHelper::Announce() {
    const Ref<ShiKongLieXiRoomUI> ui = Room();
    const Ref<IShiKongLieXiClientLogic> logic = GetPlayerLogic<IShiKongLieXiClientLogic>();
    if (!ui || !logic->isNeedHelpTip)
        co_return;
    // Reset before the wait, so a second call in the meantime shows no second tip. The flag is
    // spent even when no helper is found or the player's data does not arrive.
    logic->isNeedHelpTip = false;
    const ObjectNetGuid helper = Helper(logic);
    if (helper.guid.IsEmpty())
        co_return;
    // Nothing after this wait reads the window, which is why hasDestroy is not tested here.
    const PlayerInfoState state = co_await logic->GetPlayerInfo(helper);
    if (state.info)
        ShowTip(HelperAgreedMsg, state.info->name);
}

} // namespace game::rift
