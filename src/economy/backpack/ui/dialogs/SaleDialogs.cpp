/*
 * Lets the player pick a count of an item and sell it. SetData stores the item and makes the first
 * choice; CountDialog then calls ShowCount at each change, where the derived dialogs write their
 * count texts and leave the price to SaleDialog. The derived classes also decide what the maximum
 * is, one stack or everything owned. Sell sends one of two requests and closes.
 */
#include "economy/backpack/ui/dialogs/SaleDialogs.h"

#include "economy/backpack/api/IBackPackLogic.h"
#include "economy/money/api/MoneyIconUI.h"
#include "records/backpack/Remote.h"
#include "shell/player/Player.h"

namespace game::backpack {

void SaleDialog::Describe(Class<SaleDialog>& c) {
    c.Base<CountDialog>();
    c.Field<&SaleDialog::itemRoot>();
    c.Field<&SaleDialog::itemCount>();
    c.Field<&SaleDialog::moneyIcon>();
    c.Field<&SaleDialog::moneyCount>();
    c.Method<&SaleDialog::Sell>();
}

// `data` must not be null, as it is dereferenced at once.
void SaleDialog::SetData(const Ref<IItem>& data, bool uuidSell) {
    _item = data;
    uuidSellFlage = uuidSell;
    if (!TextsOf(*data))
        return;
    ShowCell(data, itemRoot);
    CheckCount(1);
}

void SaleDialog::ShowCount() {
    if (const Ref<IITemTemplate> row = TemplateOf(*_item)) {
        // I_rmb_price is used as the kind of currency here, not as an amount; the amount is
        // I_price.
        moneyIcon->ResetIcon(money::Currency{row->I_rmb_price()});
        // Multiplied in 64 bits: 100000 pieces at 50000 make 5000000000, which does not fit an
        // int.
        SetText(moneyCount, int64_t{_nowCount} * row->I_price());
    }
}

void SaleDialog::Sell() {
    // Drops clicks during the fade, which would otherwise send the same sale twice.
    if (isFadingOut())
        return;
    if (uuidSellFlage)
        Player::Me()->Send(IBackPackServer::SellItem, _item->I_UUID(), _nowCount);
    else
        Player::Me()->Send(IBackPackServer::SellItemByTmpID, _item->I_templateID(), _item->I_itemType(), _nowCount);
    Close1();
}

void ItemGridSellTip::Describe(Class<ItemGridSellTip>& c) {
    c.Base<SaleDialog>();
    c.Field<&ItemGridSellTip::itemNowCount>();
}

void ItemGridSellTip::ShowCount() {
    const std::string chosen = Format("{0}/{1}", _nowCount, MaxCount());
    SetText(itemCount, chosen);
    SetText(itemNowCount, chosen);
    SaleDialog::ShowCount();
}

int64_t ItemGridSellTip::CountAt(float place) const {
    constexpr float FarEnd = 0.999f; // only this sells the whole stack
    const int64_t count = SaleDialog::CountAt(place);
    // Rounding up would reach the whole stack too early. With 10 pieces, place 0.95 gives 9.5,
    // rounded to 10, and is taken back to 9; from 0.999 on it stays 10. For a single piece this
    // can give 0, which CheckCount raises to 1.
    return count == MaxCount() && place < FarEnd ? count - 1 : count;
}

float ItemGridSellTip::SliderPlace() const {
    // Puts a count of 1 at the left end: 1 of 10 sits at 0 and not at 0.1, while 2 of 10 sits at
    // 0.2. A stack of one goes to the base class, which gives 1/1, the right end.
    return _nowCount < 2 && MaxCount() != 1 ? 0 : SaleDialog::SliderPlace();
}

void SuiPianFenJieTipUI::ReadMax() {
    count = _item ? GetPlayerLogic<IBackPackLogic>()->GetItemCount(_item->I_templateID(), _item->I_itemType()) : 0;
}

void SuiPianFenJieTipUI::ShowCount() {
    SetText(itemCount, ChosenOfMax());
    SaleDialog::ShowCount();
}

} // namespace game::backpack
