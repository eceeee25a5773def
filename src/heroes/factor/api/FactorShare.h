#pragma once

// What a hero's factor board adds to the hero's attributes (the Factor source, heroes/hero/api/HeroShares.h). The
// factor logic answers it with the player's boards; a server asks the same with the boards it keeps.

#include "heroes/hero/api/IHero.h"
#include "records/factor/FactorData.h"

namespace game::factor {

/// The Factor source's share for a hero of that template: the links of the steps it has combined and the factors in
/// the slots of its current step; empty without a hero row or a board with slots.
hero::PropertySet FactorShare(int heroId, const Ref<FactorData>& board);

} // namespace game::factor
