/*
 * Lists the applications to join the guild and lets the player agree to or refuse each one. The
 * window fetches the applications, looks up each applicant's profile and passes one data object
 * per applicant to the loop list. Row widgets take that object in SetData and keep the profile,
 * from which their two buttons later take the player's id. The window listens for list changes
 * only while it is enabled.
 */
#include "social/guild/ui/join/ApplyJoinUnionUI.h"

#include "economy/profile/api/PlayerUserClientPlugin.h"
#include "economy/profile/api/PlayerWidgets.h"
#include "framework/log/MyLog.h"
#include "shell/player/Player.h"
#include "social/guild/api/IUnionClientLogic.h"
#include "social/guild/api/Windows.h"
#include "social/guild/model/ClientUnion.h"
#include "ui/widgets/lists/ALoopList.h"
#include "ui/windows/UIMgr.h"

namespace game::guild {
namespace {

constexpr int OnlineText = 9608;
constexpr int OfflineText = 9609;
constexpr int GuildMenu = 4;

} // namespace

void ApplyJoinUnionOfMemberItem::Describe(Class<ApplyJoinUnionOfMemberItem>& c) {
    c.Base<UIItemWidget>();
    c.Field<&ApplyJoinUnionOfMemberItem::PlayerName>();
    c.Field<&ApplyJoinUnionOfMemberItem::OnLineState>();
    c.Field<&ApplyJoinUnionOfMemberItem::Head>();
    c.Method<&ApplyJoinUnionOfMemberItem::OnClickAgreeBtn>();
    c.Method<&ApplyJoinUnionOfMemberItem::OnClickRefuseBtn>();
}

// A value of another type, or one without a profile, leaves the widget as it was. The index
// argument is not used.
void ApplyJoinUnionOfMemberItem::SetData(const Value& value, int) {
    const auto data = value.GetOr<Ref<ApplyJoinUnionOfMemberItemData>>();
    if (!data || !data->playerInfoState.info)
        return;
    // The profile is kept because the button handlers run later and have no access to the row
    // data.
    playerInfoState = data->playerInfoState;
    SetText(PlayerName, Format("{0}", playerInfoState.guid()));
    SetText(OnLineState, ClientText(playerInfoState.isOnLine ? OnlineText : OfflineText));
    if (!Head)
        return;
    // A widget can be given new data, so the old portrait is removed before the next one is
    // created.
    DestroySubTrans(Head, true);
    using namespace profile;
    if (const Ref<IPlayerUserUI> plate =
            PlayerUserClientPlugin::CreatePlayerUserUI(Head, playerInfoState.info, PlayerUserUIFlag_All)) {
        // The plate gets the name label too, so the id written above serves as the text until the
        // plate handles it. The window's rectTransform, when set, is handed over as the limit for
        // the pop-up menu.
        plate->SetAvailableMenu(GuildMenu);
        plate->SetIconWH(Head->size());
        if (data->rectTransform)
            plate->SetIconPopMenuLimit(data->rectTransform);
        if (PlayerName)
            plate->SetNameText(PlayerName);
    }
}

Task<> ApplyJoinUnionOfMemberItem::OnClickAgreeBtn() {
    // The && order matters: without a profile there is no id to send, so no request is made. The
    // log line is written only after a successful reply.
    if (playerInfoState.info &&
        co_await GetPlayerLogic<IUnionClientLogic>()->RequestAgreeApplyToJoinUnion(playerInfoState.netID()))
        MyLog::Log("同意加入公会申请！ 玩家ID:{0}", playerInfoState.netID());
}

Task<> ApplyJoinUnionOfMemberItem::OnClickRefuseBtn() {
    if (playerInfoState.info &&
        co_await GetPlayerLogic<IUnionClientLogic>()->RequestRefuseApplyToJoinUnion(playerInfoState.netID()))
        MyLog::Log("拒绝加入公会申请！玩家ID:{0}", playerInfoState.netID());
}

void ApplyJoinUnionUI::Describe(Class<ApplyJoinUnionUI>& c) {
    c.Base<View>();
    c.Field<&ApplyJoinUnionUI::NoHaveGo>();
    c.Field<&ApplyJoinUnionUI::aLoopList>();
    c.Field<&ApplyJoinUnionUI::rectTransform>();
    c.Method<&ApplyJoinUnionUI::OnClickCloseBtn>();
}

void ApplyJoinUnionUI::OnEnable() {
    View::OnEnable();
    // OnDisable takes this entry out again; without that pairing, each further enabling would add
    // another one.
    GetPlayerLogic<IUnionClientLogic>()->RefreshApplyListAction.Add<&ApplyJoinUnionUI::Refresh>(this);
}

void ApplyJoinUnionUI::OnDisable() {
    View::OnDisable();
    // It also runs at a relogin's teardown, when the player has gone.
    if (const Ref<IUnionClientLogic> logic = FindPlayerLogic<IUnionClientLogic>())
        logic->RefreshApplyListAction.RemoveAll(this);
}

// Loads in two stages, first the applications and then one profile for each. The rows are handed
// to the list together at the end, so it does not show a half-built result.
Task<> ApplyJoinUnionUI::RefreshAsync() {
    const Ref<IUnionClientLogic> logic = GetPlayerLogic<IUnionClientLogic>();
    const std::optional<List<Ref<PlayerApplyData>>> applications = co_await logic->GetApplyDatas();
    if (IsDestroyed())
        co_return;
    // The empty notice covers both a failed fetch and an empty answer. After a failed fetch the
    // list is left alone, while an empty answer goes on and sets an empty list.
    SetActive(NoHaveGo, !applications || applications->IsEmpty());
    if (!applications)
        co_return;
    // All lookups are requested before the first is awaited, so they need not run one after
    // another. Null entries are skipped: three applications with one null give two lookups.
    List<Task<std::optional<PlayerInfoState>>> pending;
    for (const Ref<PlayerApplyData>& application : *applications)
        if (application)
            pending.Add(logic->GetPlayerInfo(application->applyPlyNetID));
    List<Ref<ApplyJoinUnionOfMemberItemData>> rows;
    // Awaiting in list order keeps the rows in the order of the applications, whichever reply
    // comes first.
    for (const Task<std::optional<PlayerInfoState>>& answer : pending) {
        const std::optional<PlayerInfoState> state = co_await answer;
        // One applicant unanswered, and the list keeps the rows it had.
        if (!state)
            co_return;
        const auto row = New<ApplyJoinUnionOfMemberItemData>();
        row->playerInfoState = *state;
        row->rectTransform = rectTransform;
        rows.Add(row);
    }
    // The window may have been destroyed during the profile waits, so this is tested again before
    // the list is touched.
    if (!IsDestroyed() && aLoopList)
        aLoopList->SetData(rows, true);
}

void ApplyJoinUnionUI::OnClickCloseBtn() {
    UIMgr::singleton()->Close(ApplyJoinUnionUIName);
}

} // namespace game::guild
