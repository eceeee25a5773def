#pragma once

#include "records/common/StatisticsTrackEvent.h"
#include "tables/SingletonTable.h"

namespace game {

/// The kind of progress that a tracked event follows.
enum class StatisticsEventTarget { Achivement, SevenLogin, SevenGift, LevelGift };

struct StatisticsTrack_Item : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;
    StatisticsTrackEvent eventEnum() const { return static_cast<StatisticsTrackEvent>(eventType); }
    StatisticsEventTarget eventTargetEnum() const { return static_cast<StatisticsEventTarget>(eventTarget); }

    int id = 0;
    int eventType = 0;
    std::string eventName; // for people; it is not sent
    int eventTarget = 0;
    int eventCondition = 0;
    List<std::string> platformTrack; // by channel id; empty where the event is not tracked
};

/// The names under which each publishing channel expects the tracked events.
struct StatisticsTrack_Table : SingletonTable<StatisticsTrack_Table, StatisticsTrack_Item> {
    /// The first row of the event, or null.
    Ref<StatisticsTrack_Item> GetAchivmentTrack(StatisticsTrackEvent evt);
    List<Ref<StatisticsTrack_Item>> GetAchivmentTrack(StatisticsEventTarget target);

    /// The event's name on a channel, or the empty text.
    std::string GetStatisticInfo(StatisticsTrackEvent evt, int plat);
};

} // namespace game
