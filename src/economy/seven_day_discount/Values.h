#pragma once

#include "tables/values/TuningValues.h"

namespace game::seven_day_discount {

struct Values : TuningValues<Values> {
    /// Days from the creation day, which is day 1, during which the discount runs.
    int Discount_Total_Days = Int(4101, 15);
    /// The shop whose items are the packs, day 1 first.
    int DiscountShopID = Int(4102, 100);
    int FinalRewardNeedBuyPackCount = Int(4104, 5);
    int FinalRewardID = Int(4105, 0);
    /// The server's mail of a final reward left unclaimed.
    int FinalRewardMailID = 107;
};

} // namespace game::seven_day_discount
