#pragma once

#include "shell/platform/sdk/PlatformPay.h"

namespace game::pay {

/// Purchases for real money, as the shops see them.
class IPayClientLogic {
public:
    virtual ~IPayClientLogic() = default;

    /// False also until the pay service has said so.
    virtual bool IsOpenPay() const = 0;
    /// Hands a trade that the game server has issued to the channel's store. It never throws.
    virtual void ClickShopItem(const ShopItemData& item, Guid orderdId) = 0;

    /// Just before the store is called.
    Event<const ShopItemData&> EClickShopItem;
    /// The pay service has delivered an order.
    Event<const Ref<OrderParamBaseInfo>&> EPaySuc;
};

} // namespace game::pay
