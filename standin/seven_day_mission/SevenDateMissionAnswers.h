#pragma once

#include "records/seven_day_mission/SevenDateMissionData.h"
#include "standin/server/Answers.h"

namespace game::standin {

/// The seven-day missions and login rewards: a day-1 mission claimed with its 100 points, yesterday's login claimed.
/// Each login date is recorded at the selection and at midnight, on the seven-day track, on the fifteen-day one once
/// that has started, and on every event login track. Each claim succeeds once, for a recorded day only, and grants its
/// row's reward.
class SevenDateMissionAnswers final : public Answers {
public:
    explicit SevenDateMissionAnswers(GameServer& server);

    void PushOnSelection() override;
    void OnNewDay(DateTime today) override;

    const Ref<seven_day_mission::SevenDateMissionPublicDatas> db;

private:
    /// Records the date, pushes it, and pushes every event login track as it now stands.
    void RecordLogin(DateTime today);
    List<int> GroupRows(int group);
    bool ClaimLogin(seven_day_mission::LoginRewardItem& track, int group, int id);
    bool ClaimTask(int day, int taskId);
    bool ClaimPoints(int id);
    bool ClaimEventTask(Guid act, int growId);
    bool ClaimEventPoints(Guid act, int id);
    int CalendarDay() const;
};

} // namespace game::standin
