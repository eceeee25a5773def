#pragma once

// The cells that no table can ever book, as a grant meets them in a row of the reward table: each goes in a slot that
// the row leaves free, beside the row's good cells, and the grant leaves it out with one line naming the row and the
// slot.

#include "base/Format.h"

#include <map>
#include <string>

namespace game {

struct BadRewardCell {
    const char* name;
    /// The slot's type, id and count; a type or id of -1 is the row's first reward's, so that the cell is equal to
    /// that one, and merges with it where it is merged.
    int type;
    int id;
    const char* count;
    /// What the line says of it.
    const char* why;

    /// The slot's cells, r3 of a row whose first reward is (`firstType`, `firstId`).
    std::map<std::string, std::string> Cells(int firstType, int firstId) const {
        return {{"r3", std::to_string(type == -1 ? firstType : type)},
                {"r3_p1", std::to_string(id == -1 ? firstId : id)},
                {"r3_p2", count},
                {"r3_p3", "0"}};
    }
    /// The line that the grant writes for it in that row.
    std::string Line(int row) const { return Format("reward {0} r3: {1}; the reward is left out", row, why); }
};

// Of the sample: RewardEnumTranslate has no type 99, the purse keeps no currency 7, and no table has hero 9999 or item
// 999999 of kind 2.
inline const BadRewardCell BadRewardCells[] = {
    {"OfNoType", 99, 1, "5", "no reward type 99"},
    {"OfNoCurrency", 1, 7, "5", "type 1 names id 7, which the tables lack"},
    {"OfNoHero", 50, 9999, "1", "type 50 names id 9999, which the tables lack"},
    {"OfNoItem", 2, 999999, "5", "type 2 names id 999999, which the tables lack"},
    {"BelowNothing", -1, -1, "-5", "count -5 is below 0"},
    {"PastAnInt", -1, -1, "2147483648", "count 2147483648 is past an int"},
};

} // namespace game
