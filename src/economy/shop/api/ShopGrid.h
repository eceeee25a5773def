#pragma once

// The cell of one goods item of a shop: what it gives, its price, a discount badge, the purchase limit, a sold-out
// overlay, the time left of timed goods and a recommendation mark. A tap on it starts the purchase. The template that a
// shop's row names carries this class or one derived from it; other features derive their own cells (the diamond
// products of the pay shop) and their own bodies of the buy window (IGridBuyTip).

#include "economy/shop/api/ShopBuyData.h"
#include "engine/input/PointerEvents.h"
#include "records/shop/ShopData.h"
#include "ui/core/UIItemWidget.h"

namespace game {
class GridLayout;
class Label;
} // namespace game

namespace game::money {
class MoneyIconUI;
}

namespace game::shop {

struct shopItem_table_item;

class ShopGrid : public UIItemWidget, public IPointerClickHandler {
public:
    static void Describe(Class<ShopGrid>& c);

    /// Fills the cell; false when it shows the goods only in part.
    virtual bool SetData(const Ref<ShopItem>& data);
    /// Starts the purchase of one unit.
    virtual void ClickBuy();
    void OnPointerClick(const PointerEvent& event) override;

    const Ref<ShopItem>& Item() const { return mitem; }
    const Ref<Node>& GetItemRoot() const { return itemRoot; }
    void RefreshTime();

protected:
    void OnStart() override;
    /// The one picture fills the item area: the layout's cell follows the area's size.
    void OnUpdate() override;
    void ProcessRefreshShopitemTime(Guid guid, int left);
    /// The table row of the goods to buy; a missing one is logged.
    Ref<shopItem_table_item> RowToBuy() const;

    Ref<Node> itemRoot;
    Ref<Node> objBlock;
    Ref<Label> textBlock;
    Ref<Node> buyLimit;
    Ref<Label> buyLimitHint;
    Ref<Label> buyLimitNum;
    Ref<Node> objDiscount;
    Ref<Label> textDiscount;
    Ref<money::MoneyIconUI> moneyIcon;
    Ref<Label> textCost;
    Ref<Node> objLeftTime;
    Ref<Label> textLeftTime;
    Ref<Node> recommandHint;

    Ref<ShopItem> mitem;
    Ref<GridLayout> layout;
    Ref<Node> layoutRect;
    Vector2 originalSize;
};

/// The upper part of the buy window, which shows what is bought.
class IGridBuyTip {
public:
    virtual ~IGridBuyTip() = default;
    virtual void SetData(const Ref<ShopBuyData>& data) = 0;
    /// How much taller the body is than the window's room for it.
    virtual int GridHeightAdditve() const = 0;
};

} // namespace game::shop
