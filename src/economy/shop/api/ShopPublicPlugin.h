#pragma once

// The shop tables as other features read them. None of these needs a player.

#include "economy/shop/api/ShopTemplates.h"
#include "shell/plugins/FeaturePlugin.h"

namespace game::shop {

class ShopPublicPlugin : public Singleton<ShopPublicPlugin, FeaturePlugin> {
public:
    // Null when the tables are not loaded or lack the row.
    static Ref<IShopTemplate> GetShopTemplate(int id);
    static Ref<IShopSTemplate> GetShopSTemplate(int id);
    static Ref<IShop> GetShop(int id);
    /// The goods of a shop of that type that give the reward `id`. The client asks the shops that the player has.
    virtual Ref<IShopTemplate> GetShopTemplate(Shop_Enum type, int id) const;
    virtual Ref<IShopSTemplate> GetShopSTemplate(Shop_Enum type, int id) const;
    /// The rarity of a hero, which picks the price ladder of its fragments; 3 when it cannot be told.
    static int GetHeroTemplateQuality(int resID);

    Task<> ReadyResources() override;
    Task<> Start() override;
};

} // namespace game::shop
