#pragma once

// Reward bands by place. A band row ends at its `Mini` and starts after the previous row's; the first starts at 1.

#include "base/Format.h"
#include "base/Ref.h"
#include "framework/log/MyLog.h"

#include <map>
#include <optional>
#include <string>

namespace game {

/// The band that holds `place`: the first whose end is not below it, else the last band, since every place beyond
/// the table falls into the last one. Places of 0 and below fall into the first. None, logged, without rows.
template <class Row>
Ref<Row> FindBandByPlace(const std::map<int, Ref<Row>>& bandsByMini, int place) {
    if (auto band = bandsByMini.lower_bound(place); band != bandsByMini.end())
        return band->second;
    if (!bandsByMini.empty())
        return bandsByMini.rbegin()->second;
    MyLog::LogError("ArenarobotTable.FindArenarobotByPlace  not find place :{0}", place);
    return nullptr;
}

/// "4-10" for a band that spans places, "3" for one place; `previousMini` is the end of the band before, in file
/// order.
inline std::string BandLabel(std::optional<int> previousMini, int mini) {
    if (previousMini && *previousMini + 1 != mini)
        return Format("{0}-{1}", *previousMini + 1, mini);
    return Format("{0}", mini);
}

} // namespace game
