/*
 * Answers questions about missions by kind and id, whichever table holds the rows. Create stores
 * lookup functions under each kind, and the static getters fetch the plugin singleton, pick the
 * function for the kind and call it with the id. ReadyResources has to run first, since it makes
 * the Tables object and queues the files whose rows Create then sorts into lists. The condition
 * checks pass a row's condition ids on to the statistics plugin, which RequestPlugin asks for.
 */
#include "economy/mission/api/MissionPublicPlugin.h"

#include "economy/mission/Tables.h"
#include "economy/mission/Values.h"
#include "economy/mission/api/MissionRules.h"
#include "economy/reward/api/RewardPublicPlugin.h"
#include "framework/log/ILog.h"
#include "framework/log/MyLog.h"
#include "framework/log/StackText.h"
#include "social/statistics/api/StatisticsPublicPlugin.h"

namespace game::mission {
namespace {

// This helper and the ones below wrap a table's Find so that the concrete row comes back as its
// interface, the form the registered lookups share.
Ref<IMissionTemplate> GetDailyTemplate(int id) {
    return Daily_Table::Find(id);
}
Ref<IMissionSTemplate> GetDailySTemplate(int id) {
    return Daily_s_Table::Find(id);
}
Ref<IMissionTemplate> GetTime_LimitTemplate(int id) {
    return Time_limit_Table::Find(id);
}
Ref<IMissionSTemplate> GetTime_LimitSTemplate(int id) {
    return Time_limit_s_Table::Find(id);
}
Ref<IMissionTemplate> GetAchieveMentTemplate(int id) {
    return Achievement_Table::Find(id);
}
Ref<IMissionSTemplate> GetAchieveMentSTemplate(int id) {
    return Achievement_s_Table::Find(id);
}
Ref<IMissionActiveCountTemplate> GetDailyActiveCountTemplate(int id) {
    return Daily_count_Table::Find(id);
}
Ref<IMissionActiveCountTemplate> GetAchievementCountTemplate(int id) {
    return Achievement_count_Table::Find(id);
}

} // namespace

void MissionPublicPlugin::RequestPlugin(PluginRequests& requests) {
    requests.Add<reward::RewardPublicPlugin>();
    requests.Add<statistics::StatisticsPublicPlugin>();
}

// Both lookups of a kind go in together, so a kind with rows registered also has its text lookup.
void MissionPublicPlugin::RegisterMissionTemplates(eMissionMainType type, TemplateLookup func, TextLookup func1) {
    missionTemplatesFunc.Set(type, std::move(func));
    missionSTemplatesFunc.Set(type, std::move(func1));
}

void MissionPublicPlugin::RegisterMissionActiveCountTemplates(eMissionMainType type, BoxLookup func) {
    {
        // The guard lives until the inner brace closes, so it covers the log line and is gone
        // before the lookup is stored.
        const UnShowLogBlock quiet = MyLog::BeginUnShowBlock();
        MyLog::Log("RegisterMissionActiveCountTemplates eMissionMainType:{0}", type);
    }
    missionActiveCountTemplates.Set(type, std::move(func));
}

// The kind only chooses the function; the id is then searched in that function's whole table. Null
// can mean a kind that is not registered, which is logged with the stack, or whatever the lookup
// returns for an id it lacks.
Ref<IMissionTemplate> MissionPublicPlugin::GetMissionTemplate(eMissionMainType type, int id) {
    const Ref<MissionPublicPlugin> plugin = singleton();
    const TemplateLookup* lookup = plugin ? plugin->missionTemplatesFunc.Find(type) : nullptr;
    if (!lookup) {
        MyLog::LogError(
            Format("{0} GetMissionTemplate No Register:{1}.stack:{2}", TableMgr::DataError(), type, StackText()));
        return nullptr;
    }
    return (*lookup)(id);
}

// Create registers no box lookup for TimeLimit, so asking for that kind logs an error. Ask
// HasMissionActiveCount first where the kind may have no boxes.
Ref<IMissionActiveCountTemplate> MissionPublicPlugin::GetMissionActiveCountTemplate(eMissionMainType type, int id) {
    const Ref<MissionPublicPlugin> plugin = singleton();
    const BoxLookup* lookup = plugin ? plugin->missionActiveCountTemplates.Find(type) : nullptr;
    if (!lookup) {
        MyLog::LogError(Format("{0} GetMissionActiveCountTemplate No Register:{1}.stack:{2}", TableMgr::DataError(),
                               type, StackText()));
        return nullptr;
    }
    return (*lookup)(id);
}

// Unlike the two getters above, a kind without a lookup gives null with no log entry.
Ref<IMissionSTemplate> MissionPublicPlugin::GetMissionSTemplate(eMissionMainType type, int id) {
    const Ref<MissionPublicPlugin> plugin = singleton();
    const TextLookup* lookup = plugin ? plugin->missionSTemplatesFunc.Find(type) : nullptr;
    return lookup ? (*lookup)(id) : nullptr;
}

// True once a lookup is registered for the kind, even if its table holds no rows.
bool MissionPublicPlugin::HasMission(eMissionMainType type) {
    const Ref<MissionPublicPlugin> plugin = singleton();
    return plugin && plugin->missionTemplatesFunc.ContainsKey(type);
}

// Goes through GetMissionTemplate, so a kind without a lookup also logs an error; FixAll tests
// HasMission beforehand to avoid that.
bool MissionPublicPlugin::HasMissionItem(eMissionMainType type, int id) {
    return GetMissionTemplate(type, id) != nullptr;
}

bool MissionPublicPlugin::HasMissionActiveCount(eMissionMainType type) {
    const Ref<MissionPublicPlugin> plugin = singleton();
    return plugin && plugin->missionActiveCountTemplates.ContainsKey(type);
}

bool MissionPublicPlugin::HasMissionActiveCountItem(eMissionMainType type, int id) {
    return GetMissionActiveCountTemplate(type, id) != nullptr;
}

// A condition id counts as running when the statistics plugin has running action data for it;
// IsRunning decides from both condition lists. With no row or no plugin the mission is not
// running.
bool MissionPublicPlugin::IsTimeLimitRunning(const Ref<IMissionTemplate>& item) {
    const Ref<statistics::StatisticsPublicPlugin> statistics = statistics::StatisticsPublicPlugin::singleton();
    if (!item || !statistics)
        return false;
    return IsRunning(item->I_appear_condition(), item->I_reach_condition(),
                     [&](int id) { return statistics->GetRunningConditionActionData(id) != nullptr; });
}

// Each id in both lists needs data: with appear condition 3 and reach condition 7, a lack of data
// for 7 gives false. A null row or two empty lists give true, and without the statistics plugin a
// single condition is enough for false.
bool MissionPublicPlugin::MissionHasStatisticData(const Ref<IMissionTemplate>& item) {
    if (!item)
        return true;
    const Ref<statistics::StatisticsPublicPlugin> statistics = statistics::StatisticsPublicPlugin::singleton();
    for (const List<int>* conditions : {&item->I_appear_condition(), &item->I_reach_condition()})
        for (const int id : *conditions)
            if (!statistics || !statistics->HasStatisticsData(id))
                return false;
    return true;
}

// Load only queues the tables, so their rows cannot be counted on when this returns.
Task<> MissionPublicPlugin::ReadyResources() {
    New<Tables>()->Load();
    Values::Init();
    return {};
}

// Init walks the rows of the loaded tables, so loading has to be finished by now. The Tables
// singleton is used without a null check and must already exist.
Task<> MissionPublicPlugin::Create() {
    Tables::singleton()->Init();
    RegisterMissionTemplates(eMissionMainType::Daily, GetDailyTemplate, GetDailySTemplate);
    RegisterMissionTemplates(eMissionMainType::TimeLimit, GetTime_LimitTemplate, GetTime_LimitSTemplate);
    RegisterMissionTemplates(eMissionMainType::AchieveMent, GetAchieveMentTemplate, GetAchieveMentSTemplate);
    // Weekly rows sit in the daily table, marked by their type column, so Week uses the daily
    // lookups here and for the boxes below.
    RegisterMissionTemplates(eMissionMainType::Week, GetDailyTemplate, GetDailySTemplate);
    RegisterMissionActiveCountTemplates(eMissionMainType::Daily, GetDailyActiveCountTemplate);
    RegisterMissionActiveCountTemplates(eMissionMainType::AchieveMent, GetAchievementCountTemplate);
    RegisterMissionActiveCountTemplates(eMissionMainType::Week, GetDailyActiveCountTemplate);
    return {};
}

} // namespace game::mission
