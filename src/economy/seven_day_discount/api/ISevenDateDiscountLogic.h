#pragma once

// The seven-day discount: one pack a day for a new character, items of one shop in day order, and a final reward
// once enough packs are bought. What the hub asks of it is activity::ISevenDateDiscountClientLogic; its page reaches it
// as GetPlayerLogic<ISevenDateDiscountLogic>().

#include "base/Guid.h"
#include "economy/activity/api/ITimedOffers.h"
#include "records/seven_day_discount/SevenDateDiscountPublicDatas.h"
#include "records/shop/ShopData.h"

namespace game::seven_day_discount {

constexpr Guid SevenDateDiscountLogicId{"F88D3B2C-3D4B-4615-B8F1-024481654A38"};

/// The template of the discount's page in the welfare window.
constexpr const char* SevenDateDiscountPagePath = "UI/SevenDateDiscount/SevenDateDiscountUI";

class ISevenDateDiscountLogic : public activity::ISevenDateDiscountClientLogic {
public:
    /// 1 on the creation date.
    virtual double GetCreatePlyDays() const = 0;
    virtual bool CanFetchFinaleReward() const = 0;
    /// The shop of the packs; null without it.
    virtual Ref<shop::ShopData> DiscountShop() const = 0;
    /// Day `NowID` + 1 of the pack: false, with a tip, while that day lies ahead; otherwise asks the server to confirm
    /// it and buys on a yes.
    virtual bool TryBuyPac(int NowID, Ref<shop::ShopItem> NowItem) = 0;
    virtual const Ref<SevenDateDiscountPublicDatas>& data() const = 0;

    /// 1 while the final reward can be claimed: the badge's count.
    int canFetchFinalReward = 0;
};

} // namespace game::seven_day_discount
