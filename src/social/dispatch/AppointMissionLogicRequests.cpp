/*
 * Sends the player's dispatch actions to the server and applies the replies. Most actions are
 * coroutines that check, ask in a message box where needed, send, and on a good reply change the
 * held missions before the list is redrawn. A null reply ends them with the missions as they were.
 * Replies carrying a whole state go through HandleData, while a swapped, hurried or abandoned
 * mission is changed on its own. Fetching differs: it sends without waiting, and the mission is
 * dropped in NotifyMissionFinished.
 */
#include "economy/money/api/IMoneyLogic.h"
#include "economy/money/api/MoneyTemplates.h"
#include "records/appointment/Remote.h"
#include "social/dispatch/AppointMissionLogic.h"
#include "social/dispatch/Tables.h"
#include "social/dispatch/Values.h"
#include "social/dispatch/api/FinishNowPrice.h"
#include "social/dispatch/api/QuestLevelRules.h"
#include "social/dispatch/ui/AppointMissionUI.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/windows/UIMgr.h"

namespace game::dispatch {
namespace {

using appointment::IAppointMissionServer;

constexpr int NoResetLeftTip = 30;
constexpr int ResetBox = 33;
constexpr int DispatchedTip = 37;
constexpr int NothingReadyTip = 42;
constexpr int PremiumLackingTip = 46;
constexpr int FinishNowBox = 47;
constexpr int ChangeLevelBox = 53;
constexpr int TooFewMissionsTip = 54;
constexpr int LevelChangedTip = 55;
constexpr int NoMissionsTip = 56;
/// A level may be changed only with more missions than this.
constexpr int MissionsNeededAbove = 4;

// Null while the window is closed. Callers look it up after the reply and not before sending,
// because the player may close the window during the wait.
Ref<AppointMissionUI> OpenList() {
    const Ref<UIMgr> ui = UIMgr::singleton();
    return ui ? ui->FindView<AppointMissionUI>() : nullptr;
}

} // namespace

Task<> AppointMissionLogic::RequestAppointMission(Ref<AppointData> appointData) {
    return RequestAppointMissionMsg(std::move(appointData));
}

Task<> AppointMissionLogic::RequestAppointMissionMsg(Ref<AppointData> appointData) {
    const Ref<AppointMissionData> reply = co_await SendR(IAppointMissionServer::AppointMission, appointData);
    if (!reply)
        co_return;
    ShowTip(DispatchedTip);
    if (const Ref<AppointMissionUI> list = OpenList())
        list->ReturnAppointMission();
    // The reply is a whole state, so it replaces all held missions and must be in place before the
    // list is redrawn.
    HandleData(reply);
    RefreshMissionList();
    RefreshPrivilegeNum.Raise();
    RefreshGuideBubble();
}

Task<Ref<DBAppointMission>> AppointMissionLogic::SendChangeHighQuest(Guid guid) {
    const Ref<AppointMissionItemData> mission = data.Get(guid);
    if (!mission)
        co_return nullptr;
    // The list position is read before sending, because the old mission is removed before the list
    // jumps to it. Without a quest row the jump goes to position 0.
    const Ref<quest_ITEM> quest = mission->questItem();
    const int position = quest ? quest->position : 0;
    const Ref<DBAppointMission> reply = co_await SendR(IAppointMissionServer::ChangeHighQuest, guid);
    if (!reply)
        co_return nullptr;
    // The old mission is removed by the guid that was asked for, since the reply describes its
    // replacement. The other missions stay untouched.
    data.Remove(guid);
    AddNewMission(reply, false);
    if (const Ref<AppointMissionUI> list = OpenList()) {
        list->ReturnAppointMission();
        list->RefreshAppointMission();
        list->JumpMissionItem(position);
    }
    co_return reply;
}

Task<> AppointMissionLogic::SendChangeLv(bool up) {
    // The target level serves to find the rank named in the box; the server is sent just the
    // direction. A level without a row or with an empty rank ends the request before any box
    // opens.
    const int target = LevelInUse(questLvID, up);
    const Ref<questlv_ITEM> level = QuestlvTable::Find(target);
    const std::string rank = level ? level->rank : "";
    if (rank.empty())
        co_return;
    const Ref<MessgeBoxRequest> box = MessageBoxMgr::singleton()->ShowReplaceMsgBox(ChangeLevelBox, true, rank);
    if (!box || !co_await box->Answer())
        co_return;
    // Counted after the player has answered, so missions that came or went while the box was open
    // are taken into account. Five missions pass, one to four give the tip for too few, and none
    // has a tip of its own.
    if (data.Count() > MissionsNeededAbove)
        co_await SendChangeLvMsg(up);
    else
        ShowTip(data.Count() == 0 ? NoMissionsTip : TooFewMissionsTip);
}

Task<> AppointMissionLogic::SendChangeLvMsg(bool up) {
    const Ref<AppointMissionData> reply = co_await SendR(IAppointMissionServer::ChangeLv, up);
    if (!reply)
        co_return;
    ShowTip(LevelChangedTip);
    HandleData(reply);
    if (const Ref<AppointMissionUI> list = OpenList()) {
        list->ReturnAppointMission();
        list->RefreshAppointMission();
    }
}

Task<> AppointMissionLogic::CompleteImmediatelyAppointMission(Guid guid) {
    const Ref<AppointMissionItemData> mission = data.Get(guid);
    if (!mission)
        co_return;
    const int left = LeftSeconds(*mission);
    // Priced once, before the box opens, so the amount shown is also the amount checked after the
    // answer, even though the mission's time keeps running.
    const int cost = FinishNowPrice(left, Values::Get().ImmediatelyFinishAppointMissionMoney);
    const Ref<MessgeBoxRequest> box = MessageBoxMgr::singleton()->ShowReplaceMsgBox(FinishNowBox, true, cost);
    if (!box || !co_await box->Answer())
        co_return;
    const Ref<money::IMoneyLogic> money = moneyLogic.Lock();
    // The balance is read after the answer, so money spent in the meantime counts. A balance equal
    // to the cost is enough.
    if (!money || money->GetMoneyCount(money::Currency::SystemYB) < cost) {
        ShowTip(PremiumLackingTip);
        co_return;
    }
    const Ref<appointment::ImmediatelyFinishMissionData> reply =
        co_await SendAsync(IAppointMissionServer::CompleteImmediatelyAppointMission, guid);
    if (!reply || !reply->isSuc)
        co_return;
    // The mission is not marked finished. It takes the server's dispatch time, from which the
    // seconds left are derived, and the redraw then shows the new state.
    mission->db->lastAppointTime = reply->lastAppointTime;
    RefreshMissionList();
    RefreshGuideBubble();
}

// The reply is not awaited and nothing changes here. The mission stays in the list until
// NotifyMissionFinished calls FinishMission.
void AppointMissionLogic::SendFinishMission(Guid id) {
    SendR(IAppointMissionServer::FinishAppointMission, id);
}

void AppointMissionLogic::SendGiveUpAppointMission(Guid id) {
    GiveUp(id);
}

Task<> AppointMissionLogic::GiveUp(Guid id) {
    const Ref<FinishMissionData> reply = co_await SendR(IAppointMissionServer::GiveUpAppointMission, id);
    // ResetMission does the local change inside the condition: it puts the mission back on offer
    // and frees its heroes. If the mission is no longer held it returns false, and nothing needs
    // redrawing.
    if (!reply || !ResetMission(id))
        co_return;
    RefreshMissionList();
    RefreshPrivilegeNum.Raise();
    RefreshGuideBubble();
}

Task<> AppointMissionLogic::ResetMissions() {
    // Checked before the box opens, so a player with no resets left sees the tip and is not asked
    // to confirm.
    if (GetResetTimes() <= 0) {
        ShowTip(NoResetLeftTip);
        co_return;
    }
    const Ref<MessgeBoxRequest> box = MessageBoxMgr::singleton()->ShowReplaceMsgBox(ResetBox, true);
    if (!box || !co_await box->Answer())
        co_return;
    const Ref<AppointMissionData> reply = co_await SendR(IAppointMissionServer::ResetMissions);
    if (!reply)
        co_return;
    HandleData(reply);
    if (const Ref<AppointMissionUI> list = OpenList()) {
        list->RefreshAppointMission();
        list->RefreshPrivilegeNum();
    }
    RefreshGuideBubble();
}

void AppointMissionLogic::FetchAll() {
    // A separate list of the ready missions, so the loop does not walk the held missions
    // themselves. Three ready missions lead to three separate requests.
    const List<Ref<AppointMissionItemData>> ready = GetSucDatas();
    if (ready.IsEmpty())
        return ShowTip(NothingReadyTip);
    for (const Ref<AppointMissionItemData>& mission : ready)
        SendFinishMission(mission->guid());
}

} // namespace game::dispatch
