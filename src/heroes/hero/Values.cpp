/*
 * Builds a map from job number to the ints listed in its text.
 */
#include "heroes/hero/api/Values.h"

#include "tables/CellLists.h"

namespace game::hero {

Dict<int, List<int>> Values::ReadJobGroups() const {
    Dict<int, List<int>> groups;
    // Job 1 reads entry 1921; a job with empty text gets no key.
    for (int n = 1; n <= heroPersonJobsNum; ++n)
        if (const std::string text = String(1920 + n, ""); !text.empty())
            groups.Set(n, CommonUtils::SplitArrayInt(text));
    return groups;
}

} // namespace game::hero
