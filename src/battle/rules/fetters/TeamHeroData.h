#pragma once

#include "base/List.h"
#include "base/Ref.h"

namespace game::battle {

/// A hero as the fetter rules see it.
struct TeamHeroData {
    int heroID = 0; // below 1: an empty slot
    List<int> passiveSkillIDs;
};

/// The fetter skills that one hero activates.
struct TeamSkillData : Object {
    int heroID = 0;
    List<int> skillIDs; // in the order of the candidates
};

} // namespace game::battle
