#pragma once

// The enumerations that every feature shares with the heroes.

#include "base/Enum.h"
#include "records/hero/HeroChange.h"

namespace game::hero {

namespace HeroEnum {

/// The sources of a hero's attributes, as bits. Each growth system registers one contributor under its own bit.
GAME_ENUM(ProFrom_Type, Card = 1, Factor = 2, HolyMark = 4, GodGrid = 8, Weapon = 16, Keepsake = 32, Relation = 64,
          Rarity = 128, All = 255);
/// The sources of a hero's skills. `WuQi` and `All` are both 3: the weapon's key is also the query for every skill,
/// and a query by `Card` or `WenZhang` collects the weapon's skills as well.
GAME_ENUM(SkillFrom_Type, Card = 1, WenZhang = 2, WuQi = 3, All = 3);
/// The colour class of a star.
GAME_ENUM(StarType, None = 0, Star1 = 1, Star2 = 2, Star3 = 3, Star4 = 4, Star5 = 5, Star6 = 6);
/// The tabs of the grow-up window, and the keys of their badge counters.
GAME_ENUM(HeroGrowUpMenuType, None = 0, ZongLan = 1, ShuXing = 2, TuPo = 3, JueXing = 4, YinZi = 5, ShengYin = 6,
          WuQi = 7, Max = 8);
/// The kinds of a hero's voice lines.
GAME_ENUM(HeroSoundType, Greet = 1, QualityUp = 2, PunchWin = 3, PunchLose = 4, Thank = 5, Daily = 6, Mutually = 7,
          Story = 8);

} // namespace HeroEnum

using HeroEnum::HeroGrowUpMenuType;
using HeroEnum::HeroSoundType;
using HeroEnum::ProFrom_Type;
using HeroEnum::SkillFrom_Type;
using HeroEnum::StarType;

constexpr bool HasAny(eHeroChangeType set, eHeroChangeType flags) {
    return (static_cast<int>(set) & static_cast<int>(flags)) != 0;
}

constexpr bool SharesBits(ProFrom_Type a, ProFrom_Type b) {
    return (static_cast<int>(a) & static_cast<int>(b)) != 0;
}

constexpr bool SharesBits(SkillFrom_Type a, SkillFrom_Type b) {
    return (static_cast<int>(a) & static_cast<int>(b)) != 0;
}

/// The kind of a skill, as the skill widgets name it.
GAME_ENUM(SkillType, SpSkill = 0, SpeSkill = 1, ComboSkill = 2, ASkill = 3, DSkill = 4);

/// Whether an attribute pop-up shows the new values or the differences.
GAME_ENUM(AttributeUpShowType, ShowFinalValue = 1, ShowChangeValue = 2);
/// Whether the title of an attribute pop-up is an effect or a picture.
GAME_ENUM(AttributeUpShowTitleType, ShowEffectTitle = 1, ShowImageTitle = 2);

} // namespace game::hero
