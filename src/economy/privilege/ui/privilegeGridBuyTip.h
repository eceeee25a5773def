#pragma once

#include "economy/shop/api/ShopGrid.h"

namespace game::privilege {

/// The body of the shop's buy window for a privilege: what it gives, for how many days, and how long the player's own
/// runs still.
class privilegeGridBuyTip final : public UIItemWidget, public shop::IGridBuyTip {
public:
    static void Describe(Class<privilegeGridBuyTip>& c);

    void SetData(const Ref<shop::ShopBuyData>& buyData) override;
    int GridHeightAdditve() const override { return offsetY; }
    void UpdateLeftPrivieTimeMsg(int priID);

    Ref<Label> itemName;
    Ref<Label> itemDesc;
    Ref<Image> icon;
    Ref<Node> itemRoot;
    Ref<Label> duration;
    Ref<Node> leftTimeRoot;
    Ref<Label> leftTime;
    int offsetY = 0;
};

} // namespace game::privilege
