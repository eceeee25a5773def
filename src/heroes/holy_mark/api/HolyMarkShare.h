#pragma once

// What a hero's holy marks and core add to the hero's attributes (the HolyMark source, heroes/hero/api/HeroShares.h).
// The holy-mark logic answers it with the player's records and bag; a server asks the same with the state it keeps.

#include "base/Guid.h"
#include "heroes/hero/api/IHero.h"
#include "records/holy_mark/HolyMarkData.h"

#include <functional>

namespace game::holy_mark {

/// A mark of the bag by its GUID; null when the bag has none.
using MarkOf = std::function<Ref<DBHolyMarkData>(Guid mark)>;

/// The system whose opening lets the core's resonances add to their heroes.
int HolyCoreSystemID();
/// The marks in the record's slots, and, while the core is open, the resonances that its level reaches; empty without
/// a hero row. A hero without a record wears nothing and has its core at the starting level. The source itself gives
/// nothing to a hero without a record.
hero::PropertySet HolyMarkShare(int heroId, Guid heroGuid, const Ref<HolyMarkData>& record, const MarkOf& markOf,
                                bool coreOpen);

} // namespace game::holy_mark
