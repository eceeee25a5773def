/*
 * Builds a hero's properties from template, level and star, resolves percentage properties into
 * amounts, and reduces the outcome to a battle power. A property whose connect key is itself is a
 * plain amount; another type is a share of the property its key names, taken from the card's own
 * value or from the total. Scoring a change goes from SumInto to ProsInto and then to the power
 * formula. These steps work in maps kept per thread, so a set passed in must not be one that the
 * step clears.
 */
#include "heroes/hero/api/BattleProperty.h"

#include "base/Numeric.h"
#include "framework/log/MyLog.h"
#include "heroes/hero/api/HeroTables.h"
#include "tables/rows/heroes/HeroTable.h"

namespace game::hero {
namespace {

using battle::PlaceFightEnum::GetCombatPower;
using battle::PlaceFightEnum::GetConnectKey;
using battle::PlaceFightEnum::GetRealProValue;
using battle::PlaceFightEnum::IsAllProType;

/// One growth term, in single precision as the tables have it.
double Growth(float rate, float levels, float perLevel) {
    // The product is formed in single precision and widened afterwards; widening a factor first
    // would alter the low digits.
    return double{(rate * levels) * perLevel};
}

/// The maps that reckoning a power fills on its way. Each thread keeps its own between calls, so that scoring many
/// changes against a hero takes no memory once they have room; what fills them calls nothing outside this file.
struct KeptMaps {
    PropertySet totals, rest, cardPart, summed, changed, pros;
};

// The next reckoning on the same thread overwrites these maps, so a result has to be reduced to a
// number before another one starts.
KeptMaps& Kept() {
    thread_local KeptMaps maps;
    return maps;
}

// `result` is cleared first and then filled while `card` and `all` are being read, so it must be
// neither of them.
void ConnectInto(const PropertySet& card, const PropertySet& all, PropertySet& result) {
    result.Clear();
    for (const auto& [type, value] : all)
        BattleProperty::ComputeConnectTypePros(type, value, card, all, result);
}

// A type found in the change alone still gets an entry, which is negative when the change is
// subtracted. `result` must be neither input, since it is cleared before they are read.
void SumInto(const PropertySet& base, const PropertySet& change, bool isAdd, PropertySet& result) {
    result.Clear();
    for (const auto& [type, value] : base)
        BattleProperty::ComputeTypePros(type, value, result);
    for (const auto& [type, value] : change)
        BattleProperty::ComputeTypePros(type, isAdd ? value : -value, result);
}

/// ComputePros into `result`, which may be the kept `pros` but none of the other kept maps.
void ProsInto(const PropertySet& card, const PropertySet& all, PropertySet& result) {
    KeptMaps& kept = Kept();
    kept.totals.Clear();
    kept.rest.Clear();
    // Shares of the total are set aside, because their base is not known until the amounts and the
    // shares of the card have been summed.
    for (const auto& [type, value] : all)
        (GetConnectKey(type) != type && IsAllProType(type) ? kept.totals : kept.rest).Set(type, value);
    // Rounding aside, take Attack 100 on the card and 150 in `all`, a card share of 0.1 and a
    // total share of 0.2. The card part is 150 + 0.1 * 100 = 160, and the last step gives 160 +
    // 0.2 * 160 = 192. A single pass would apply the total share to 150 and end at 190.
    ConnectInto(card, kept.rest, kept.cardPart);
    SumInto(kept.cardPart, kept.totals, true, kept.summed);
    ConnectInto(card, kept.summed, result);
}

/// SkillWeightedPower of sums that are not the kept `pros`.
int PowerOf(const PropertySet& sums, const SkillLevels& skills, const PropertySet& card) {
    PropertySet& pros = Kept().pros;
    ProsInto(card, sums, pros);
    return ToInt(battle::PlaceFightEnum::CalculatePowerBySkills(GetCombatPower(pros), skills));
}

} // namespace

// Growth counts the levels above the first, so level 1 yields the bare template values. With hp
// 100, hp_rate 2 and a growth of 1.5, level 11 gives 100 + 2 * 10 * 1.5 = 130. The star lookup
// clamps `star` to the hero's own range. An unknown hero or a missing growth row yields an empty
// set, so callers must cope with absent types.
PropertySet BattleProperty::ComputeProsTemplate(int heroId, int level, int quality, int star) {
    PropertySet pros;
    const Ref<hero_ITEM> row = HeroTable::Find(heroId);
    if (!row)
        return pros;
    const Ref<star_a_Table> stars = star_a_Table::singleton();
    const Ref<star_a_ITEM> growth = stars ? stars->GetItemByStar(star, row->rarity, heroId) : nullptr;
    if (!growth) {
        MyLog::LogError("ComputeProsTemplate- star_a_ITEM is null:id:{0},starLevel:{1}", heroId, star);
        return pros;
    }
    const float x = static_cast<float>(level - 1);
    pros.Set(ProType::HP_Max, row->hp + Growth(row->hp_rate, x, growth->hp));
    pros.Set(ProType::MP_Max, row->sp);
    pros.Set(ProType::Attack, row->ap + Growth(row->ap_rate, x, growth->ap));
    pros.Set(ProType::Physics_Defense, row->def_p);
    pros.Set(ProType::Magic_Defense, row->def_m);
    pros.Set(ProType::HP_Assist, row->hp_a + Growth(row->hp_a_rate, x, growth->hp_a));
    pros.Set(ProType::Attack_Assist, row->ap_a + Growth(row->ap_a_rate, x, growth->ap_a));
    pros.Set(ProType::Crit, row->critical);
    pros.Set(ProType::Dodge, row->dodge);
    pros.Set(ProType::Fire_D, row->res_fire);
    pros.Set(ProType::Ice_D, row->res_ice);
    pros.Set(ProType::Thunder_D, row->res_thunder);
    pros.Set(ProType::Soil_D, row->res_erath);
    pros.Set(ProType::Water_D, row->res_water);
    pros.Set(ProType::Wind_D, row->res_wind);
    pros.Set(ProType::Dark_D, row->res_dark);
    return pros;
}

PropertySet BattleProperty::ComputeBaseHeroPros(int heroId, int level) {
    const Ref<hero_ITEM> row = HeroTable::Find(heroId);
    if (!row) {
        MyLog::LogError("ComputeBaseHeroPros() : heroItem is null.heroID:{0}", heroId);
        return {};
    }
    return ComputeProsTemplate(heroId, level, row->rarity, row->star);
}

// Takes level and star from the hero's record, whereas ComputeBaseHeroPros takes the star that the
// template starts with.
PropertySet BattleProperty::ComputeHeroCardGrowPros(const IHeroPublic& hero) {
    const Ref<DBHero> record = hero.dbHero();
    if (!record) {
        MyLog::LogError("ComputeBasePros dbhero is null");
        return {};
    }
    return ComputeProsTemplate(record->cardId, record->dbLevel(), record->dbQuality(), record->dbStarLevel());
}

// Rounds each contribution before adding it, so the sum depends on how a value was split up.
// Returns the map it was given.
PropertySet& BattleProperty::ComputeTypePros(ProType type, double v, PropertySet& map) {
    map.GetOrAdd(type) += GetRealProValue(type, v);
    return map;
}

// Whatever the type, the amount lands under its connect key, so shares are turned into amounts and
// do not reappear in `map`. `map` must not be the set that serves as the source, or earlier
// additions would feed later shares.
PropertySet& BattleProperty::ComputeConnectTypePros(ProType type, double v, const PropertySet& card,
                                                    const PropertySet& all, PropertySet& map) {
    const double rounded = GetRealProValue(type, v);
    const ProType base = GetConnectKey(type);
    if (base == type) {
        map.GetOrAdd(base) += rounded;
        return map;
    }
    const PropertySet& source = IsAllProType(type) ? all : card;
    // A share whose base is absent adds nothing and leaves no entry behind.
    if (const double* amount = source.Find(base))
        map.GetOrAdd(base) += GetRealProValue(base, rounded * *amount);
    return map;
}

PropertySet BattleProperty::ComputeConnectPros(const PropertySet& card, const PropertySet& all) {
    PropertySet result;
    ConnectInto(card, all, result);
    return result;
}

PropertySet BattleProperty::ComputePros(const PropertySet& card, const PropertySet& all) {
    PropertySet result;
    ProsInto(card, all, result);
    return result;
}

PropertySet BattlePower::ComputeTypePros(const PropertySet& base, const PropertySet& change, bool isAdd) {
    PropertySet result;
    SumInto(base, change, isAdd, result);
    return result;
}

int BattlePower::CalculateBattlePowerByChangeProperty(const PropertySet& sums, const PropertySet& change,
                                                      const SkillLevels& skills, const PropertySet& card, bool isAdd) {
    if (change.Count() == 0)
        return 0;
    // Both calls use the same kept maps, but each has returned a plain number before the other
    // begins, so either order works. The result is negative when the change lowers the power.
    return PowerWithChange(sums, change, isAdd, skills, card) - SkillWeightedPower(sums, skills, card);
}

int BattlePower::SkillWeightedPower(const PropertySet& sums, const SkillLevels& skills, const PropertySet& card) {
    return PowerOf(sums, skills, card);
}

// `sums` must not be the kept `changed`, which is cleared before `sums` is read.
int BattlePower::PowerWithChange(const PropertySet& sums, const PropertySet& change, bool isAdd,
                                 const SkillLevels& skills, const PropertySet& card) {
    PropertySet& changed = Kept().changed;
    SumInto(sums, change, isAdd, changed);
    return PowerOf(changed, skills, card);
}

// Expects properties whose shares are already resolved: unlike SkillWeightedPower, it hands them
// straight to the formula.
int64_t BattlePower::HeroBattleValue(const PropertySet& pros, const SkillLevels& skills) {
    return SaturateToLong(battle::PlaceFightEnum::CalculatePowerBySkills(GetCombatPower(pros, 1), skills));
}

// A plain amount comes back as the same object, not a copy. A share becomes a new item under its
// base type, measured against the card even for shares of the total: 0.15 of a card Attack of 200
// gives 30, and a base the card lacks gives 0.
Ref<ProTypeItem> HeroBasePublic::GetCardProValueByType(IHeroPublic& hero, const Ref<ProTypeItem>& item) {
    if (!item)
        return nullptr;
    const ProType base = GetConnectKey(item->type);
    if (base == item->type)
        return item;
    const PropertySet card = hero.GetCardPro();
    const double* amount = card.Find(base);
    return New<ProTypeItem>(base, amount ? GetRealProValue(base, *amount * item->value) : 0.0);
}

} // namespace game::hero
