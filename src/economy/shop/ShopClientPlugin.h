#pragma once

#include "economy/shop/api/ShopPublicPlugin.h"

namespace game::shop {

/// Registers the shop logic and windows, and answers the lookups by type from the shops that the player has.
class ShopClientPlugin final : public ShopPublicPlugin {
public:
    static void DeclareClasses();
    Task<> ReadyResources() override;
    Task<> Create() override;

    Ref<IShopTemplate> GetShopTemplate(Shop_Enum type, int id) const override;
    Ref<IShopSTemplate> GetShopSTemplate(Shop_Enum type, int id) const override;
};

} // namespace game::shop
