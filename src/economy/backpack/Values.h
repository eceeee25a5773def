#pragma once

#include "tables/values/TuningValues.h"

namespace game::backpack {

struct Values : TuningValues<Values> {
    // The exchange of low awakening crystals: what they become, how many are paid, and how many that gives.
    int JinPianID = Int(1602, 0);
    int HeroJinPianNum = Int(1604, 0);
    int JinPianNum = Int(1605, 0);
    // The same for the high ones.
    int JieJinID = Int(1603, 0);
    int HeroJieJinNum = Int(1606, 0);
    int JieJinNum = Int(1607, 0);

    // Only the server acts on these.
    int ChangeItemVersion = Int(3780, 0);
    int ChangeItemSendMailID = Int(3781, 0);
    int ItemTipMaxCount = Int(10, 0);
};

} // namespace game::backpack
