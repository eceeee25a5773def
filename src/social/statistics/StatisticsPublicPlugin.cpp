/*
 * Registers counters and conditions from the tables and keeps track of which are running. Features
 * add their kinds first, Start then turns the rows into records and starts the periods that are
 * open, and the timer events move records in and out of the running maps afterwards. Counters are
 * also grouped by record class, which is how StatisticsLogic::Report finds them.
 */
#include "social/statistics/api/StatisticsPublicPlugin.h"

#include "framework/calendar/ResTimerMgr.h"
#include "framework/log/MyLog.h"
#include "social/statistics/Values.h"
#include "social/statistics/api/ConditionKind.h"
#include "social/statistics/api/StatisticsEventMgr.h"
#include "social/statistics/api/Tables.h"

namespace game::statistics {
namespace {

// Gives the class of the actual record, so two condition types that share a record class fall into
// one group.
const std::type_info* KindClass(const ConditionActionData& counter) {
    return &typeid(counter);
}

} // namespace

void AddKind(const Ref<ConditionKind>& kind) {
    // Kinds must be in place before Start, which skips rows whose kind it cannot find.
    StatisticsPublicPlugin::singleton()->kinds.Set(kind->type, kind);
}

StatisticsPublicPlugin::StatisticsPublicPlugin() {
    // The result is not kept here; other code reaches it through StatisticsEventMgr::singleton().
    New<StatisticsEventMgr>();
}

Task<> StatisticsPublicPlugin::ReadyResources() {
    WillLoadPublic<statistics_Table>("statistics");
    WillLoadPublic<Achievement_condition_Table>("Achievement_condition");
    WillLoadLocalized<Achievement_condition_s_Table>("Achievement_condition_s");
    Values::Init();
    return {};
}

Task<> StatisticsPublicPlugin::Create() {
    const Ref<ResTimerMgr> timers = ResTimerMgr::singleton();
    timers->OnTimerStart.Add<&StatisticsPublicPlugin::OnTimerStart>(this);
    timers->OnTimerEnd.Add<&StatisticsPublicPlugin::OnTimerEnd>(this);
    return {};
}

// Both tables must be registered before StartPeriods, which walks the resulting maps.
Task<> StatisticsPublicPlugin::Start() {
    for (const auto& row : statistics_Table::singleton()->items())
        RegisterStatisticsTemplate(*row);
    for (const auto& row : Achievement_condition_Table::singleton()->items())
        RegisterConditionsTemplate(*row);
    StartPeriods(IsPeriodRunning);
    return {};
}

Task<> StatisticsPublicPlugin::Destroy() {
    // The timer manager may already be gone at shutdown. If it is still there, its events must let
    // go of this plugin.
    if (const Ref<ResTimerMgr> timers = ResTimerMgr::singleton()) {
        timers->OnTimerStart.RemoveAll(this);
        timers->OnTimerEnd.RemoveAll(this);
    }
    return {};
}

void StatisticsPublicPlugin::RegisterStatisticsTemplate(const statistics_ITEM& row) {
    if (const Ref<ConditionKind> kind = FindKind(row.type()))
        allStatistics.Set(row.id, kind->Init(row));
}

// A FromStatistics row borrows a counter: its first subkey is the id of a statistics row, and that
// row's type decides the kind. With the subkeys {12}, the condition is built by the kind of
// statistics row 12.
void StatisticsPublicPlugin::RegisterConditionsTemplate(const Achievement_condition_ITEM& row) {
    Ref<statistics_ITEM> counter;
    if (row.key() == eConditionType::FromStatistics) {
        if (row.subkeys.IsEmpty()) {
            MyLog::LogError("Achievement_condition_ITEM InitImp id={0},subkeys.Length==0", row.id);
            return;
        }
        counter = statistics_Table::singleton()->GetItemByID(row.subkeys.First());
        // Skipped without a message here; Achievement_condition_ITEM::CheckImp checks the same
        // reference against the table.
        if (!counter)
            return;
    }
    if (const Ref<ConditionKind> kind = FindKind(counter ? counter->type() : row.key()))
        allConditions.Set(row.id, kind->Init(row, counter));
}

void StatisticsPublicPlugin::StartPeriods(const std::function<bool(int period)>& starts) {
    // TryAdd keeps a counter that already runs from entering its class list twice, which would
    // make Report send its count twice. Conditions need no such guard, as setting the same id
    // again changes nothing.
    for (const auto& [id, counter] : allStatistics)
        if (starts(counter->period) && runningStatistics.TryAdd(id, counter))
            runningTypeStatistics.GetOrAdd(KindClass(*counter)).Add(counter);
    for (const auto& [id, condition] : allConditions)
        if (starts(condition->period))
            runningConditions.Set(id, condition);
}

void StatisticsPublicPlugin::OnTimerStart(const Ref<TimerBase>&, int res_id) {
    StartPeriods([res_id](int period) { return period == res_id; });
}

// The reverse of StartPeriods for one period. Remove tells whether the counter was running, so the
// class list is touched only when the counter had been added to it.
void StatisticsPublicPlugin::OnTimerEnd(const Ref<TimerBase>&, int res_id) {
    for (const auto& [id, counter] : allStatistics)
        if (counter->period == res_id && runningStatistics.Remove(id))
            runningTypeStatistics[KindClass(*counter)].Remove(counter);
    for (const auto& [id, condition] : allConditions)
        if (condition->period == res_id)
            runningConditions.Remove(id);
}

List<Ref<ConditionActionData>>
StatisticsPublicPlugin::GetRunningStatisticsTemplates(const std::type_info& kindClass) const {
    return runningTypeStatistics.Get(&kindClass);
}

// A live condition needs no counter, since its value comes from the player; any other also needs
// its counter to be running.
bool StatisticsPublicPlugin::HasStatisticsData(int con_id) const {
    const Ref<ConditionActionData> condition = GetRunningConditionActionData(con_id);
    return condition &&
           (FindKind(condition->t_conditionType)->IsLive() || runningStatistics.ContainsKey(condition->statisticsID));
}

bool StatisticsPublicPlugin::IsPeriodRunning(int period_id) {
    const Ref<TimerBase> timer = ResTimerMgr::singleton()->FindTimerByResID(period_id);
    // A period without a timer counts as running, so its records start in Start and do not wait
    // for a timer event.
    return !timer || (timer->IsRunning() && timer->runningState);
}

} // namespace game::statistics
