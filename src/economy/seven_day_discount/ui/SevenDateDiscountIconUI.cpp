/*
 * Keeps whether a day's pack is bought out and shows it; a day still ahead borrows the same mark.
 */
#include "economy/seven_day_discount/ui/SevenDateDiscountIconUI.h"

namespace game::seven_day_discount {

void SevenDateDiscountIconUI::Describe(Class<SevenDateDiscountIconUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&SevenDateDiscountIconUI::alreadyBuyObj>();
    c.Field<&SevenDateDiscountIconUI::LimitObj>();
}

void SevenDateDiscountIconUI::Init(bool isBuyOver) {
    IsBuyOver = isBuyOver;
    SetActive(alreadyBuyObj, isBuyOver);
}

void SevenDateDiscountIconUI::SetLimitBuy() {
    // Relies on Init having run: a bought-out icon already shows the mark.
    if (IsBuyOver)
        return;
    SetActive(alreadyBuyObj, true);
    SetActive(LimitObj, false);
}

} // namespace game::seven_day_discount
