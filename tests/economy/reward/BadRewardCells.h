#pragma once

// The cells that no table can ever book, as a grant meets them in a row of the reward table: each goes in a slot that
// the row leaves free, beside the row's good cells, and the grant leaves it out with one line naming the row and the
// slot.

#include "base/Format.h"
#include "base/Text.h"
#include "standin/reward/RewardAnswers.h"
#include "standin/server/GameServer.h"
#include "tests/shell/support/Ledger.h"
#include "tests/shell/support/SampleTables.h"

#include <map>
#include <string>
#include <vector>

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
    /// Whether a road that is paid pays the rest of the row beside it, the cell giving nothing: a count of none that
    /// names what the tables hold. Every other cell refuses the row whole there.
    bool restPaid = false;

    /// The slot's cells, r3 (or another free slot) of a row whose first reward is (`firstType`, `firstId`).
    std::map<std::string, std::string> Cells(int firstType, int firstId, int slot = 3) const {
        const auto column = [slot](const char* part) { return Format("r{0}{1}", slot, part); };
        return {{column(""), std::to_string(type == -1 ? firstType : type)},
                {column("_p1"), std::to_string(id == -1 ? firstId : id)},
                {column("_p2"), count},
                {column("_p3"), "0"}};
    }
    /// The line that the grant writes for it in that row.
    std::string Line(int row, int slot = 3) const {
        return Format("reward {0} r{1}: {2}; the reward is left out", row, slot, why);
    }
};

// Of the sample: RewardEnumTranslate has no type 99, the purse keeps no currency 7, and no table has hero 9999, item
// 999999 of kind 2, privilege 99 or board item 99999; Wren (1003) and privilege 1 are of the tables; no feature keeps
// books of type 53.
inline const BadRewardCell BadRewardCells[] = {
    {"OfNoType", 99, 1, "5", "no reward type 99"},
    {"OfNoCurrency", 1, 7, "5", "type 1 names id 7, which the tables lack"},
    {"OfNoHero", 50, 9999, "1", "type 50 names id 9999, which the tables lack"},
    {"OfNoItem", 2, 999999, "5", "type 2 names id 999999, which the tables lack"},
    {"BelowNothing", -1, -1, "-5", "count -5 is below 0"},
    {"PastAnInt", -1, -1, "2147483648", "count 2147483648 is past an int"},
    {"OfACountOfNoNumber", -1, -1, "1#", "count 1# is no number"},
    // A count of none names nothing, whatever it is of: a hero of the tables is not given, nor a privilege's days.
    {"OfAHeroOfNone", 50, 1003, "0", "count 0 names nothing", true},
    {"OfAHeroOfABlankCount", 50, 1003, "", "a blank count names nothing", true},
    {"OfAPrivilegeOfNone", 52, 1, "0", "count 0 names nothing", true},
    {"OfNoHeroOfNone", 50, 9999, "0", "type 50 names id 9999, which the tables lack"},
    {"OfNoPrivilege", 52, 99, "1", "type 52 names id 99, which the tables lack"},
    {"OfNoBoardItem", 55, 99999, "1", "type 55 names id 99999, which the tables lack"},
    {"OfATypeThatNoBookKeeps", 53, 3, "12", "no book keeps type 53"},
};

/// Cells of none that name a currency and an item that the tables lack: a grant leaves each out, and a road that is
/// paid refuses its row whole, as it does such a cell of more.
inline const BadRewardCell NoneOfWhatTheTablesLack[] = {
    {"OfNoCurrencyOfNone", 1, 7, "0", "type 1 names id 7, which the tables lack"},
    {"OfNoItemOfNone", 2, 999999, "0", "type 2 names id 999999, which the tables lack"},
};

/// Every one of both, for the roads of the reward table's own tests.
inline std::vector<const BadRewardCell*> EveryBadRewardCell() {
    std::vector<const BadRewardCell*> cells;
    for (const BadRewardCell& cell : BadRewardCells)
        cells.push_back(&cell);
    for (const BadRewardCell& cell : NoneOfWhatTheTablesLack)
        cells.push_back(&cell);
    return cells;
}

/// A couple of them, for a road that reads its row as the others do: one that names what the tables lack, and one
/// below 0 beside the equal cell that it would cut.
inline const BadRewardCell* const ClaimBadCells[] = {&BadRewardCells[1], &BadRewardCells[4]};

/// Gives the stand-in's reward row that cell in a free slot, the client's tables staying as they are, so that only the
/// server reads it; gives what the row's other cells pay.
inline Ledger::Changes BreakServerRow(standin::GameServer& server, int row, const BadRewardCell& cell, int slot = 3) {
    const standin::SampleTable& rows = server.Table("reward");
    Ledger::Changes good;
    for (const Reward& reward : server.Get<standin::RewardAnswers>()->RewardsOf(row))
        good = good + Ledger::Of(reward);
    const std::string text = Replace(
        SampleWith("reward", {{row, cell.Cells(rows.Int(row, "r1"), rows.Int(row, "r1_p1"), slot)}}), "|", "\t");
    server.SetTable("reward", SplitLines(text).First() + "\n" + text);
    return good;
}

} // namespace game
