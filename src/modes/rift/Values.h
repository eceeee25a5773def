#pragma once

#include "modes/rift/api/RiftRules.h"
#include "modes/rift/api/ValueRows.h"
#include "tables/values/TuningValues.h"

#include <string>

namespace game::rift {

/// The rift's tuning values, from the rows of api/ValueRows.h. Some are the server's and only read here.
struct Values : TuningValues<Values> {
    static constexpr int HOUR_SECOND_COUNT = HourSeconds;

    /// The calendar timer that runs while the rift is open.
    int ShiKongLieXiPeriodID = Int(rows::ShiKongLieXiPeriodID, rows::PeriodOtherwise);
    /// Minutes of protection that one use of time cards adds.
    int UseTimeCardAddSafemTime = Int(rows::UseTimeCardAddSafemTime, rows::CardMinutesOtherwise);
    /// Time cards spent by one use.
    int UseTimeCardNum = Int(rows::UseTimeCardNum, rows::CardsOtherwise);
    /// Helps a player may give a day.
    int HelpMaxCount = Int(rows::HelpMaxCount, rows::HelpsOtherwise);
    /// Minutes that must remain before a seat's end for time cards.
    int MinAddTime = Int(rows::MinAddTime, rows::LeastMinutesOtherwise);
    /// The daily on-hook cap, minutes.
    int EverydayMaxTime = Int(rows::EverydayMaxTime, rows::DailyMinutesOtherwise);
    int HelpWinReward = Int(rows::HelpWinReward, 103);
    int HelpFaileReward = Int(rows::HelpFaileReward, 104);
    int ChallengeStageID = Int(rows::ChallengeStageID, rows::StageOtherwise);
    /// The idle show's joint attacks: their size, from the least to the most, and how likely one is.
    int AttackHelpMinNum = Int(rows::AttackHelpMinNum, 3);
    int AttackHelpMaxNum = Int(rows::AttackHelpMaxNum, 6);
    float AttackHelpProbability = Float(rows::AttackHelpProbability, 0.5f);
    /// Seconds for which a call for help stays valid.
    int InviteLoseTime = Int(rows::InviteLoseTime, 6);
    int ClearDataRefreshId = Int(rows::ClearDataRefreshId, rows::DayRefreshOtherwise);
    /// The element at which the rift's hint bubble points.
    std::string ShiKongLieXiBubble = String(rows::ShiKongLieXiBubble, "");
    /// Privilege seconds a day; the table gives minutes.
    int privilegeAddTime = Int(rows::privilegeAddTime, rows::PrivilegeMinutesOtherwise) * 60;
    /// The rift's tutorial.
    int ShiKongLieXiGuide = 18;
};

} // namespace game::rift
