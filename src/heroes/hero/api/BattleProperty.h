#pragma once

// The attribute rules that client and server share. All maps are ProType to double; a value is rounded for its type
// (PlaceFightEnum::GetRealProValue) whenever it enters a sum. A percent type names a linked base type
// (PlaceFightEnum::GetConnectKey): card percents take their amount from the card's own attributes, total percents from
// the sum after the card percents.

#include "heroes/hero/api/IHero.h"

namespace game::hero {

struct BattleProperty {
    /// The card's own base attributes at that level and star. The quality does not enter: the star row is chosen with
    /// the template's starting rarity, and quality reaches the hero through the Rarity source. Unrounded; empty for an
    /// unknown template or a template without a star row.
    static PropertySet ComputeProsTemplate(int heroId, int level, int quality, int star);
    /// At the template's starting rarity and star; empty, after an error line, for an unknown template.
    static PropertySet ComputeBaseHeroPros(int heroId, int level = 1);
    /// The hero's card base attributes; empty, after an error line, without a record.
    static PropertySet ComputeHeroCardGrowPros(const IHeroPublic& hero);

    /// Adds `v` rounded for `type` to its entry.
    static PropertySet& ComputeTypePros(ProType type, double v, PropertySet& map);
    /// A base type adds to itself; a percent adds its amount on its base type, taken from `all` for a total percent and
    /// from `card` otherwise, and nothing when that map lacks the base type.
    static PropertySet& ComputeConnectTypePros(ProType type, double v, const PropertySet& card, const PropertySet& all,
                                               PropertySet& map);
    /// Every entry of `all`, in its order: base types only.
    static PropertySet ComputeConnectPros(const PropertySet& card, const PropertySet& all);
    /// The whole combination, applied to one map of sums per type: card percents first, total percents on the result.
    static PropertySet ComputePros(const PropertySet& card, const PropertySet& all);
};

struct BattlePower {
    /// `base` rounded per type, with `change` added, or subtracted when not `isAdd`.
    static PropertySet ComputeTypePros(const PropertySet& base, const PropertySet& change, bool isAdd);
    /// How much the skill-weighted combat power moves when `change` is added to, or taken from, the sums. 0 for an
    /// empty change.
    static int CalculateBattlePowerByChangeProperty(const PropertySet& sums, const PropertySet& change,
                                                    const SkillLevels& skills, const PropertySet& card, bool isAdd);
    /// The skill-weighted combat power of sums, whose differences the above gives; for reckoning many changes
    /// against the same sums.
    static int SkillWeightedPower(const PropertySet& sums, const SkillLevels& skills, const PropertySet& card);
    /// SkillWeightedPower of ComputeTypePros(sums, change, isAdd), without a map of its own.
    static int PowerWithChange(const PropertySet& sums, const PropertySet& change, bool isAdd,
                               const SkillLevels& skills, const PropertySet& card);
    /// The battle value of final attributes with those skills, truncated.
    static int64_t HeroBattleValue(const PropertySet& pros, const SkillLevels& skills);
};

struct HeroBasePublic {
    /// The flat amount that a percent gives the hero, against its card attributes (total percents too); 0 when the card
    /// lacks the base type. A base type comes back as it is, and null as null.
    static Ref<ProTypeItem> GetCardProValueByType(IHeroPublic& hero, const Ref<ProTypeItem>& item);
};

} // namespace game::hero
