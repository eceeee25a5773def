#pragma once

#include "economy/money/api/MoneyTemplates.h"
#include "records/guild/Enums.h"
#include "social/guild/api/GuildRules.h"
#include "social/guild/api/ValueRows.h"
#include "tables/values/TuningValues.h"

#include <string>

namespace game::guild {

/// The guild's tuning values. Those marked "server" are the shared set's and have no client use.
struct Values : TuningValues<Values> {
    /// -1 for a position without a cap, and for a value that is not a position.
    int GetPositionMemNum(EMemberPosition position) const { return CapOf(position, positionMemNum); }

    PositionCaps positionMemNum{.viceChairman = Int(rows::ViceChairmanCap, rows::ViceChairmanCapOtherwise),
                                .elite = Int(rows::EliteCap, rows::EliteCapOtherwise),
                                .member = Int(rows::MemberCap, rows::MemberCapOtherwise)};
    money::Currency createUnionCostType = money::Currency::SystemYB;
    int64_t createUnionCostAmount = Int(rows::CreateUnionCost, rows::CreateUnionCostOtherwise);
    money::Currency mondifyNameCostType = money::Currency::SystemYB;
    int64_t mondifyNameCostAmount = Int(rows::ModifyNameCost, rows::ModifyNameCostOtherwise);
    int recommandUnionNum = Int(rows::recommandUnionNum, rows::RecommendedOtherwise); // server
    /// Seconds after leaving in which the player may not found, apply to or accept a guild.
    int exitUnionCoolDownTime = SecondsOfDays(Int(rows::exitUnionCoolDownTime, rows::ExitCoolDownDaysOtherwise));
    int numIDInitValue = Int(rows::numIDInitValue, rows::FirstNumberOtherwise); // server
    int unionNameMaxLength = Int(4306, 16);
    int unionNameMinLength = Int(4305, 4);
    int unionNoticeMaxLength = Int(4308, 200);
    int unionNoticeMinLength = Int(4307, 0);
    /// Seconds between two renames by the player.
    int modifyUnionNameCoolDownTime =
        SecondsOfDays(Int(rows::modifyUnionNameCoolDownTime, rows::RenameCoolDownDaysOtherwise));
    int unionLogTimeLimit = LogDaysKept; // server
    int rankingShowTopCount = Int(4314, 100);
    /// How many guilds the client's ranking copy holds.
    int rankingMaxUnionCount = Int(4315, 1000);
    int kickMailID = 105; // server
    int ContributeMoneyType_1 = Contribution(1, 0);
    int ContributeType1_Count = Contribution(1, 1);
    int ContributeValue_Type1 = Contribution(1, 2);
    int ContributeRewardMoneyType_1 = Contribution(1, 3);
    int UnionMoney_ContributeType1 = Contribution(1, 4);
    int UnionAssert_ContributeType1 = Contribution(1, 5);
    int ContributeMoneyType_2 = Contribution(2, 0);
    int ContributeType2_Count = Contribution(2, 1);
    int ContributeValue_Type2 = Contribution(2, 2);
    int ContributeRewardMoneyType_2 = Contribution(2, 3);
    int UnionMoney_ContributeType2 = Contribution(2, 4);
    int UnionAssert_ContributeType2 = Contribution(2, 5);
    int UnionContributeRefreshID = Int(rows::UnionContributeRefreshID, rows::DayRefreshOtherwise); // server
    /// The hero whose card and name the contribution window shows.
    int ShowHero = Int(4329, 1041);
    int ChairManChangeTimeLimit = SecondsOfDays(Int(4330, 7)); // server
    int TransformChairManCheckRefreshID = Int(4331, 1);        // server
    int UnionPersonBattleMaxDamageMailID =
        Int(rows::UnionPersonBattleMaxDamageMailID, rows::StarMailOtherwise); // server
    std::string UnionPersonBattleSceneMap = String(4333, "Map/map44");
    /// The refresh at which the day's boss records are cleared.
    int UnionPersonBattleBossRefreshID = Int(rows::UnionPersonBattleBossRefreshID, rows::DayRefreshOtherwise);

private:
    /// The row `at` of that kind of contribution, counted from 0 in the order of rows::ContributionOtherwise.
    int Contribution(int kind, int at) const {
        return Int(rows::FirstContribution + (kind - 1) * rows::ContributionRows + at,
                   rows::ContributionOtherwise[kind - 1][at]);
    }
};

} // namespace game::guild
