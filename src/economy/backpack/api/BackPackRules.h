#pragma once

// The backpack's rules. Whether an item may be sold is a function of its row's price and currency, so that the bag's
// cells ask it to offer the sale dialog or tip why not, the logic before it opens a sale dialog, and the server before
// it takes anything for a sale:
//
//     const Ref<IITemTemplate> row = TemplateOf(*item);
//     if (!row || !Sellable(row->I_price(), row->I_rmb_price()))
//         ShowTip(ClientText(CannotSellText));
//
// What only the server can tell (whether the player holds the count sold) it checks with its own records.

#include "records/money/Enums.h"

namespace game::backpack {

/// The tip of an item that may not be sold.
inline constexpr int CannotSellText = 3324;

/// Whether an item of that price each, in the currency whose type number its row names, may be sold: for something,
/// and in a currency that there is. A sale for nothing would take the item and give nothing back, and one below
/// nothing would take money for it.
inline bool Sellable(int price, int currency) {
    return price > 0 && IsDefined(money::MoneyEnum::TypeEnum{currency});
}

} // namespace game::backpack
