/*
 * Holds the player's missions by guid and keeps the hero lists in step with them. Load requests
 * the full state, HandleData rebuilds everything from the reply, and AddNewMission turns each
 * unfinished record into an item and takes its heroes off the list. FinishMission and ResetMission
 * give those heroes back. Whether a mission is ready is not stored but worked out from its state
 * and the seconds left, which also feeds the red point.
 */
#include "social/dispatch/AppointMissionLogic.h"

#include "economy/money/api/IMoneyLogic.h"
#include "economy/money/api/MoneyTemplates.h"
#include "economy/privilege/api/IPrivilegeLogic.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "records/appointment/Remote.h"
#include "records/money/IMoney.h"
#include "shell/push/IPushClientLogic.h"
#include "social/dispatch/CommonUtil.h"
#include "social/dispatch/Tables.h"
#include "social/dispatch/api/BattleLimitRules.h"
#include "social/dispatch/ui/AppointMissionUI.h"
#include "social/system_open/api/ISystemOpenLogic.h"
#include "ui/red_points/RedPointManager.h"
#include "ui/windows/UIMgr.h"

namespace game::dispatch {
namespace {

constexpr const char* RefreshTimesEvent = "AppointMission_RefreshTimes";

} // namespace

void AppointMissionLogic::BindPushes(PushTable& pushes) {
    pushes.On<&AppointMissionLogic::VerifyCallBack>(appointment::IAppointMissionClient::VerifyCallBack);
    pushes.On<&AppointMissionLogic::NotifyMissionFinished>(appointment::IAppointMissionClient::NotifyMissionFinished);
    pushes.On<&AppointMissionLogic::NotifyMissionLevel>(appointment::IAppointMissionClient::NotifyMissionLevel);
}

void AppointMissionLogic::Load() {
    StartGet();
    // The count is worked out whenever the callback runs, so no separate counter has to be
    // maintained.
    RedPointManager::RegisterRedData(PointType::WP, this, [this] { return GetSucCount(); });
}

void AppointMissionLogic::StartGet() {
    systemOpenClinetLogic = GetPlayerLogic<system_open::ISystemOpenClinetLogic>();
    moneyLogic = GetPlayerLogic<money::IMoneyLogic>();
    privilegeClientLogic = GetPlayerLogic<privilege::IPrivilegeClientLogic>();
    const Ref<hero::IHeroLogic> heroes = GetPlayerLogic<hero::IHeroLogic>();
    heroLogic = heroes;
    pushClientLogic = GetPlayerLogic<push::IPushClientLogic>();
    heroes->AddHeroEvent.Add<&AppointMissionLogic::OnHeroAdded>(this);
    allHeros.Clear();
    useHeros.Clear();
    // Fills the list from the owned heroes at once, so it is usable before the server answers;
    // HandleData fills it again.
    allHeros.AddRange(OwnedHeroes());
    GetAll();
}

Task<> AppointMissionLogic::GetAll() {
    const Ref<AppointMissionData> all = co_await SendR(appointment::IAppointMissionServer::GetAllAppointMission);
    // An empty reply leaves the present missions and counts as they are.
    if (!all)
        co_return;
    HandleData(all);
    RefreshGuideBubble();
}

void AppointMissionLogic::HandleData(const Ref<AppointMissionData>& dbdata) {
    data.Clear();
    maxCount = dbdata->maxCount;
    leftCount = dbdata->leftCount;
    questLvID = dbdata->questLvID;
    questLvExp = dbdata->questLvExp;
    questUseLvID = dbdata->questUseLvID;
    // Both lists are reset before the loop, because AddNewMission takes busy heroes off them; a
    // later reset would show those heroes as free again.
    allHeros = OwnedHeroes();
    useHeros.Clear();
    for (const auto& [guid, mission] : dbdata->allAppointMission)
        if (mission)
            AddNewMission(mission, false);
    // Sent last, so listeners read the new counts and missions.
    if (const Ref<UIMgr> ui = UIMgr::singleton())
        ui->BoradCast(RefreshTimesEvent);
}

// Finished missions are skipped. A missing quest, text or level row is logged and drops the
// mission before its heroes are touched, so they stay available.
void AppointMissionLogic::AddNewMission(const Ref<DBAppointMission>& dbMission, bool isNew) {
    if (dbMission->state == State::Finished || dbMission->state == State::FinishedAndFetched)
        return;
    const Ref<quest_ITEM> quest = QuestTable::Find(dbMission->cardId);
    if (!quest)
        return LogError("HandleData not fount qItem id={0}", dbMission->cardId);
    const Ref<quest_s_ITEM> texts = QuestsTable::Find(dbMission->cardId);
    if (!texts)
        return LogError("HandleData not fount qsItem id={0}", dbMission->cardId);
    const Ref<questlv_ITEM> level = QuestlvTable::Find(dbMission->level);
    if (!level)
        return LogError("HandleData not fount questlv id={0}", dbMission->level);
    const int battleLimit = BattleLimit(quest->power, level->power_normal);
    const auto mission = New<AppointMissionItemData>(dbMission, texts->name, texts->content, "", "", battleLimit);
    mission->isNew = isNew;
    data.Add(dbMission->guid, mission);
    RemoveFromHeroList(dbMission->heroLst);
}

// Frees the mission's heroes, drops it and takes in the replacement, marked as new, if there is
// one. An unknown guid changes nothing, not even leftCount.
void AppointMissionLogic::FinishMission(Guid misGuid, const Ref<DBAppointMission>& addMission, int left) {
    const Ref<AppointMissionItemData> mission = data.Get(misGuid);
    if (!mission)
        return;
    // The heroes are handed back before the list is cleared, since afterwards there would be none
    // left to return.
    AddHeroList(mission->heroLst());
    mission->heroLst().Clear();
    mission->state(State::Finished);
    // Removal comes before the replacement is added, so it cannot take out a new mission with the
    // same guid.
    data.Remove(misGuid);
    if (addMission)
        AddNewMission(addMission, true);
    leftCount = left;
}

// Puts a mission back to not started but keeps it in `data`; returns false for an unknown guid.
bool AppointMissionLogic::ResetMission(Guid guid) {
    const Ref<AppointMissionItemData> mission = data.Get(guid);
    if (!mission)
        return false;
    AddHeroList(mission->heroLst());
    mission->heroLst().Clear();
    mission->state(State::NoStarted);
    // The item took its own copy of the state when it was built, so the record is set as well.
    mission->db->state = State::NoStarted;
    return true;
}

// The full duration depends on the mission's id and level; the record turns it into the time left.
int AppointMissionLogic::LeftSeconds(const AppointMissionItemData& mission) {
    return mission.db->GetLeftAppointTime(CommonUtil::GetMissionTime(mission.id(), mission.level()));
}

int AppointMissionLogic::GetSucCount() const {
    return GetSucDatas().Count();
}

// Ready means started with no seconds left; a mission that was never started is left out whatever
// its time.
List<Ref<AppointMissionItemData>> AppointMissionLogic::GetSucDatas() const {
    List<Ref<AppointMissionItemData>> ready;
    for (const auto& [guid, mission] : data)
        if (mission->state() != State::NoStarted && LeftSeconds(*mission) == 0)
            ready.Add(mission);
    return ready;
}

bool AppointMissionLogic::HasCanGetFetchReward() const {
    return GetSucCount() > 0;
}

// Splits the started missions by time left, after emptying both lists. Of one not started, one
// with 30 seconds left and one with 0, the second goes to doingQuest, the third to overQuest and
// the first to neither.
void AppointMissionLogic::GetAllAppointMissionQuest(List<Ref<AppointMissionItemData>>& overQuest,
                                                    List<Ref<AppointMissionItemData>>& doingQuest) const {
    overQuest = {};
    doingQuest = {};
    for (const auto& [guid, mission] : data)
        if (mission->state() != State::NoStarted)
            (LeftSeconds(*mission) > 0 ? doingQuest : overQuest).Add(mission);
}

Ref<questlv_ITEM> AppointMissionLogic::GetNowQuestLvItem() const {
    // Uses questUseLvID, not questLvID; the server sends the two separately.
    return QuestlvTable::Find(questUseLvID);
}

// Gives 0 when the money logic is gone or holds no entry for this currency.
int64_t AppointMissionLogic::GetResetTimes() const {
    const Ref<money::IMoneyLogic> money = moneyLogic.Lock();
    const Ref<money::IMoneyDBData> stored =
        money ? money->GetMoneyDBData(money::Currency::AppointMissionResetNum) : nullptr;
    return stored ? stored->I_count() : 0;
}

void AppointMissionLogic::CloseMissionNewSige(Guid guid) {
    if (const Ref<AppointMissionItemData> mission = data.Get(guid))
        mission->isNew = false;
}

void AppointMissionLogic::CloseAllMissionNewSige() {
    for (const auto& [guid, mission] : data)
        mission->isNew = false;
}

// Does nothing unless the mission window can be found, so it can be called at any time.
void AppointMissionLogic::RefreshMissionList() {
    if (const Ref<UIMgr> ui = UIMgr::singleton())
        if (const Ref<AppointMissionUI> window = ui->FindView<AppointMissionUI>())
            window->RefreshAppointMission();
}

} // namespace game::dispatch
