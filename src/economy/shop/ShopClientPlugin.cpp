/*
 * Ties the shop into the framework in steps: classes and windows are registered, then the logic
 * template and ShopMgr are set up. The lookups by shop type search the goods that ShopMgr holds
 * and pass the template id found there to ShopPublicPlugin.
 */
#include "economy/shop/ShopClientPlugin.h"

#include "economy/shop/ShopClientLogic.h"
#include "economy/shop/ShopMgr.h"
#include "economy/shop/Tables.h"
#include "economy/shop/api/Goods.h"
#include "economy/shop/api/ShopGrid.h"
#include "economy/shop/api/Windows.h"
#include "economy/shop/ui/ShopWindow.h"
#include "economy/shop/ui/UIShop.h"
#include "economy/shop/ui/UIShopTabs.h"
#include "economy/shop/ui/buy/GridBuyTips.h"
#include "economy/shop/ui/buy/ItemGridBuyTip.h"
#include "economy/shop/ui/chips/ChipScreens.h"
#include "economy/shop/ui/grids/CommonShopGrid.h"

namespace game::shop {

void ShopClientPlugin::DeclareClasses() {
    RegisterClasses<ShopGrid, CommonShopGrid, HeroShopGrid>();
    RegisterClasses<UIShop, ShopToggle, ShopGroupToggle, ShopRootToggle>();
    RegisterClasses<ItemGridBuyTip, CommonGridBuyTip, GiftGridBuyTip, ItemHeroNeedUI>();
    RegisterClasses<ShopChipDescription, UIShopChipItem, ShopChipUpdate, PayRecordRootUI, PayRecordItemUI>();
}

Task<> ShopClientPlugin::ReadyResources() {
    // The base class finishes its own resources before the windows are registered.
    co_await ShopPublicPlugin::ReadyResources();
    RegUI<ShopWindow, ShopWindowData>(UIConfig(ShopUIName, "UI/Shop/ShopUI").MakeFullScreen());
    // The name given here is the one that UIMgr::OpenAsync is called with, and the second type is
    // the data that the opener passes along, as OpenItemBuyWindow does with ItemBuyWindowData.
    RegUI<Window, ItemBuyWindowData>(UIConfig(ItemGridBuyTipName, "UI/Shop/ItemGridBuyTip"));
    RegUI<Window, ItemHeroNeedWindowData>(UIConfig(ItemHeroNeedUIName, "UI/Shop/ItemHeroNeedUI"));
    RegUI<Window, ShopChipDesWindowData>(UIConfig(ShopChipDescriptionName, "UI/Shop/ShopChipDescription"));
    RegUI<Window, ShopChipUpdateWindowData>(UIConfig(ShopChipUpdateName, "UI/Shop/ShopChipUpdate"));
}

Task<> ShopClientPlugin::Create() {
    RegTemplate<ShopClientLogic>(ShopLogicId);
    // The result is not kept here, since other code reaches the object through
    // ShopMgr::singleton().
    New<ShopMgr>();
    return {};
}

// The id is that of the main item, not of the template. The result is null if the player has no
// shop of this type with such an item, even if the tables know one.
Ref<IShopTemplate> ShopClientPlugin::GetShopTemplate(Shop_Enum type, int id) const {
    const Ref<ShopMgr> mgr = ShopMgr::singleton();
    const Ref<ShopItem> item = mgr ? mgr->GetShopItem(type, id) : nullptr;
    return item ? ShopPublicPlugin::GetShopTemplate(TemplateOf(*item)) : nullptr;
}

Ref<IShopSTemplate> ShopClientPlugin::GetShopSTemplate(Shop_Enum type, int id) const {
    const Ref<ShopMgr> mgr = ShopMgr::singleton();
    const Ref<ShopItem> item = mgr ? mgr->GetShopItem(type, id) : nullptr;
    return item ? ShopPublicPlugin::GetShopSTemplate(TemplateOf(*item)) : nullptr;
}

} // namespace game::shop
