#pragma once

// The backpack's rules. Whether an item may be sold is a function of its row's price and currency, so that the bag's
// cells ask it to offer the sale dialog or tip why not, and the server before it takes anything for a sale (a dialog
// that another feature opens by its kind opens as asked, and the server refuses what it may not take):
//
//     const Ref<IITemTemplate> row = TemplateOf(*item);
//     if (!row || !Sellable(row->I_price(), row->I_rmb_price()))
//         ShowTip(ClientText(CannotSellText));
//
// What only the server can tell (whether the player holds the count sold) it checks with its own records.
//
// The exchange of awakening crystals for the material that all heroes can use. One exchange pays some crystals for
// some pieces; any count of pieces may be asked, up to the pieces of the whole exchanges that the crystals held pay
// for, at its share of the crystals, rounded down. The crystal dialog offers and prices the count by these, and the
// server refuses and charges by them, with the crystals of every stack of the kind:
//
//     const CrystalExchange exchange = ExchangeOf(paidRow, gainedRow);
//     const int most = MostMaterial(ExchangesHeld(exchange, held), exchange); // the dialog's largest count
//     ChosenMaterial(asked, most);                                        // the count that the dialog shows
//     if (MayExchange(exchange, held, count))                             // the server
//         ... take CrystalsFor(exchange, count), give count

#include "base/Numeric.h"
#include "records/money/Enums.h"

#include <algorithm>
#include <cstdint>

namespace game::backpack {

/// The tip of an item that may not be sold.
inline constexpr int CannotSellText = 3324;

/// Whether an item of that price each, in the currency whose type number its row names, may be sold: for something,
/// and in a currency that there is. A sale for nothing would take the item and give nothing back, and one below
/// nothing would take money for it.
inline bool Sellable(int price, int currency) {
    return price > 0 && IsDefined(money::MoneyEnum::TypeEnum{currency});
}

/// One exchange, as its value rows give it.
struct CrystalExchange {
    int paid = 1;   // crystals, at least 1
    int gained = 0; // pieces of material
};

/// The exchange of these rows; a row of fewer than one crystal pays one.
inline CrystalExchange ExchangeOf(int paid, int gained) {
    return {.paid = std::max(paid, 1), .gained = gained};
}

/// The whole exchanges that `held` crystals pay for, kept to an int.
inline int ExchangesHeld(const CrystalExchange& exchange, int64_t held) {
    return ClampToInt(std::max<int64_t>(held / exchange.paid, 0));
}

/// The most pieces that so many whole exchanges give, kept to an int, since the pieces of one come from the tables.
inline int MostMaterial(int exchanges, const CrystalExchange& exchange) {
    return ClampToInt(int64_t{exchanges} * exchange.gained);
}

/// The crystals that `count` pieces cost, rounded down; none while an exchange gives no piece.
inline int64_t CrystalsFor(const CrystalExchange& exchange, int count) {
    return exchange.gained == 0 ? 0 : int64_t{exchange.paid} * count / exchange.gained;
}

/// The count that the dialog shows when `now` is asked: none when the most is none, else from 1 up to the most.
inline int ChosenMaterial(int64_t now, int most) {
    return most == 0 ? 0 : now > most ? most : now < 2 ? 1 : static_cast<int>(now);
}

/// Whether `count` pieces may be had for `held` crystals: from 1 up to the most, at a price of a crystal at least,
/// since a count that costs nothing would come free.
inline bool MayExchange(const CrystalExchange& exchange, int64_t held, int count) {
    return exchange.gained >= 1 && count >= 1 && count <= MostMaterial(ExchangesHeld(exchange, held), exchange) &&
           CrystalsFor(exchange, count) >= 1;
}

} // namespace game::backpack
