#pragma once

#include "tables/values/TuningValues.h"

namespace game::growth_fund {

struct Values : TuningValues<Values> {
    /// The shop whose first item is the fund's package.
    int FundShopID = Int(5000, 101);
    /// The fund's kind of activity; its page is registered under that kind whatever this says.
    int FundActivityID = Int(5001, 16);
    /// Days of the sale, from the creation day as day 1.
    int Fund_Total_Days = Int(5002, 15);
    /// The hub reminds of the sale from this many days left on.
    int TiShiLeftDayLimit = Int(5003, 7);
};

} // namespace game::growth_fund
