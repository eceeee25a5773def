#pragma once

#include "tables/values/TuningValues.h"

#include <string>

namespace game::main_line {

// The rows of the value table that the server reads too, by key, with the values that serve while the table has none.
namespace rows {
/// The longest offline time that earns, in hours.
inline constexpr int OffLineRewardMaxTime = 1203;
inline constexpr int OffLineHoursOtherwise = 8;
/// The seconds of one tick of idle gold, and of one of idle experience.
inline constexpr int AddMoneySpeedTime = 1200;
inline constexpr int AddExpSpeedTime = 1201;
inline constexpr int TickSecondsOtherwise = 5;
/// Seconds of idle earnings that one fast battle grants.
inline constexpr int FastBattleEarningTime = 1208;
inline constexpr int FastBattleSecondsOtherwise = 7200;
} // namespace rows

struct Values : TuningValues<Values> {
    static constexpr int Zero = 0;
    static constexpr int InitNum = 1;
    static constexpr int NoExist = -1;
    static constexpr int ExpID = 1001;
    /// A gold or experience amount per tick above this is shown in thousands.
    static constexpr int SwitchToK_LimitValue = 50000;
    /// Seconds per new reward icon pair while the screen was closed.
    static constexpr int OnhookDropRewardTime = 5;

    /// The longest offline time that earns, in seconds (the table gives hours).
    int OffLineRewardMaxTime = Int(rows::OffLineRewardMaxTime, rows::OffLineHoursOtherwise) * 3600;
    int AddMoneySpeedTime = Int(rows::AddMoneySpeedTime, rows::TickSecondsOtherwise);
    int AddExpSpeedTime = Int(rows::AddExpSpeedTime, rows::TickSecondsOtherwise);
    /// The most reward icon pairs lying on the screen.
    int OnhookRewardIconFillCount = Int(1205, 50);
    int GoldEffectMinTime = Int(1206, 3);
    int GoldEffectMaxTime = Int(1207, 10);
    /// Seconds of idle earnings that one fast battle grants.
    int FastBattleEarningTime = Int(rows::FastBattleEarningTime, rows::FastBattleSecondsOtherwise);
    /// The only stage that may name itself as its next one.
    int TheLastOnHookID = Int(1210, 200);
    /// The element at which the fast-battle hint bubble shows.
    std::string FastBattleBubble = String(1211, "");
    std::string MaoXianBubble = String(1058, "");
    float eFirstVersionBattleValueFlag = Float(1212, 0.7f);
};

} // namespace game::main_line
