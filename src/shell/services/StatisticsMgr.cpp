/*
 * Sends tracked events to the current StatisticsSDK. Events given by enum pass through Track,
 * which turns them into the channel's event name with the track table; events given by name go to
 * the SDK directly. TrackStatistics finds the events for a target and condition in the same table
 * and sends each by its enum.
 */
#include "shell/services/StatisticsMgr.h"

#include "engine/scene/Node.h"
#include "framework/log/MyLog.h"
#include "resources/config/GameConfig.h"
#include "tables/rows/platform/StatisticsTrack_Table.h"

namespace game {
namespace {

Ref<StatisticsTrack_Table> TrackTable() {
    const Ref<StatisticsTrack_Table> table = StatisticsTrack_Table::singleton();
    if (!table)
        MyLog::LogError("AddStatistics StatisticsTrack_Table.singleton is null");
    return table;
}

} // namespace

// An SDK that declines engine tracking is kept; otherwise the component on the scene's node takes
// its place. Without that node, the previous SDK stays.
void StatisticsMgr::Init() {
    if (StatisticsSDK && !StatisticsSDK->UseEngineTrack())
        return;
    MyLog::LogDebug("====StatisticsMgr init====");
    if (const Ref<Node> node = Node::FindInScene("StatisticObj"))
        StatisticsSDK = node->Get<StatisticBehavior>();
    else
        MyLog::LogError("====StatisticObj script cannot find====");
}

// The name is looked up for the current channel, and an empty one drops the event quietly, before
// a missing SDK would be logged as an error.
template <class Extra>
void StatisticsMgr::Track(StatisticsTrackEvent evt, const Extra& extra) {
    const Ref<StatisticsTrack_Table> table = TrackTable();
    const std::string name = table ? table->GetStatisticInfo(evt, GameConfig::Current().channelID) : "";
    if (name.empty())
        return;
    if (StatisticsSDK)
        StatisticsSDK->TrackEvent(name, extra);
    else
        MyLog::LogError("AddStatistics StatisticsSDK is null");
}

void StatisticsMgr::AddStatistics(StatisticsTrackEvent evt, const ExtraData& param) {
    Track(evt, param);
}

void StatisticsMgr::AddStatistics(StatisticsTrackEvent evt, const List<Value>& p) {
    Track(evt, p);
}

// Skips the table, so the name is sent as given on every channel, and a missing SDK drops the
// event without a log line.
void StatisticsMgr::AddStatistics(const std::string& evtName, const ExtraData& extra) {
    if (StatisticsSDK)
        StatisticsSDK->TrackEvent(evtName, extra);
}

void StatisticsMgr::AddStatistics(const std::string& evtName, const List<Value>& args) {
    if (StatisticsSDK)
        StatisticsSDK->TrackEvent(evtName, args);
}

// Every matching row is sent, not just the first: two rows of the target with eventCondition 5
// give two events for conditionId 5.
void StatisticsMgr::TrackStatistics(StatisticsEventTarget target, int conditionId) {
    if (const Ref<StatisticsTrack_Table> table = TrackTable())
        for (const Ref<StatisticsTrack_Item>& row : table->GetAchivmentTrack(target))
            if (row->eventCondition == conditionId)
                AddStatistics(row->eventEnum());
}

} // namespace game
