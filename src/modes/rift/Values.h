#pragma once

#include "tables/values/TuningValues.h"

#include <string>

namespace game::rift {

/// The rift's tuning values. Some are the server's and only read here.
struct Values : TuningValues<Values> {
    static constexpr int HOUR_SECOND_COUNT = 3600;

    /// The calendar timer that runs while the rift is open.
    int ShiKongLieXiPeriodID = Int(1500, 3);
    /// Minutes of protection that one use of time cards adds.
    int UseTimeCardAddSafemTime = Int(1502, 60);
    /// Time cards spent by one use.
    int UseTimeCardNum = Int(1506, 1);
    /// Helps a player may give a day.
    int HelpMaxCount = Int(1507, 1);
    /// Minutes that must remain before a seat's end for time cards.
    int MinAddTime = Int(1508, 60);
    /// The daily on-hook cap, minutes.
    int EverydayMaxTime = Int(1509, 480);
    int HelpWinReward = Int(1510, 103);
    int HelpFaileReward = Int(1511, 104);
    int ChallengeStageID = Int(1512, 101);
    /// The idle show's joint attacks: their size, from the least to the most, and how likely one is.
    int AttackHelpMinNum = Int(1514, 3);
    int AttackHelpMaxNum = Int(1515, 6);
    float AttackHelpProbability = Float(1516, 0.5f);
    /// Seconds for which a call for help stays valid.
    int InviteLoseTime = Int(1517, 6);
    int ClearDataRefreshId = Int(1519, 25);
    /// The element at which the rift's hint bubble points.
    std::string ShiKongLieXiBubble = String(1520, "");
    /// Privilege seconds a day; the table gives minutes.
    int privilegeAddTime = Int(1521, 120) * 60;
    /// The rift's tutorial.
    int ShiKongLieXiGuide = 18;
};

} // namespace game::rift
