// The kinds of condition that measure the player's heroes. All but the count by battle value are computed on the
// client; the counts are kept until the statistics drop them on a hero change.

#include "heroes/hero/api/IHeroLogic.h"
#include "records/hero/Conditions.h"
#include "social/statistics/api/ConditionKind.h"

namespace game::hero {
namespace {

using statistics::ConditionValueFuncData;
using statistics::RegisterKind;
using Type = statistics::eConditionType;

/// The number of owned heroes for which `passes` holds.
template <class Passes>
int64_t CountHeroes(const IHeroPublicLogic& heroes, Passes passes) {
    int64_t count = 0;
    // Null entries are skipped here, so the predicates below can dereference their hero without a
    // check of their own.
    for (const Ref<IHeroPublic>& hero : heroes.heros())
        if (hero && passes(*hero))
            ++count;
    return count;
}

/// Whether a hero's number passes a comparison; none without the comparison.
bool Passes(const Ref<ConditionValueFuncData>& comparison, int64_t value) {
    // A condition that carries no comparison therefore counts zero heroes, not all of them.
    return comparison && comparison->Check(value);
}

// The value of the owned hero with the condition's template, or 0 when the player does not own it.
// The record is read without a null check because the hero logic refuses to register a hero
// without one.
template <class Data>
int64_t QualityOf(const Data& condition, IHeroPublicLogic& heroes) {
    const Ref<IHeroPublic> hero = heroes.GetHeroPublic(condition.resID);
    return hero ? hero->dbHero()->dbQuality() : 0;
}

int64_t LevelOf(const HeroLevelActionData& condition, IHeroPublicLogic& heroes) {
    const Ref<IHeroPublic> hero = heroes.GetHeroPublic(condition.resID);
    return hero ? hero->dbHero()->dbLevel() : 0;
}

int64_t StarOf(const HeroStarActionData& condition, IHeroPublicLogic& heroes) {
    const Ref<IHeroPublic> hero = heroes.GetHeroPublic(condition.resID);
    return hero ? hero->dbHero()->dbStarLevel() : 0;
}

// Unlike the three readers above, this one can do real work: a hero marked stale recomputes its
// battle value when asked.
int64_t BattleValueOf(const HeroBattlePowerActionData& condition, IHeroPublicLogic& heroes) {
    const Ref<IHeroPublic> hero = heroes.GetHeroPublic(condition.resID);
    return hero ? hero->BattleValue() : 0;
}

// The condition has no parameters to read, so the number of registered heroes is the whole answer.
int64_t CountAll(const HeroNumActionData&, IHeroPublicLogic& heroes) {
    return heroes.heroCount();
}

// With heroes of quality 3, 4 and 5 and a comparison that accepts 4 and above, the count is 2.
int64_t CountByQuality(const HeroQualityNumActionData& condition, IHeroPublicLogic& heroes) {
    return CountHeroes(heroes,
                       [&](IHeroPublic& hero) { return Passes(condition.quality, hero.dbHero()->dbQuality()); });
}

int64_t CountByLevel(const HeroLevelNumActionData& condition, IHeroPublicLogic& heroes) {
    return CountHeroes(heroes, [&](IHeroPublic& hero) { return Passes(condition.level, hero.dbHero()->dbLevel()); });
}

int64_t CountByStar(const HeroStarNumActionData& condition, IHeroPublicLogic& heroes) {
    return CountHeroes(heroes,
                       [&](IHeroPublic& hero) { return Passes(condition.starLevel, hero.dbHero()->dbStarLevel()); });
}

// Relations are looked up by template, and the comparison is made with the relation level, not
// with the points behind it. A hero without relation data is left out, even if the comparison
// would accept 0.
int64_t CountByRelation(const CityWalkRelationActionData& condition, IHeroPublicLogic& heroes) {
    return CountHeroes(heroes, [&](IHeroPublic& hero) {
        const Ref<HeroRelationData> relation = heroes.GetRelationData(hero.resID());
        return relation && Passes(condition.relationValue, relation->relationLevel);
    });
}

} // namespace

// A kind about one hero names the template field as its key, while a count over heroes names its
// comparison. Only the counts that walk the heroes are marked Cached; the values of one hero are
// cheap lookups.
void RegisterHeroConditionKinds() {
    RegisterKind<HeroQualityActionData>(Type::HeroQuality)
        .Key(&HeroQualityActionData::resID, "hero")
        .Live<IHeroPublicLogic>(QualityOf<HeroQualityActionData>);
    RegisterKind<HeroLevelActionData>(Type::HeroLevel)
        .Key(&HeroLevelActionData::resID, "hero")
        .Live<IHeroPublicLogic>(LevelOf);
    RegisterKind<HeroStarActionData>(Type::HeroStar)
        .Key(&HeroStarActionData::resID, "hero")
        .Live<IHeroPublicLogic>(StarOf);
    RegisterKind<HeroBattlePowerActionData>(Type::HeroBattlePower)
        .Key(&HeroBattlePowerActionData::resID, "hero")
        .Live<IHeroPublicLogic>(BattleValueOf);
    // It needs neither key nor comparison, and no Cached, since the container already knows its
    // size.
    RegisterKind<HeroNumActionData>(Type::HeroNum).Live<IHeroPublicLogic>(CountAll);
    RegisterKind<HeroQualityNumActionData>(Type::HeroQualityNum)
        .Comparison(&HeroQualityNumActionData::quality)
        .Live<IHeroPublicLogic>(CountByQuality)
        .Cached();
    RegisterKind<HeroLevelNumActionData>(Type::HeroLevelNum)
        .Comparison(&HeroLevelNumActionData::level)
        .Live<IHeroPublicLogic>(CountByLevel)
        .Cached();
    RegisterKind<HeroStarNumActionData>(Type::HeroStarNum)
        .Comparison(&HeroStarNumActionData::starLevel)
        .Live<IHeroPublicLogic>(CountByStar)
        .Cached();
    // The server counts it.
    RegisterKind<HeroBattlePowerNumActionData>(Type::HeroBattlePowerNum)
        .Comparison(&HeroBattlePowerNumActionData::battlePower);
    // Although the field is called relationValue, CountByRelation tests it against relation
    // levels.
    RegisterKind<CityWalkRelationActionData>(Type::HeroFavorNum)
        .Comparison(&CityWalkRelationActionData::relationValue)
        .Live<IHeroPublicLogic>(CountByRelation)
        .Cached();
}

} // namespace game::hero
