#pragma once

#include "economy/shop/api/ShopGrid.h"

namespace game {
class ICountableGrid;
}

namespace game::backpack {
class IItemGrid;
}

namespace game::money {
class IMoneyGrid;
}

namespace game::shop {

/// Adds what the goods give: their picture, name and count. A tap on the picture buys too.
class CommonShopGrid : public ShopGrid {
public:
    static void Describe(Class<CommonShopGrid>& c);

    bool SetData(const Ref<ShopItem>& data) override;

    Ref<Label> textName;
    Ref<Node> objicon;
    Ref<Image> icon;
    Ref<Label> itemCount;

protected:
    Ref<backpack::IItemGrid> itemGrid;
    Ref<money::IMoneyGrid> moneyGrid;
    Ref<ICountableGrid> mGrid;
};

/// A hero's goods: blocked once the hero is complete, and bought also when the count runs out.
class HeroShopGrid final : public CommonShopGrid {
public:
    static void Describe(Class<HeroShopGrid>& c);

    bool SetData(const Ref<ShopItem>& data) override;
    void ClickBuy() override;
};

} // namespace game::shop
