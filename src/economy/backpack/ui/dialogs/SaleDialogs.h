#pragma once

#include "economy/backpack/ui/dialogs/CountDialog.h"

namespace game::money {
class MoneyIconUI;
}

namespace game::backpack {

/// Sells an item for the price of its template.
class SaleDialog : public CountDialog {
public:
    static void Describe(Class<SaleDialog>& c);

    /// With `uuidSell` the sale names this very stack, and otherwise its template. An item without texts leaves the
    /// dialog empty.
    void SetData(const Ref<IItem>& data, bool uuidSell);

protected:
    /// The price.
    void ShowCount() override;

    Ref<Label> itemCount;
    Ref<IItem> _item;

private:
    void Sell();

    Ref<Node> itemRoot;
    Ref<money::MoneyIconUI> moneyIcon;
    Ref<Label> moneyCount;
    bool uuidSellFlage = true;
};

/// Sells from one stack.
class ItemGridSellTip final : public SaleDialog {
public:
    static void Describe(Class<ItemGridSellTip>& c);

private:
    int MaxCount() const override { return _item->I_count(); }
    void ShowCount() override;
    int64_t CountAt(float place) const override;
    float SliderPlace() const override;

    Ref<Label> itemNowCount; // the count again, beside the slider
};

/// Breaks a hero's fragments down, from all stacks.
class SuiPianFenJieTipUI final : public SaleDialog {
    int MaxCount() const override { return count; }
    void ReadMax() override;
    void ShowCount() override;

    int count = 0; // how many are owned, as last read
};

} // namespace game::backpack
