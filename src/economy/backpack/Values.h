#pragma once

#include "economy/backpack/api/ValueRows.h"
#include "tables/values/TuningValues.h"

namespace game::backpack {

struct Values : TuningValues<Values> {
    // The exchange of low awakening crystals: what they become, how many are paid, and how many that gives.
    int JinPianID = Int(rows::CrystalMaterial[0], rows::ExchangeOtherwise);
    int HeroJinPianNum = Int(rows::CrystalsPaid[0], rows::ExchangeOtherwise);
    int JinPianNum = Int(rows::MaterialGained[0], rows::ExchangeOtherwise);
    // The same for the high ones.
    int JieJinID = Int(rows::CrystalMaterial[1], rows::ExchangeOtherwise);
    int HeroJieJinNum = Int(rows::CrystalsPaid[1], rows::ExchangeOtherwise);
    int JieJinNum = Int(rows::MaterialGained[1], rows::ExchangeOtherwise);

    // Only the server acts on these.
    int ChangeItemVersion = Int(3780, 0);
    int ChangeItemSendMailID = Int(3781, 0);
    int ItemTipMaxCount = Int(10, 0);
};

} // namespace game::backpack
