#pragma once

#include "economy/shop/api/ShopGrid.h"

namespace game {
class TextGroup;
}

namespace game::pay_shop {

/// The cell of a diamond product: its diamonds, the bonus of the next purchase and the first-purchase mark.
class PayGridBuyTip final : public shop::ShopGrid {
public:
    static void Describe(Class<PayGridBuyTip>& c);

    bool SetData(const Ref<shop::ShopItem>& item) override;

    Ref<Node> doubleObj;
    Ref<Image> icon;
    Ref<Label> diamondCount;
    Ref<Label> giveTxt;
    Ref<Node> giveObj;
    Ref<Node> actObj;
    Ref<Label> actCountTxt;
    Ref<Label> actDiaCountTxt;
    Ref<Node> invalidObjFlg;
};

} // namespace game::pay_shop
