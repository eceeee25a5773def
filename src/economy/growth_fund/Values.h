#pragma once

#include "economy/growth_fund/api/ValueRows.h"
#include "tables/values/TuningValues.h"

namespace game::growth_fund {

struct Values : TuningValues<Values> {
    /// The shop whose first item is the fund's package.
    int FundShopID = Int(rows::FundShopID, rows::FundShopIDOtherwise);
    /// The fund's kind of activity; its page is registered under that kind whatever this says.
    int FundActivityID = Int(rows::FundActivityID, rows::FundActivityIDOtherwise);
    /// Days of the sale, from the creation day as day 1.
    int Fund_Total_Days = Int(rows::FundTotalDays, rows::FundTotalDaysOtherwise);
    /// The hub reminds of the sale from this many days left on.
    int TiShiLeftDayLimit = Int(rows::TiShiLeftDayLimit, rows::TiShiLeftDayLimitOtherwise);
};

} // namespace game::growth_fund
