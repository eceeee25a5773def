#pragma once

#include "economy/mission/api/ValueRows.h"
#include "tables/values/TuningValues.h"

namespace game::mission {

struct Values : TuningValues<Values> {
    int Zero = 0;
    // The refresh rows of the daily and the weekly resets, which only the server acts on.
    int ResetDailyMissionID = Int(rows::ResetDailyMissionID, rows::DailyResetOtherwise, 1);
    int ResetWeekMissionID = Int(rows::ResetWeekMissionID, rows::WeeklyResetOtherwise, 2);
    /// The categories that the achievements' overview shows a bar for. A missing key gives {0}.
    List<int> ActiveMentTypeList = Ints(2501, "0", "1#2#3");
    List<int> MissionTypeList = Ints(2503, "0", "1");
    /// How many achievements collected last the overview shows.
    int ZongLanShowFinishCount = Int(2504, 3, 3);

    // The systems that lock the daily, the weekly and the achievement pages.
    int DailySystemOpenID = 22;
    int WeekSystemOpenID = 35;
    int ActiveMentySystemOpenID = 25;
    /// The currency whose sum the claim-all of the achievements shows.
    int ZuanShiID = 3;
};

} // namespace game::mission
