#pragma once

#include "records/reward/Reward.h"
#include "records/seven_day_mission/SevenDateMissionData.h"
#include "standin/server/Answers.h"

#include <optional>

namespace game::activity {
class BaseActivity;
}
namespace game::shop {
class ShopItem;
}

namespace game::standin {

/// The seven-day missions and login rewards: the day-1 mission of three battles won claimed, which the counters of the
/// missions' stand-in hold done, with its 100 points, and yesterday's login, the day on which the player was made,
/// claimed. A character made now has none of them (OnNewCharacter): its first login is the day it is named.
/// Each login date is recorded at the selection and at midnight, on the seven-day track, on the fifteen-day one once
/// that has started, and on every event login track; it is pushed, for the client to record the same, only when it is
/// later than every day recorded, so a login on a clock set back adds no day. Each claim succeeds once, for a recorded
/// day only, and grants its row's reward. A mission is granted only once its condition is met, on a day reached, while
/// its calendar is open or its event has not closed. An event mission is one of the event's own track ("acticitytask"
/// row of its data), and a paid track's pack, the first goods of its shop, adds each mission's top reward.
class SevenDateMissionAnswers final : public Answers {
public:
    explicit SevenDateMissionAnswers(GameServer& server);

    void PushOnSelection() override;
    void OnNewDay(DateTime today) override;
    /// Drops every claim, point and login day: the selection then records the day of the naming as the first.
    void OnNewCharacter(DateTime named) override;

    const Ref<seven_day_mission::SevenDateMissionPublicDatas> db;

private:
    /// Records the date, pushes it when it is later than every login day recorded, and pushes every event login track
    /// as it now stands.
    void RecordLogin(DateTime today);
    /// The latest login day of any track; none before the first.
    std::optional<DateTime> LastLogin() const;
    List<int> GroupRows(int group);
    bool ClaimLogin(seven_day_mission::LoginRewardItem& track, int group, int id);
    bool ClaimTask(int day, int taskId);
    bool ClaimPoints(int id);
    bool ClaimEventTask(Guid act, int growId);
    bool ClaimEventPoints(Guid act, int id);
    /// The event's progress, made when it has none.
    Ref<seven_day_mission::ActivityMissionItem> Progress(Guid act);
    /// The "acticitytask" row of the event's track; none when its data names no row.
    std::optional<int> TrackOf(const activity::BaseActivity& event) const;
    /// The events whose pack these goods are and that have not bought it.
    List<Guid> PackEvents(const shop::ShopItem& item) const;
    /// None, told, where a mission names a reward row that the table lacks.
    std::optional<List<Reward>> TopRewardsOwed(const List<Guid>& events) const;
    /// Goods of a shop have been bought.
    void Bought(const Ref<shop::ShopItem>& item);
    int CalendarDay() const;
    /// The event mission activity of that id, unless it has closed; null for none.
    Ref<activity::BaseActivity> OpenEvent(Guid act) const;
    bool Finished(int condition) const;
};

} // namespace game::standin
