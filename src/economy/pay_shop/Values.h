#pragma once

#include "economy/pay_shop/api/ValueRows.h"
#include "tables/values/TuningValues.h"

namespace game::pay_shop {

struct Values : TuningValues<Values> {
    int FirstPayRewardID = Int(rows::FirstPayRewardID, rows::FirstPayRewardOtherwise);
    int FirstPayHero = Int(4603, 1020);             // shown by the first-pay window
    int FirstPayShowGuideNodeID = Int(4604, 16003); // whose end arms the first-pay window
    int FirstPayShowOnhookOverID = Int(5410, 5);    // the idle stage whose end does so too
};

} // namespace game::pay_shop
