/*
 * Answers other features' shop lookups from the loaded tables and queues those tables for loading.
 * The getters keep no state of their own: ReadyResources names the tables they read, and Start
 * sets up the tuning values.
 */
#include "economy/shop/api/ShopPublicPlugin.h"

#include "economy/shop/ShopValues.h"
#include "economy/shop/Tables.h"
#include "heroes/hero/api/IHeroLogic.h"

namespace game::shop {

constexpr int UnknownQuality = 3;

Ref<IShopTemplate> ShopPublicPlugin::GetShopTemplate(int id) {
    return shopItem_table::Find(id);
}

Ref<IShopSTemplate> ShopPublicPlugin::GetShopSTemplate(int id) {
    return shopItem_s_table::Find(id);
}

Ref<IShop> ShopPublicPlugin::GetShop(int id) {
    return shop_table::Find(id);
}

// Here `id` is the id of the main reward, not of the row, and the first matching row wins.
Ref<IShopTemplate> ShopPublicPlugin::GetShopTemplate(Shop_Enum type, int id) const {
    return shopItem_table::GetShopTable(type, id);
}

Ref<IShopSTemplate> ShopPublicPlugin::GetShopSTemplate(Shop_Enum type, int id) const {
    return shopItem_s_table::GetShopTable(type, id);
}

// The hero plugin may be absent, and the caller then gets UnknownQuality.
int ShopPublicPlugin::GetHeroTemplateQuality(int resID) {
    const Ref<hero::IHeroPublicPlugin> heroes = hero::IHeroPublicPlugin::Find();
    return heroes ? heroes->GetHeroTemplateQuality(resID) : UnknownQuality;
}

Task<> ShopPublicPlugin::ReadyResources() {
    // Listed ahead of "shop_item", whose rows look up their discounts in this table during Init on
    // the server.
    WillLoadPublic<shopDiscount_table>("shop_discount");
    WillLoadPublic<shop_table>("shop_rule");
    WillLoadPublic<shopGridRule_table>("shop_shelf");
    WillLoadPublic<shopItem_table>("shop_item");
    WillLoadLocalized<shopItem_s_table>("shop_item_s", true);
    WillLoadPublic<shopGroup_table>("shop_group");
    WillLoadLocalized<shopGroup_s_table>("shop_group_s");
    WillLoadPublic<shopRoot_table>("shop_root");
    WillLoadLocalized<shop_s_table>("shop_rule_s");
    WillLoadPublic<shopPlatform_table>("shop_platform");
    WillLoadPublic<shop_chip_table>("shop_chip");
    return {};
}

Task<> ShopPublicPlugin::Start() {
    ShopValues::Init();
    return {};
}

} // namespace game::shop
