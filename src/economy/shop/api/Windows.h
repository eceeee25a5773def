#pragma once

#include "base/Callback.h"
#include "economy/shop/api/ShopBuyData.h"
#include "records/shop/Enums.h"
#include "ui/windows/WindowData.h"

namespace game::backpack {
class IITemTemplate;
}

namespace game::shop {

class ShopItem;

constexpr const char* ShopUIName = "ShopUI";
constexpr const char* ItemGridBuyTipName = "ItemGridBuyTip";
constexpr const char* ItemHeroNeedUIName = "ItemHeroNeedUI";
constexpr const char* ShopChipDescriptionName = "ShopChipDescription";
constexpr const char* ShopChipUpdateName = "ShopChipUpdate";

struct ShopWindowData final : WindowData {
    void CollectMembers(WindowMembers& m) override {
        m.Add(shopEnum, 1).Tab(0);
        m.Add(shopBuyItem, 2);
    }
    void Default() override { shopEnum = Shop_Enum::BlackMarket; }

    Shop_Enum shopEnum = Shop_Enum::None; // None: the first shop that is open
    int shopBuyItem = 0;                  // a "shop_item" id whose buy window opens at once; 0 for none
};

struct ItemBuyWindowData final : WindowData {

    Ref<ShopBuyData> item;
    Action<const Ref<ShopBuyData>&> buyCallBack; // on confirmation
};

struct ItemHeroNeedWindowData final : WindowData {

    Ref<backpack::IITemTemplate> item;
};

struct ShopChipDesWindowData final : WindowData {

    int chipId = 0; // a "shop_chip" row
};

struct ShopChipUpdateWindowData final : WindowData {

    Ref<ShopItem> pic;
};

} // namespace game::shop
