#pragma once

// A day of the discount page: its bought mark and the lock of a day still ahead.

#include "ui/core/UIItemWidget.h"

namespace game::seven_day_discount {

class SevenDateDiscountIconUI final : public UIItemWidget {
public:
    static void Describe(Class<SevenDateDiscountIconUI>& c);

    void Init(bool isBuyOver);
    /// A day not bought yet shows the mark instead of its lock.
    void SetLimitBuy();

    Ref<Node> alreadyBuyObj;
    Ref<Node> LimitObj;
    bool IsBuyOver = false;
};

} // namespace game::seven_day_discount
