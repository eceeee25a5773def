#pragma once

// What a divine draw of a hero gives: one of the three brackets of the hero's fragment row, and a count of fragments
// within its bounds. The server draws it by this rule from BaseRandom, inside a seeded scope so that a draw can be
// repeated:
//
//     const BaseRandom::Seeded seeded(seed);
//     const DivineDraw draw = DrawPieces(row->RewardDatas, drawn + 1, every);
//
// The draws for the second and the third reward (value rows 1715 and 1716) are a guarantee: every so many draws of a
// hero, counted over all its draws, take at least that bracket, the third's before the second's where both fall. It
// is a floor: every draw takes a bracket by the brackets' weights, and a guaranteed draw that rolls below its bracket
// takes the bracket. The window shows the bracket that the count falls in.

#include "base/List.h"
#include "framework/BaseRandom.h"
#include "heroes/hero/api/ItemTables.h"

#include <algorithm>
#include <cstdint>

namespace game::divination {

/// Every so many draws of a hero take the second, or the third, bracket; 0 or less never.
struct GuaranteedBrackets {
    int second = 0;
    int third = 0;
};

struct DivineDraw {
    /// Of the row's brackets, from 0.
    int bracket = 0;
    int count = 0;
};

/// The bracket that the weights give, a weight below 0 counting as none; when none weighs, the first.
inline int WeighedBracket(const List<hero::PieceRewardData>& brackets) {
    int64_t total = 0;
    for (const hero::PieceRewardData& b : brackets)
        total += std::max(b.weight, 0);
    if (total <= 0)
        return 0;
    // A sum of weights past an int draws over an int's range.
    int64_t roll = BaseRandom::Next(static_cast<int>(std::min<int64_t>(total, INT32_MAX)));
    for (int i = 0; i < brackets.Count(); ++i) {
        roll -= std::max(brackets[i].weight, 0);
        if (roll < 0)
            return i;
    }
    return brackets.Count() - 1;
}

/// The lowest bracket that the hero's draw of that number (1 for its first) may take: the highest guaranteed one that
/// falls on it and that the row has, else the first.
inline int GuaranteedBracket(int brackets, int number, GuaranteedBrackets every) {
    for (const auto [bracket, each] : {std::pair{2, every.third}, std::pair{1, every.second}})
        if (each > 0 && number > 0 && number % each == 0 && bracket < brackets)
            return bracket;
    return 0;
}

/// The bracket of the hero's draw of that number: the one by the weights, raised to a guaranteed one.
inline int DrawBracket(const List<hero::PieceRewardData>& brackets, int number, GuaranteedBrackets every) {
    return std::max(WeighedBracket(brackets), GuaranteedBracket(brackets.Count(), number, every));
}

/// A count within the bracket's bounds, both included, the lower first whichever column holds it; never below 0.
inline int DrawCount(const hero::PieceRewardData& bracket) {
    const int low = std::max(std::min(bracket.count_lower, bracket.count_upper), 0);
    const int high = std::max(std::max(bracket.count_lower, bracket.count_upper), 0);
    return high == INT32_MAX ? BaseRandom::Next(low, high) : BaseRandom::Next(low, high + 1);
}

/// The draw of that number; a row without brackets gives nothing.
inline DivineDraw DrawPieces(const List<hero::PieceRewardData>& brackets, int number, GuaranteedBrackets every) {
    if (brackets.IsEmpty())
        return {};
    const int bracket = DrawBracket(brackets, number, every);
    return {.bracket = bracket, .count = DrawCount(brackets[bracket])};
}

} // namespace game::divination
