#pragma once

// The marks that the rows of a list of stages show, read off the four marks that such a row class has: reached and
// waiting (`hasReachObj`), claimed (`hasGetObj`), not reached yet (`notReachObj`) and past its time (`overtimeObj`).
//
//     EXPECT_THAT(RowMarks(Rows()), ElementsAre("claimed", "claimable", "pending"));

#include "base/List.h"
#include "base/Ref.h"

#include <string>
#include <utility>

namespace game {

/// For each row "claimable", "claimed", "pending" or "missed"; the marks joined by "+" where a row shows more than
/// one, and "none" where it shows none.
template <class Row>
List<std::string> RowMarks(const List<Ref<Row>>& rows) {
    List<std::string> marks;
    for (const Ref<Row>& row : rows) {
        std::string shown;
        for (const auto& [node, mark] : {std::pair(row->hasReachObj, "claimable"), std::pair(row->hasGetObj, "claimed"),
                                         std::pair(row->notReachObj, "pending"), std::pair(row->overtimeObj, "missed")})
            if (node->active())
                shown += (shown.empty() ? "" : "+") + std::string(mark);
        marks.Add(shown.empty() ? "none" : shown);
    }
    return marks;
}

} // namespace game
