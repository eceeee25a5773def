#pragma once

#include "social/friends/api/ValueRows.h"
#include "tables/values/TuningValues.h"

namespace game::friends {

struct Values : TuningValues<Values> {
    // The most of each list that the screens show as the limit; the server enforces them.
    int friendAmountUpper = Int(rows::friendAmountUpper, rows::ListCapOtherwise);
    int requestAmountUpper = Int(rows::requestAmountUpper, rows::RequestCapOtherwise);
    int blackListAmountUpper = Int(rows::blackListAmountUpper, rows::ListCapOtherwise);
    int lastTeamAmountUpper = Int(2411, 20);
    /// Friends that may be sent a point, and collected from, each day.
    int sendDegreeAmountUpper = Int(rows::sendDegreeAmountUpper, rows::DailyPointsOtherwise);
    int fatchDegreeAmountUpper = Int(rows::fatchDegreeAmountUpper, rows::DailyPointsOtherwise);
    // The server's rules for recommending players; the client does not use them.
    int levelDiffLower = Int(2405, 0);
    int levelDiffUpper = Int(2406, 5);
    int offLineTimeUpper = Int(2407, 86400);
    int dayRefreshID = Int(rows::dayRefreshID, rows::DayRefreshOtherwise);
    int commandRealAmount = Int(2408, 6);
    int commandAmount = commandRealAmount + 8;
    int commandRandomLimit = 50;
    /// More recommended players than this show that the list goes on.
    int queryPlayerMaxAmount = Int(2414, 30);
    /// Longer absences are shown as this many days.
    int maxOfflineShowDay = Int(2401, 10);
    /// Seconds before the same player may be invited again from the same mode.
    int inviteIntervalTime = Int(2416, 30);
};

} // namespace game::friends
