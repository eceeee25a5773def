#pragma once

#include "economy/shop/api/ShopGrid.h"
#include "ui/windows/View.h"

namespace game::backpack {
class IItem;
}

namespace game::shop {

/// The body of most goods: their picture, name and description, and how many the player owns.
class CommonGridBuyTip final : public UIItemWidget, public IGridBuyTip {
public:
    static void Describe(Class<CommonGridBuyTip>& c);

    void SetData(const Ref<ShopBuyData>& data) override;
    int GridHeightAdditve() const override { return offsetY; }
    /// The heroes on teams who can use the item.
    void OnClickDetail();

    Ref<Label> itemName;
    Ref<Label> itemDesc;
    Ref<Label> itemDesc2;
    Ref<Node> itemRoot;
    Ref<Image> icon;
    Ref<Node> objicon;
    Ref<Node> detailObj;
    Ref<Node> plyItemCountObj;
    Ref<Label> plyItemCount;
    int offsetY = 0;

private:
    Ref<backpack::IItem> curItem;
};

/// The body of a gift: its icon, name, description and everything that it holds.
class GiftGridBuyTip final : public UIItemWidget, public IGridBuyTip {
public:
    static void Describe(Class<GiftGridBuyTip>& c);

    void SetData(const Ref<ShopBuyData>& data) override;
    int GridHeightAdditve() const override { return offsetY; }

    Ref<Label> itemName;
    Ref<Label> itemDesc;
    Ref<Image> icon;
    Ref<Node> itemRoot;
    Ref<Node> detailObj;
    int offsetY = 0;
};

/// "ItemHeroNeedUI": the heroes on teams who can use an item.
class ItemHeroNeedUI final : public View {
public:
    static void Describe(Class<ItemHeroNeedUI>& c);

    Ref<Node> bgObj;
    Ref<Node> itemRoot;
    Ref<Label> itemText;
    Ref<Node> objTitle;
    Ref<Node> objEmpty;

protected:
    void CreateImp() override;
};

} // namespace game::shop
