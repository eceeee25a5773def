#pragma once

// The summons' request rules: what a draw of a ten-draw banner costs with what the player holds, whether a Normal
// banner may deal its positions and what opening one costs, and whether a choose-ten banner may deal a pool or give
// one. Each is a function of the state it reads and the values, so that the banner's panel asks it for the price it
// shows and what it offers, and the server with the state it keeps:
//
//     const Holdings held{.tenTickets = ..., .oneTickets = ..., .own = ...};
//     const DrawCost cost = TenDrawCost(banner.Prices(), held);        // the button's currency and amount
//
// What only the server can tell (the day's draws left, whether a price can be paid) it checks beside them.

#include "base/List.h"
#include "base/Numeric.h"
#include "records/money/Enums.h"

#include <cstdint>
#include <limits>
#include <optional>

namespace game::summon {

/// The currencies that a draw may take, by their ids: these tickets, a banner's own currency, and diamonds.
inline constexpr int OneTicketCurrency = 30;
inline constexpr int TenTicketCurrency = 31;

/// An amount scaled by a price factor, to the nearest whole number, halves to even.
inline int Scaled(float scale, double amount) {
    return static_cast<int>(RoundToEven(scale * amount));
}

/// The price factor of a ten-draw activity's round that cuts its price to `cutOff` percent; below 0 for a round
/// that cuts nothing.
inline float CostScaleOf(int cutOff) {
    return static_cast<float>(cutOff) / 100.0f;
}

// The draws of a ten-draw banner.

/// What a ten-draw banner's row asks.
struct TenPrices {
    /// The banner's own currency, below 1 for none.
    int ownCurrency = 0;
    /// Diamonds for ten draws, and for one.
    int tenDiamonds = 0;
    int oneDiamonds = 0;
    /// The factor of the next ten draw's round; below 0 for none.
    float scale = -1;
};

/// What the player holds of the currencies that a draw may take.
struct Holdings {
    int64_t tenTickets = 0;
    int64_t oneTickets = 0;
    /// Of the banner's own currency.
    int64_t own = 0;
};

/// So many of a currency.
struct DrawCost {
    int currency = 0;
    int amount = 0;
    bool operator==(const DrawCost&) const = default;
};

/// Ten draws: a ten-draw ticket while one is held; else the round's share of ten of the banner's own currency, or of
/// single tickets, when so many are held; else the round's share of the diamond price.
inline DrawCost TenDrawCost(const TenPrices& p, const Holdings& held) {
    if (held.tenTickets >= 1)
        return {TenTicketCurrency, 1};
    const float scale = p.scale < 0 ? 1.0f : p.scale;
    const int tickets = Scaled(scale, 10);
    if (p.ownCurrency >= 1 && held.own >= tickets)
        return {p.ownCurrency, tickets};
    if (held.oneTickets >= tickets)
        return {OneTicketCurrency, tickets};
    return {ToNumber(money::MoneyEnum::TypeEnum::SystemYB), Scaled(scale, p.tenDiamonds)};
}

/// One draw: one of the banner's own currency while one is held; else a single ticket while one is held; else the
/// diamond price of one.
inline DrawCost OneDrawCost(const TenPrices& p, const Holdings& held) {
    if (p.ownCurrency >= 1 && held.own >= 1)
        return {p.ownCurrency, 1};
    if (held.oneTickets < 1)
        return {ToNumber(money::MoneyEnum::TypeEnum::SystemYB), p.oneDiamonds};
    return {OneTicketCurrency, 1};
}

// The positions of a Normal banner.

/// The diamonds that opening the next position costs once `opened` are open: the row's price of that step, which the
/// panel shows and its confirmation names; none past the row's last price.
inline std::optional<int> PositionPrice(const List<int>& chipCosts, int opened) {
    if (opened < 0 || opened >= chipCosts.Count())
        return std::nullopt;
    return chipCosts[opened];
}

/// Whether a Normal banner may deal new positions: one with a price deals them for it at any time, a free one once the
/// positions that it dealt last have reset (its reset second below 1).
inline bool MayDealPositions(int moneyValue, int resetSecond) {
    return moneyValue >= 1 || resetSecond < 1;
}

// The pools of a choose-ten banner.

/// Whether another pool may be dealt, of the `maxPools` that the banner deals.
inline bool MayDeal(int dealt, int maxPools) {
    return dealt < maxPools;
}

/// The diamonds that taking a pool costs: the first is free, each further one costs the row's price.
inline int TakePrice(int taken, int moneyValue) {
    return taken >= 1 ? moneyValue : 0;
}

struct PoolTake {
    /// Pools dealt, of the `maxPools` that the banner deals.
    int dealt = 0;
    int maxPools = 0;
    /// Pools taken already, and how many may be taken beyond the first.
    int taken = 0;
    int buyNum = 0;
    /// The pool asked for, and whether it is taken already.
    int index = 0;
    bool indexTaken = false;
};

enum class TakeRefusal {
    None,
    /// Some pools are still to be dealt.
    PoolsMissing,
    /// No pool has that index.
    NoSuchPool,
    /// That pool is taken already.
    AlreadyTaken,
    /// The first pool and all that may be taken beyond it are taken.
    NoMoreTakes,
};

/// Why such a pool may not be taken, in the order in which the pool list asks; None when it may.
inline TakeRefusal RefusalOf(const PoolTake& t) {
    if (t.dealt < t.maxPools)
        return TakeRefusal::PoolsMissing;
    if (t.index < 0 || t.index >= t.dealt)
        return TakeRefusal::NoSuchPool;
    if (t.indexTaken)
        return TakeRefusal::AlreadyTaken;
    if (t.taken > t.buyNum)
        return TakeRefusal::NoMoreTakes;
    return TakeRefusal::None;
}

// The roll of a card.

/// Whether a banner's rarity weights can deal a card: none of them below 0 and some weight in all, summed in 64 bits.
/// A row of no weight would deal every card at the top rarity, and one with a negative weight bands that the rates
/// window cannot show; the server refuses a draw of such a row before it takes anything.
inline bool Dealable(int blueChance, int purpleChance, int orangeChance) {
    return blueChance >= 0 && purpleChance >= 0 && orangeChance >= 0 &&
           int64_t{blueChance} + purpleChance + orangeChance > 0;
}

/// Whether the next card of a ten-card draw is held below the top rarity: once `topDealt` cards of it have come in the
/// draw, as many as the row's `forceTenNumSSR` allows (0 or less for no cap). The server's rule, which the banner's
/// rates text states; the held card rolls as the forced top rarity held back does, as one of the rarity below.
inline bool HoldsBackTopRarity(int topDealt, int forceTenNumSSR) {
    return forceTenNumSSR >= 1 && topDealt >= forceTenNumSSR;
}

/// The pity counter after a card: back to 0 with one of the top rarity, else one more, no further than an int holds.
inline int PityAfterCard(int counter, int rarity) {
    constexpr int TopRarity = 5;
    if (rarity == TopRarity)
        return 0;
    return counter < std::numeric_limits<int>::max() ? counter + 1 : counter;
}

} // namespace game::summon
