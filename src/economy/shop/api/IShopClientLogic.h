#pragma once

#include "records/shop/Enums.h"

namespace game::shop {

class IShopClientLogic {
public:
    virtual ~IShopClientLogic() = default;

    /// With no shop preselected.
    virtual void OpenShop() = 0;
    /// Shows a tip instead when the player has no such shop.
    virtual void OpenShop(Shop_Enum type) = 0;
};

} // namespace game::shop
