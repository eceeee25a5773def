#pragma once

#include "base/Dict.h"
#include "base/List.h"
#include "records/appointment/Enums.h"
#include "social/dispatch/api/MissionRewardRules.h"
#include "social/dispatch/api/ValueRows.h"
#include "tables/values/TuningValues.h"

#include <string>

namespace game::dispatch {

struct Values : TuningValues<Values> {
    // The server's rules for resets and for drawing missions; the client does not use them.
    int RestTimesLimit = Int(rows::RestTimesLimit, rows::ResetsOtherwise, 0);
    int DayRestTimesLimit = Int(1017, 1, 0);
    int RestTime = Int(1018, 1, 0);
    int InitResetNum = Int(1061, 0, 3);
    /// Minutes of time left that one unit of premium currency buys when a mission is finished at once.
    float ImmediatelyFinishAppointMissionMoney = Float(
        rows::ImmediatelyFinishAppointMissionMoney, rows::MinutesPerDiamondOtherwise, rows::MinutesPerDiamondOtherwise);
    /// Percent chance of a hero fragment per sent hero, and the extra when the special request is met.
    int RewardProbability = Int(rows::RewardProbability, rows::FragmentChanceOtherwise, 0);
    int SpProbability = Int(rows::SpProbability, rows::FragmentBonusOtherwise, rows::FragmentBonusOtherwise);
    /// The hub control that the guide bubble points at.
    std::string AppointMissionBubble = String(1064, "", "");
    int RefreshLowMissionProbability = Int(1065, 35, 35);
    int RefreshLowMissionBattlePercent = Int(1066, 10, 10);
    int GiveSSRItemCount = Int(1072, 1, 1);
    /// One entry for each reset up to RestTimesLimit.
    List<int> MaxCounts = ReadMaxCounts();
    /// Premium currency that swaps an offered mission for a high-grade one.
    int ChangeHightQuestCost =
        Int(rows::ChangeHightQuestCost, rows::EliteSwapCostOtherwise, rows::EliteSwapCostOtherwise);
    /// The reward row shown as the hero-fragment reward.
    int HeroFragmentRewardID = dispatch::HeroFragmentRewardID;
    Dict<appointment::AppointMissionEnum::Type, int> qualityStringIDDic{
        {appointment::AppointMissionEnum::Type::Normal, 74},
        {appointment::AppointMissionEnum::Type::Elite, 75},
        {appointment::AppointMissionEnum::Type::Epic, 76},
        {appointment::AppointMissionEnum::Type::Rare, 77}};

private:
    List<int> ReadMaxCounts() const {
        List<int> counts;
        for (int i = 0; i <= RestTimesLimit; ++i)
            counts.Add(Int(rows::FirstMaxCount + i, rows::MaxCountOtherwise));
        return counts;
    }
};

} // namespace game::dispatch
