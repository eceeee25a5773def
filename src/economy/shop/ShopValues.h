#pragma once

#include "tables/values/TuningValues.h"

namespace game::shop {

struct ShopValues : TuningValues<ShopValues> {
    // Only the server acts on these four.
    int maxShopRecord = Int(4600, 30);
    int tradeWaitTime = Int(4605, 1) * 60; // in seconds
    int oldPlayerLimit = Int(6003, 200);
    int newPlayerLimit = Int(6002, 13);

    int holdDelay = Int(3304, 2); // seconds before a held count button repeats
};

} // namespace game::shop
