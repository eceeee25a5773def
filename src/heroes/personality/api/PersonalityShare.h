#pragma once

// What a hero's personalities give it (the WenZhang skill source, heroes/hero/api/HeroShares.h): the personality
// logic answers it with the player's personalities; a server asks the same with the state it keeps. Personalities give
// skills only, no attributes.

#include "heroes/hero/api/IHero.h"
#include "records/personality/PersonalityData.h"

namespace game::personality {

/// The skills of the personalities worn by the hero of that template, in the order of its slots: each unlocked
/// personality's skill at the personality's level. A slot whose personality has no row, or is not unlocked, is logged
/// and left out.
hero::SkillLevels PersonalitySkills(const GodGridPublicDatas& data, int heroId);

} // namespace game::personality
