#pragma once

#include "economy/sign_in/api/ValueRows.h"
#include "tables/values/TuningValues.h"

namespace game::sign_in {

/// The server applies all of them; the client only reads them.
struct Values : TuningValues<Values> {
    int fillCheckNeedMoneyAmount = Int(rows::fillCheckNeedMoneyAmount, rows::FillAmountOtherwise);
    /// A currency type: 2 is RechargeYB.
    int fillCheckNeedMoneyType = Int(rows::fillCheckNeedMoneyType, rows::FillCurrencyOtherwise);
    // The refresh rows of the daily and the monthly reset.
    int dayRefreshID = Int(rows::dayRefreshID, rows::DayRefreshOtherwise);
    int monthRefreshID = Int(rows::monthRefreshID, rows::MonthRefreshOtherwise);
};

} // namespace game::sign_in
