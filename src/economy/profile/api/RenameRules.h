#pragma once

// What a player's name may be. The rename field takes no more than the longest name, and the server refuses a name
// outside the length bounds, or of no letter but digits and full stops, charging nothing and making no character. Both
// ends go by these rules, over the value table's rows of the shortest and the longest name (ValueRows.h), which count
// a wide character as two, and the name filter's check of a name's form (WordChecks.h).

#include "framework/text/StringUtil.h"
#include "shell/helpers/words/WordChecks.h"

#include <algorithm>
#include <string_view>

namespace game::profile {

/// The 16-bit units that the name field takes: as many as the longest name has letters, and one at least, since a
/// field of no limit would take any.
inline int NameFieldLimit(int longest) {
    return std::max(longest, 1);
}

/// Whether a name's width, a wide character counting two, lies within the bounds; an empty name never does.
inline bool NameLengthFits(std::string_view name, int shortest, int longest) {
    const int width = StringUtil::ComputNameCharCount(name);
    return width >= std::max(shortest, 1) && width <= longest;
}

/// Why a new name is refused by its own letters, whoever holds it.
enum class NameFault { None, Length, Format };

/// The length is asked first: it bounds whatever a caller sends, and an empty name is one of no length.
inline NameFault NameFaultOf(std::string_view name, int shortest, int longest) {
    if (!NameLengthFits(name, shortest, longest))
        return NameFault::Length;
    return NameCheckMgr::is_formatError(name) ? NameFault::Format : NameFault::None;
}

} // namespace game::profile
