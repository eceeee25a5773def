#pragma once

// The board's request rules: whether a chapter is open to a run, where the avatar may walk, whether a merchant offers
// a trade and at what price, whether a diviner divines, what the run's money buys and which star rewards may be
// fetched. Each is a function of the state it reads and the values, so that the board's windows ask it to offer or
// hide, and the server with the state it keeps to refuse:
//
//     if (!ChapterOpen(superPlayer, row->unlock_id, row->openStarCount, starsOfTheChapterBefore))
//         ...                                      // the chapter is drawn faint, or the server answers Error
//
// What only the server can tell (the run it keeps, the money in the purse) it checks beside them.

#include "base/Dict.h"
#include "base/List.h"
#include "records/oracle/GridData.h"

#include <cstdint>
#include <optional>

namespace game::oracle {

/// Whether a chapter is open to a run: every chapter to a super player; else one without a chapter before it
/// (`unlockId` -1), or one whose chapter before has at least `openStarCount` stars. `starsBefore` is none while the
/// chapter before was never passed.
inline bool ChapterOpen(bool superPlayer, int unlockId, int openStarCount, std::optional<int> starsBefore) {
    if (superPlayer || unlockId == -1)
        return true;
    return starsBefore && *starsBefore >= openStarCount;
}

/// The tiles that share an edge with a tile of the 3x3 board, numbered row by row from 1, rising; empty outside 1 to
/// 9. A route tries them in this order.
inline const List<int>& Neighbours(int pos) {
    static const List<int> near[] = {{},           {2, 4},    {1, 3, 5}, {2, 6},    {1, 5, 7},
                                     {2, 4, 6, 8}, {3, 5, 9}, {4, 8},    {5, 7, 9}, {6, 8}};
    return pos >= 1 && pos <= 9 ? near[pos] : near[0];
}

/// Whether the avatar may step onto a tile on its way: resolved ground, or a revealed empty tile; at the route's end
/// also any revealed tile, whose challenge it goes to.
inline bool MayStepOn(OracleEnum::eOracleGridState state, OracleEnum::eOracleGridType type, bool routeEnd) {
    using OracleEnum::eOracleGridState;
    if (state == eOracleGridState::Pass)
        return true;
    if (type == OracleEnum::eOracleGridType::None && state != eOracleGridState::Hidden)
        return true;
    return routeEnd && state == eOracleGridState::Opened;
}

/// Whether a route leads over the layer's tiles from the avatar's tile to another, each step onto a tile that
/// MayStepOn; the avatar's own tile is not asked.
inline bool Reaches(const Dict<int, Ref<OracleMapGrid>>& tiles, int from, int to) {
    if (!tiles.ContainsKey(from) || !tiles.ContainsKey(to))
        return false;
    List<int> reached{from};
    for (int i = 0; i < reached.Count(); ++i) {
        if (reached[i] == to)
            return true;
        for (int next : Neighbours(reached[i])) {
            const Ref<OracleMapGrid> grid = tiles.Get(next);
            if (grid && !reached.Contains(next) && MayStepOn(grid->state, grid->type, next == to))
                reached.Add(next);
        }
    }
    return false;
}

/// Whether a merchant who has traded so many times offers another trade, of the `buyLimitCount` that one offers.
inline bool TradeOffered(int trades, int buyLimitCount) {
    return trades < buyLimitCount;
}

/// The price of a merchant's next trade after so many: the first trade's price, times the factor once for each.
inline int64_t TradePrice(int trades, int initMoney, int upRate) {
    int64_t price = initMoney;
    for (int i = 0; i < trades; ++i)
        price *= upRate;
    return price;
}

/// Whether a diviner with so many divinations left offers one on a layer of those tiles: while one of them is still
/// empty ground (IsEmptyGrid).
inline bool DivinationOffered(const Dict<int, Ref<OracleMapGrid>>& tiles, int divCount) {
    if (divCount <= 0)
        return false;
    for (const auto& [pos, grid] : tiles)
        if (grid && grid->IsEmptyGrid())
            return true;
    return false;
}

/// Whether so much of the run's money held pays that price: of an item of a shop, or of a weapon of the goddess.
inline bool Affords(int money, int price) {
    return money >= price;
}

enum class WeaponRefusal {
    None,
    /// The run's money does not pay its price.
    TooDear,
    /// The run bought it already.
    Bought,
    /// The goddess does not offer it.
    NotOffered,
};

/// Why a weapon of the goddess's paid offer may not be bought, in the order in which the run asks; None when it may.
inline WeaponRefusal WeaponRefusalOf(int money, int price, bool bought, bool offered) {
    if (!Affords(money, price))
        return WeaponRefusal::TooDear;
    if (bought)
        return WeaponRefusal::Bought;
    if (!offered)
        return WeaponRefusal::NotOffered;
    return WeaponRefusal::None;
}

/// Whether a chapter's star reward may be fetched: not fetched yet, and the chapter's stars at least the reward's.
inline bool StarRewardFetchable(int stars, int starCount, bool fetched) {
    return !fetched && stars >= starCount;
}

} // namespace game::oracle
