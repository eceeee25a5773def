#pragma once

// A hero's attributes are the sum of what its sources give it (IHero.h). The hero object asks the sources that the
// player's features registered; the game's server asks the same rules of each feature, through that feature's api/,
// with the state it keeps. Both add the shares up here, so that a hero fights with the attributes that its windows
// show and its battle value counts:
//
//     List<SourceShare> shares;
//     shares.Add({ProFrom_Type::Card, BattleProperty::ComputeProsTemplate(card, level, quality, star)});
//     shares.Add({ProFrom_Type::Weapon, weapon::WeaponShare(weapon, runeOf)});
//     const HeroPros pros = CombineShares(shares);             // pros.final: the hero's attributes
//
// The order of the shares is the order in which the sources registered; it only decides the order of the additions.
//
// A hero's skills are gathered the same way: each skill source answers a map of skill id to level, and
// CombineSkills merges the answers of the sources asked, a later source's level of a skill replacing an earlier one.

#include "base/List.h"
#include "heroes/hero/api/IHero.h"

namespace game::hero {

/// What one source gives a hero: its contributor's answer.
struct SourceShare {
    ProFrom_Type source = ProFrom_Type::Card;
    PropertySet pros;
};

/// What one skill source gives a hero: its contributor's answer.
struct SkillShare {
    SkillFrom_Type source = SkillFrom_Type::Card;
    SkillLevels skills;
};

/// The sums of a hero's shares.
struct HeroPros {
    /// Every source with every percent applied: the hero's attributes.
    PropertySet final;
    /// The sums of the types that are their own base type, before any percent.
    PropertySet flat;
    /// The sums of every type, before any percent.
    PropertySet raw;
    /// The Card source's share; empty without one.
    PropertySet card;
    /// The card's share with only the card percents applied.
    PropertySet shownCard;
};

/// Adds the shares up in their order, each value rounded for its type: flat amounts as they are, card percents on the
/// card's own attributes, total percents on the sum after the card percents.
HeroPros CombineShares(const List<SourceShare>& shares);

/// The skills of the shares whose source shares a bit with `asked`, in their order, a later level of a skill replacing
/// an earlier one. With SkillFrom_Type::All every source counts.
SkillLevels CombineSkills(const List<SkillShare>& shares, SkillFrom_Type asked = SkillFrom_Type::All);
/// The Card skill source's share: level 1 of each skill that the template's row unlocks up to that star; empty without
/// a row.
SkillLevels CardSkills(int heroId, int starLevel);

/// The Relation source's share for a hero of that template at that relation level: its job's bonus up to the level.
PropertySet RelationShare(int heroId, int relationLevel);
/// The relation level that a relation value reaches for a template, or -1 when the template has no relation state
/// (no hero row, past the heroes' ids, or no favour row of that level).
int RelationLevel(int heroId, int relationValue);
/// The stage of the relation level that a relation value reaches for a template, or -1 as for RelationLevel.
int RelationStage(int heroId, int relationValue);
/// The Rarity source's share: the total percents of the template at that quality; empty without a rarity row.
PropertySet RarityShare(int heroId, int quality);

} // namespace game::hero
