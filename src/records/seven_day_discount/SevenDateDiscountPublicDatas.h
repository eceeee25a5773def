#pragma once

#include "base/List.h"
#include "base/Ref.h"
#include "records/player/PlayerLogicDataBase.h"

namespace game::seven_day_discount {

/// The saved state of the seven-day discounts.
class SevenDateDiscountPublicDatas : public PlayerLogicDataBase {
public:
    static void Describe(Class<SevenDateDiscountPublicDatas>& c);

    bool IsAlreadyFetchFinaleward = false;
    List<int> AlreadyBuyPackList;
    bool GM_buyPackPermission = false;
};

} // namespace game::seven_day_discount
