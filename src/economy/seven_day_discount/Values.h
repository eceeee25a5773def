#pragma once

#include "economy/seven_day_discount/api/ValueRows.h"
#include "tables/values/TuningValues.h"

namespace game::seven_day_discount {

struct Values : TuningValues<Values> {
    /// Days from the creation day, which is day 1, during which the discount runs.
    int Discount_Total_Days = Int(4101, 15);
    /// The shop whose items are the packs, day 1 first.
    int DiscountShopID = Int(rows::DiscountShopID, rows::PackShopOtherwise);
    int FinalRewardNeedBuyPackCount = Int(rows::FinalRewardNeedBuyPackCount, rows::PacksOtherwise);
    int FinalRewardID = Int(rows::FinalRewardID, rows::FinalRewardOtherwise);
    /// The server's mail of a final reward left unclaimed.
    int FinalRewardMailID = 107;
};

} // namespace game::seven_day_discount
