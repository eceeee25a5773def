/*
 * Decides which growth targets are complete and keeps the player's fetched rewards and entered
 * pages. Load computes the dates of the day targets and subscribes to events; OnStart, which needs
 * those dates, then marks what was reached earlier. From there on events complete the level, stage
 * and period targets, Update the day targets, while statistics targets are tested when someone
 * asks. Completed targets land in growthTargetDic, which the reward, page and badge checks read
 * through IsGrowthTargetComplete. The requests record a fetch or an entry only after the server
 * agreed.
 */
#include "economy/growth_target/GrowthTargetClientLogic.h"

#include "economy/profile/api/IPlayerUserLogic.h"
#include "framework/calendar/ResTimerMgr.h"
#include "framework/time/CalendarDays.h"
#include "framework/time/TimeMgr.h"
#include "modes/main_line/api/IMainLineLogic.h"
#include "modes/oracle/api/IOracleLogic.h"
#include "records/growth_target/Remote.h"
#include "records/oracle/OraclePublicDatas.h"
#include "social/statistics/api/IStatisticsLogic.h"
#include "tables/SystemSwitchMgr.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/red_points/RedPointManager.h"
#include "ui/windows/UIMgr.h"
#include "ui/windows/View.h"

namespace game::growth_target {
namespace {

constexpr int NotCompleteTip = 4500;
constexpr int FetchedTip = 4501;

/// Held by the table, which lives as long as the logic.
const List<Ref<Growthtarget_ITEM>>& Rows() {
    static const List<Ref<Growthtarget_ITEM>> none;
    const Ref<Growthtarget_Table> table = Growthtarget_Table::singleton();
    return table ? table->items() : none;
}

DateTime Now() {
    return TimeMgr::singleton()->Now();
}

} // namespace

bool GrowthTargetClientLogic::IsFatchReward(int id) const {
    return publicData->fatchRewardDic.ContainsKey(id);
}

bool GrowthTargetClientLogic::IsEnterPage(int id) const {
    return publicData->enterPageDic.ContainsKey(id);
}

void GrowthTargetClientLogic::FatchReward(int id) {
    // The key alone is the record, so a repeated call changes nothing.
    publicData->fatchRewardDic.TryAdd(id, true);
}

void GrowthTargetClientLogic::EnterPage(int id) {
    publicData->enterPageDic.TryAdd(id, true);
}

DateTime GrowthTargetClientLogic::GetTargetDateTime(int configID) const {
    const DateTime* date = targetDateCacheDic.Find(configID);
    return date ? *date : Now();
}

void GrowthTargetClientLogic::InitTargetDateTime() {
    targetDateCacheDic.Clear();
    // The day passed on is at least 1: a con_para of 0 or -3 gives the same date as 1.
    for (const Ref<Growthtarget_ITEM>& row : Rows())
        if (row->conditionType() == GrowthTargetType::CreateDay)
            targetDateCacheDic.Set(row->ID, DayStart(baseInfo()->createTime, std::max(row->con_para, 1)));
}

// More than a query: no event here reports a finished statistic, so asking is what completes a
// statistics target. The mark is set before the event is raised, so a handler that asks again gets
// true at once and does not raise it a second time. An id without a row is logged and counts as
// incomplete.
bool GrowthTargetClientLogic::IsGrowthTargetComplete(int id) {
    if (growthTargetDic.ContainsKey(id))
        return true;
    const Ref<Growthtarget_ITEM> row = Growthtarget_Table::Find(id);
    if (!row) {
        LogError("IsGrowthTargetComplete config is null, targetID:{0}", id);
        return false;
    }
    if (row->conditionType() == GrowthTargetType::StaticsCondition && isFinishStatics(row->staticsIDs)) {
        growthTargetDic.Set(id, true);
        OnCompleteGrowthTargetEvent.Raise(id);
        return true;
    }
    return false;
}

// Marks the target without raising the event, which is left to the callers. A statistics target
// differs: the check in the condition may complete it and raise the event itself.
void GrowthTargetClientLogic::CompleteTarget(int id) {
    if (!IsGrowthTargetComplete(id))
        growthTargetDic.Set(id, true);
}

bool GrowthTargetClientLogic::IsReachLevel(int level) const {
    return baseInfo()->level >= level;
}

bool GrowthTargetClientLogic::IsOpenPeriod(int periodID) const {
    const Ref<ResTimerMgr> timers = ResTimerMgr::singleton();
    return timers && timers->IsTimerRunning(periodID);
}

bool GrowthTargetClientLogic::IsReachCreateDay(int configID) const {
    return Now() >= GetTargetDateTime(configID);
}

bool GrowthTargetClientLogic::isFinishStatics(const List<int>& staticIDs) const {
    // A target that names no statistics is complete at the first check.
    if (staticIDs.IsEmpty())
        return true;
    const auto statistics = GetPlayerLogic<statistics::IStatisticsPublicLogic>();
    for (const int id : staticIDs)
        if (!statistics->CheckFinish(id))
            return false;
    return true;
}

bool GrowthTargetClientLogic::IsPassMainLine(int mainLineID) const {
    return GetPlayerLogic<main_line::IMainLinePublicLogic>()->isMainLineStageOver(mainLineID);
}

bool GrowthTargetClientLogic::IsPassOracle(int oracleID) const {
    return GetPlayerLogic<oracle::IOracleLogic>()->IsThrough(oracleID);
}

// Completes the open targets of one kind that satisfy the test. Those already marked are skipped,
// so a later event does not announce them again, and the test runs last because it may ask another
// logic. The mark comes before the event, so handlers already see the target as complete.
void GrowthTargetClientLogic::CompleteKind(GrowthTargetType kind,
                                           const std::function<bool(const Growthtarget_ITEM&)>& reached) {
    for (const Ref<Growthtarget_ITEM>& row : Rows())
        if (row->conditionType() == kind && !growthTargetDic.ContainsKey(row->ID) && reached(*row)) {
            CompleteTarget(row->ID);
            OnCompleteGrowthTargetEvent.Raise(row->ID);
        }
}

void GrowthTargetClientLogic::OnLevelUp(int level) {
    // Compares with <= so that a jump over several levels misses none: reaching 12 completes open
    // targets for 10 and 12 and leaves 15.
    CompleteKind(GrowthTargetType::Level, [level](const Growthtarget_ITEM& row) { return row.con_para <= level; });
}

// The stage passed in is not used. Each open target asks the main line logic about its own stage,
// so one event can complete several.
void GrowthTargetClientLogic::OnPassMainLine(int) {
    CompleteKind(GrowthTargetType::MainLine,
                 [this](const Growthtarget_ITEM& row) { return IsPassMainLine(row.con_para); });
}

void GrowthTargetClientLogic::OnPassOracle(int) {
    CompleteKind(GrowthTargetType::Oracle, [this](const Growthtarget_ITEM& row) { return IsPassOracle(row.con_para); });
}

void GrowthTargetClientLogic::OnOpenPeriodTime(int periodID) {
    CompleteKind(GrowthTargetType::PeriodID,
                 [periodID](const Growthtarget_ITEM& row) { return row.con_para == periodID; });
}

void GrowthTargetClientLogic::OnLevelUpEvent(int level, int) {
    OnLevelUp(level);
}

void GrowthTargetClientLogic::OnPassMainLineEvent(int mainLineID) {
    OnPassMainLine(mainLineID);
}

void GrowthTargetClientLogic::OnPassOracleEvent(const Ref<oracle::OracleStage>& oracleStage) {
    OnPassOracle(oracleStage ? oracleStage->id : 0);
}

void GrowthTargetClientLogic::OnTimerStart(const Ref<TimerBase>&, int id) {
    OnOpenPeriodTime(id);
}

void GrowthTargetClientLogic::Update(const FrameTimer& ft) {
    tickTime += ft.deltaTime;
    if (tickTime < 1.0f)
        return;
    // Subtracts instead of clearing, so the remainder counts: 0.98 + 0.03 gives 1.01 and leaves
    // 0.01. After a frame of 3.2 seconds 2.2 remain, and the next two frames check again at once.
    tickTime -= 1.0f;
    completeIDList.Clear();
    // The ids are gathered first because the loop below removes from createDayItemDic, which must
    // not change while it is walked.
    for (const auto& [id, row] : createDayItemDic)
        if (IsReachCreateDay(id))
            completeIDList.Add(id);
    for (const int id : completeIDList) {
        createDayItemDic.Remove(id);
        CompleteTarget(id);
        OnCompleteGrowthTargetEvent.Raise(id);
    }
}

const List<Ref<Growthtarget_ITEM>>& GrowthTargetClientLogic::GetConfigList() {
    // Sorted once and then kept. While the list is empty, as without a table, each call tries
    // again.
    if (!configList.IsEmpty())
        return configList;
    configList = Rows();
    configList.Sort([](const Ref<Growthtarget_ITEM>& a, const Ref<Growthtarget_ITEM>& b) {
        // Equal orders fall back to the ID: (order 2, ID 5), (order 1, ID 9) and (order 1, ID 3)
        // come out as 3, 9, 5.
        return a->order != b->order ? a->order < b->order : a->ID < b->ID;
    });
    return configList;
}

// Returns the incomplete targets of the lowest order that still has one. With orders 1, 1, 2, 2, 3
// and only the first two complete, it gives both of order 2 and stops at 3. The list is empty when
// everything is complete.
List<Ref<Growthtarget_ITEM>> GrowthTargetClientLogic::GetPushTargets() {
    List<Ref<Growthtarget_ITEM>> targets;
    std::optional<int> order;
    for (const Ref<Growthtarget_ITEM>& row : List(GetConfigList())) {
        if (IsGrowthTargetComplete(row->ID))
            continue;
        if (order && row->order != *order)
            break;
        order = row->order;
        targets.Add(row);
    }
    return targets;
}

Task<bool> GrowthTargetClientLogic::RequestFatchReward(int id) {
    if (!IsGrowthTargetComplete(id)) {
        ShowTip(NotCompleteTip);
        co_return false;
    }
    if (IsFatchReward(id)) {
        ShowTip(FetchedTip);
        co_return false;
    }
    if (!co_await SendR(IGrowthTargetServer::RequestFatchReward, id))
        co_return false;
    FatchReward(id);
    OnFatchRewardGrowthTargetEvent.Raise(id);
    co_return true;
}

Task<bool> GrowthTargetClientLogic::RequestEnterPage(int id) {
    if (!co_await SendR(IGrowthTargetServer::RequestEnterPage, id))
        co_return false;
    EnterPage(id);
    OnTargetPageEnterEvent.Raise(id);
    co_return true;
}

// Asking may complete statistics targets on the way and raise their event.
bool GrowthTargetClientLogic::IsHaveNotFatchReward() {
    for (const Ref<Growthtarget_ITEM>& row : Rows())
        if (IsGrowthTargetComplete(row->ID) && !IsFatchReward(row->ID))
            return true;
    return false;
}

bool GrowthTargetClientLogic::IsHaveCanEnterItem() {
    for (const Ref<Growthtarget_ITEM>& row : Rows())
        if (!IsEnterPage(row->ID) && IsGrowthTargetComplete(row->ID))
            return true;
    return false;
}

int GrowthTargetClientLogic::GetGrowthTargetRewaaardCount() {
    return IsHaveNotFatchReward() ? 1 : 0;
}

void GrowthTargetClientLogic::OnViewOpen(const Ref<View>& v) {
    const Ref<SystemSwitchMgr> switches = SystemSwitchMgr::singleton();
    // 0 stands for no switch, also when the manager or the view is missing; only positive ids go
    // on.
    if (const int id = switches && v ? switches->HasSwitchItem(v) : 0; id > 0)
        OnSystemSwitchMenuEnter(id);
}

void GrowthTargetClientLogic::OnTabActivate(const Ref<View>& v, int memberId, const Value& memberValue) {
    const Ref<SystemSwitchMgr> switches = SystemSwitchMgr::singleton();
    if (const int id = switches && v ? switches->HasSwitchItem(v, memberId, memberValue) : 0; id > 0)
        OnSystemSwitchMenuEnter(id);
}

void GrowthTargetClientLogic::OnSystemSwitchMenuEnter(int systemSwitchID) {
    for (const Ref<Growthtarget_ITEM>& row : Rows())
        if (row->menuID == systemSwitchID && IsGrowthTargetComplete(row->ID))
            RequestEnterPage(row->ID);
}

void GrowthTargetClientLogic::Load() {
    InitTargetDateTime();
    if (const Ref<ResTimerMgr> timers = ResTimerMgr::singleton())
        timers->OnTimerStart.Add<&GrowthTargetClientLogic::OnTimerStart>(this);
    GetPlayerLogic<main_line::IMainLinePublicLogic>()
        ->OnOverOnhookLevel.Add<&GrowthTargetClientLogic::OnPassMainLineEvent>(this);
    GetPlayerLogic<oracle::IOracleLogic>()->ThroughStageChange.Add<&GrowthTargetClientLogic::OnPassOracleEvent>(this);
    GetPlayerLogic<profile::IPlayerUserLogic>()->onLevelUpEvent.Add<&GrowthTargetClientLogic::OnLevelUpEvent>(this);
    if (const Ref<UIMgr> windows = UIMgr::singleton()) {
        windows->onViewOpenEvent.Add<&GrowthTargetClientLogic::OnViewOpen>(this);
        windows->onViewTabActivateEvent.Add<&GrowthTargetClientLogic::OnTabActivate>(this);
    }
    RedPointManager::RegisterRedData(PointType::GrowthTarget_MainUI, this,
                                     [this] { return GetGrowthTargetRewaaardCount(); });
}

// Catches up on what was reached before the events could report it. Day targets still ahead go
// into createDayItemDic, the set that Update watches. Completion is not announced here, except for
// statistics targets, whose event comes out of CompleteTarget.
void GrowthTargetClientLogic::OnStart() {
    for (const Ref<Growthtarget_ITEM>& row : Rows()) {
        bool reached = false;
        switch (row->conditionType()) {
        case GrowthTargetType::Level:
            reached = IsReachLevel(row->con_para);
            break;
        case GrowthTargetType::MainLine:
            reached = IsPassMainLine(row->con_para);
            break;
        case GrowthTargetType::PeriodID:
            reached = IsOpenPeriod(row->con_para);
            break;
        case GrowthTargetType::Oracle:
            reached = IsPassOracle(row->con_para);
            break;
        case GrowthTargetType::StaticsCondition:
            reached = isFinishStatics(row->staticsIDs);
            break;
        case GrowthTargetType::CreateDay:
            if (IsReachCreateDay(row->ID))
                reached = true;
            else
                createDayItemDic.Set(row->ID, row);
            break;
        default:
            break;
        }
        if (reached)
            CompleteTarget(row->ID);
    }
}

void GrowthTargetClientLogic::OnDestroy() {
    // The badge callback registered in Load captures this, so it has to be withdrawn before the
    // logic goes.
    if (const Ref<RedPointManager> points = RedPointManager::singleton())
        points->RemoveRedData(PointType::GrowthTarget_MainUI);
}

} // namespace game::growth_target
