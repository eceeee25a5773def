#pragma once

// The shop's goods rules: what one of a goods item costs and how many more may be bought, after its discount or by
// the price ladder of card-point goods, and whether a purchase may be made. Each is a function of the goods' row, its
// stored state and its ladder, so that the goods (Goods.h) give the screens their price and count, the shop's logic
// checks a purchase before it sends, and the server charges and refuses with the same numbers:
//
//     const GoodsState goods{.moneyId = ..., .price = ..., .ladder = PriceAt(steps, buyCount)};
//     const Purchase asked{.onSale = ..., .count = n, .left = PurchasesLeft(goods)};
//     if (const PurchaseRefusal refusal = RefusalOf(asked); refusal != PurchaseRefusal::None)
//         ...                                      // TipOf(refusal, limit): the client's tip, or the server's
//
// Each end says whether the goods are still on sale as it knows it (the client by the goods it was sent, the server
// by its records); what only the server can tell, whether the price can be paid, it checks beside them.

#include "base/Numeric.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

namespace game::shop {

// Currencies that the shop treats apart, besides diamonds (money::MoneyEnum::TypeEnum::SystemYB), whose spending it
// asks the player to confirm.
inline constexpr int RMBMoney = 33;        // real money, sold through the trade flow
inline constexpr int CardPointMoney = 200; // priced by the ladder of "shop_chip"

/// What the shop answers to a purchase that it refuses.
inline constexpr int BadCountTip = 1500;
inline constexpr int SoldOutTip = 2200;
inline constexpr int LimitReachedTip = 2201;
/// Goods, or a pack's rewards, that the player's bag or purse cannot take.
inline constexpr int CannotHoldTip = 2204;

/// The most that one purchase offers of goods without a limit, and of a step of a ladder.
inline constexpr int MostAtOnce = 99;

// Price ladders.

/// One step of a ladder as its table holds it: the purchases up to which its price holds (below 0 for the last), and
/// the price. A step of no price is no step.
struct LadderStep {
    int upTo = 0;
    int cost = 0;
};

/// The price at some number of purchases, and how many more may be bought at it: at most MostAtOnce, -1 at the last
/// price, which has no limit.
struct LadderPrice {
    int left = 0;
    int cost = 0;
};

/// The ladder that prices card-point goods: the one of the quality of the hero that they grant, less 2.
inline int LadderOf(int heroQuality) {
    return heroQuality - 2;
}

/// The ladder's last price, with no limit; none for a ladder without steps.
inline std::optional<LadderPrice> FinalPrice(std::span<const LadderStep> ladder) {
    if (ladder.empty())
        return std::nullopt;
    return LadderPrice{.left = -1, .cost = ladder.back().cost};
}

/// The price after `bought` purchases: that of the first step that goes beyond them; past all, the last price. None
/// for a ladder without steps.
inline std::optional<LadderPrice> PriceAt(std::span<const LadderStep> ladder, int bought) {
    for (const LadderStep& step : ladder)
        if (step.upTo > bought)
            return LadderPrice{.left = std::min(step.upTo - bought, MostAtOnce), .cost = step.cost};
    return FinalPrice(ladder);
}

// Goods.

/// A price less its discount, the percentage of it that is paid, in single precision and truncated; a discount of 0,
/// or one whose share truncates to nothing, keeps the full price; a share past an int's range costs its bound.
inline int Discounted(int price, float discount) {
    const float share = discount * static_cast<float>(price) / 100.0f;
    const int paid = SaturateToInt(share);
    return paid > 0 ? paid : price;
}

/// A goods item as the rules see it.
struct GoodsState {
    /// The row's currency and price.
    int moneyId = 0;
    int price = 0;
    /// The stored discount, purchases made and purchases left (-1 for no limit).
    float discount = 0;
    int buyCount = 0;
    int canBuyCount = 0;
    /// Card-point goods: the price of their ladder at `buyCount`, where the ladder exists.
    std::optional<LadderPrice> ladder;
};

/// Purchases left, -1 for no limit: card-point goods count them on their ladder, where it exists.
inline int PurchasesLeft(const GoodsState& g) {
    if (g.moneyId == CardPointMoney && g.ladder)
        return g.ladder->left;
    return g.canBuyCount;
}

/// The price of one, after the discount: card-point goods take it from their ladder, where it exists. Not for goods
/// sold for real money, whose price is the store's.
inline int UnitPrice(const GoodsState& g) {
    const int price = g.moneyId == CardPointMoney && g.ladder ? g.ladder->cost : g.price;
    return Discounted(price, g.discount);
}

/// The purchases that new goods of a row allow, for a limit of `limit` (0 or less for none): a row of no limit, or of
/// a limit of 1, sells one.
inline int NewGoodsPurchases(int limit) {
    return limit < 2 ? 1 : limit;
}

// Purchases.

struct Purchase {
    /// The goods are known and still on sale.
    bool onSale = false;
    /// How many are asked for, and PurchasesLeft.
    int count = 0;
    int left = 0;
};

enum class PurchaseRefusal {
    None,
    /// The goods are unknown, or no longer on sale.
    Gone,
    /// Fewer than one is asked for.
    BadCount,
    /// None is left.
    SoldOut,
    /// More are asked for than are left, or than one purchase offers of goods without a limit.
    TooMany,
};

/// Why such a purchase may not be made, in the order in which the shop asks; None when it may.
inline PurchaseRefusal RefusalOf(const Purchase& p) {
    if (!p.onSale)
        return PurchaseRefusal::Gone;
    if (p.count < 1)
        return PurchaseRefusal::BadCount;
    if (p.left == 0)
        return PurchaseRefusal::SoldOut;
    if (p.count > (p.left > 0 ? p.left : MostAtOnce))
        return PurchaseRefusal::TooMany;
    return PurchaseRefusal::None;
}

/// The tip of a refusal, for goods whose row limits purchases to `limit` (0 or less for none); 0 for none.
inline int TipOf(PurchaseRefusal refusal, int limit) {
    switch (refusal) {
    case PurchaseRefusal::None:
        return 0;
    case PurchaseRefusal::BadCount:
        return BadCountTip;
    case PurchaseRefusal::Gone:
    case PurchaseRefusal::SoldOut:
    case PurchaseRefusal::TooMany:
        break;
    }
    return limit > 0 ? LimitReachedTip : SoldOutTip;
}

} // namespace game::shop
