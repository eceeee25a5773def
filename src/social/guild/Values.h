#pragma once

#include "economy/money/api/MoneyTemplates.h"
#include "records/guild/Enums.h"
#include "social/guild/api/GuildRules.h"
#include "social/guild/api/ValueRows.h"
#include "tables/values/TuningValues.h"

#include <string>

namespace game::guild {

constexpr int SecondsPerDay = 86400;

/// The guild's tuning values. Those marked "server" are the shared set's and have no client use.
struct Values : TuningValues<Values> {
    /// -1 for a position without a cap, and for a value that is not a position.
    int GetPositionMemNum(EMemberPosition position) const { return CapOf(position, positionCaps); }

    PositionCaps positionCaps{.viceChairman = Int(rows::ViceChairmanCap, rows::ViceChairmanCapOtherwise),
                              .elite = Int(rows::EliteCap, rows::EliteCapOtherwise),
                              .member = Int(rows::MemberCap, rows::MemberCapOtherwise)};
    money::Currency createUnionCostType = money::Currency::SystemYB;
    int64_t createUnionCostAmount = Int(rows::CreateUnionCost, rows::CreateUnionCostOtherwise);
    money::Currency mondifyNameCostType = money::Currency::SystemYB;
    int64_t mondifyNameCostAmount = Int(rows::ModifyNameCost, rows::ModifyNameCostOtherwise);
    int recommandUnionNum = Int(4313, 3); // server
    /// Seconds after leaving in which the player may not found, apply to or accept a guild.
    int exitUnionCoolDownTime = Int(4304, 1) * SecondsPerDay;
    int numIDInitValue = Int(4300, 1); // server
    int unionNameMaxLength = Int(4306, 16);
    int unionNameMinLength = Int(4305, 4);
    int unionNoticeMaxLength = Int(4308, 200);
    int unionNoticeMinLength = Int(4307, 0);
    /// Seconds between two renames by the player.
    int modifyUnionNameCoolDownTime = Int(4312, 3) * SecondsPerDay;
    int unionLogTimeLimit = 7; // server
    int rankingShowTopCount = Int(4314, 100);
    /// How many guilds the client's ranking copy holds.
    int rankingMaxUnionCount = Int(4315, 1000);
    int kickMailID = 105; // server
    int ContributeMoneyType_1 = Int(4316, 3);
    int ContributeType1_Count = Int(4317, 100);
    int ContributeValue_Type1 = Int(4318, 5);
    int ContributeRewardMoneyType_1 = Int(4319, 41);
    int UnionMoney_ContributeType1 = Int(4320, 500);
    int UnionAssert_ContributeType1 = Int(4321, 1000);
    int ContributeMoneyType_2 = Int(4322, 1);
    int ContributeType2_Count = Int(4323, 20000);
    int ContributeValue_Type2 = Int(4324, 1);
    int ContributeRewardMoneyType_2 = Int(4325, 41);
    int UnionMoney_ContributeType2 = Int(4326, 100);
    int UnionAssert_ContributeType2 = Int(4327, 1000);
    int UnionContributeRefreshID = Int(4328, 1); // server
    /// The hero whose card and name the contribution window shows.
    int ShowHero = Int(4329, 1041);
    int ChairManChangeTimeLimit = Int(4330, 7) * SecondsPerDay; // server
    int TransformChairManCheckRefreshID = Int(4331, 1);         // server
    int UnionPersonBattleMaxDamageMailID = Int(4332, 111);      // server
    std::string UnionPersonBattleSceneMap = String(4333, "Map/map44");
    /// The refresh at which the day's boss records are cleared.
    int UnionPersonBattleBossRefreshID = Int(4334, 1);
};

} // namespace game::guild
