#pragma once

// What the collected keepsakes add to every hero's attributes (the Keepsake source, heroes/hero/api/HeroShares.h).
// The keepsake logic answers it with the collection that the server pushed; a server asks the same with its own.

#include "heroes/hero/api/IHero.h"
#include "records/keepsake/KeepsakeData.h"

namespace game::keepsake {

/// The Keepsake source's share, the same for every hero: each collected part's value under its keepsake's type, or
/// under every relation type for a keepsake of type 0; empty while the keepsake table is not loaded.
hero::PropertySet KeepsakeShare(const Dict<int, Ref<KeepsakeData>>& collected);

} // namespace game::keepsake
