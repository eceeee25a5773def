/*
 * Moves heroes between the free list allHeros and the busy list useHeros, and filters or checks
 * heroes against a mission's request row. Guids are resolved through the hero logic, and one that
 * yields no hero is skipped before anything is moved or counted. A request row takes one of two
 * paths: with hero_id -1 the hero's traits decide, otherwise the card id does. The sorted filters
 * work on the list the caller passes in, while GetSpeciaHeros starts from all owned heroes.
 */
#include "heroes/hero/api/IHeroLogic.h"
#include "social/dispatch/AppointMissionLogic.h"
#include "social/dispatch/CommonUtil.h"
#include "social/dispatch/Tables.h"

#include <algorithm>

namespace game::dispatch {
namespace {

constexpr int StrongestCounted = 9;

} // namespace

// Null when the hero logic is gone, so callers test the result before using it.
Ref<hero::IHero> AppointMissionLogic::OwnedHero(Guid id) const {
    const Ref<hero::IHeroLogic> heroes = heroLogic.Lock();
    return heroes ? heroes->GetHero(id) : nullptr;
}

HeroList AppointMissionLogic::OwnedHeroes() const {
    const Ref<hero::IHeroLogic> heroes = heroLogic.Lock();
    return heroes ? heroes->GetMyHeros() : HeroList{};
}

void AppointMissionLogic::OnHeroAdded(const Ref<hero::IHero>& hero) {
    if (hero && !allHeros.Contains(hero))
        allHeros.Add(hero);
}

// Each hero leaves the free list as it enters the busy one, which keeps it out of both at once. A
// guid listed twice still leaves a single busy entry.
void AppointMissionLogic::RemoveFromHeroList(const List<Guid>& heroGuiIdLst) {
    for (const Guid id : heroGuiIdLst) {
        const Ref<hero::IHero> hero = OwnedHero(id);
        if (!hero)
            continue;
        allHeros.Remove(hero);
        if (!useHeros.Contains(hero))
            useHeros.Add(hero);
    }
}

void AppointMissionLogic::AddHeroList(const List<Guid>& heroGuiIdLst) {
    for (const Guid id : heroGuiIdLst) {
        const Ref<hero::IHero> hero = OwnedHero(id);
        if (!hero)
            continue;
        if (!allHeros.Contains(hero))
            allHeros.Add(hero);
        // Runs even if the hero was already free, so a hero found in both lists ends up free only.
        useHeros.Remove(hero);
    }
}

void AppointMissionLogic::SortStrongestFirst(HeroList& heroes) {
    // CompareBattle gives -1 when its first hero is stronger: 500 against 300 yields -1, so the
    // 500 goes first. Equal values yield 0 both ways, which keeps this a valid strict ordering.
    heroes.Sort(
        [](const Ref<hero::IHero>& a, const Ref<hero::IHero>& b) { return CommonUtil::CompareBattle(*a, *b) < 0; });
}

// Reads the owned heroes and not the free list, so heroes away on a mission are included. The
// result is not sorted by battle value.
HeroList AppointMissionLogic::GetSpeciaHeros(int request_id) const {
    const Ref<request_ITEM> row = RequestTable::Find(request_id);
    if (!row)
        return {};
    HeroList fitting;
    for (const Ref<hero::IHero>& hero : OwnedHeroes()) {
        if (FitsRequest(CommonUtil::RequestOf(*row), CommonUtil::TraitsOf(*hero)))
            fitting.Add(hero);
    }
    return fitting;
}

HeroList AppointMissionLogic::GetAllSortedHeroList(const HeroList& heroes, int request_id) const {
    const Ref<request_ITEM> row = RequestTable::Find(request_id);
    if (!row)
        return {};
    // A row with hero_id -1 is matched by traits, and one with hero_id 1005 accepts just the
    // heroes whose resID is 1005.
    return row->hero_id == -1 ? GetSpecialHeroLst(heroes, *row) : GetHeroGuidLstByCardId(heroes, row->hero_id);
}

HeroList AppointMissionLogic::GetSpecialHeroLst(const HeroList& heroes, const request_ITEM& rqITEM) const {
    HeroList fitting;
    for (const Ref<hero::IHero>& hero : heroes)
        if (hero && CommonUtil::CheckSpecialHeroPropertys(rqITEM, *hero))
            fitting.Add(hero);
    SortStrongestFirst(fitting);
    return fitting;
}

HeroList AppointMissionLogic::GetHeroGuidLstByCardId(const HeroList& heroes, int heroCardId) const {
    HeroList fitting;
    for (const Ref<hero::IHero>& hero : heroes)
        if (hero && hero->resID() == heroCardId)
            fitting.Add(hero);
    SortStrongestFirst(fitting);
    return fitting;
}

// Also false for a mission without a request, so false alone does not tell a failed request from
// an absent one.
bool AppointMissionLogic::CheckSpecial(const List<Guid>& heroGuiIdLst, const Ref<quest_ITEM>& qITEM) const {
    if (!qITEM || qITEM->request == -1)
        return false;
    const Ref<request_ITEM> row = RequestTable::Find(qITEM->request);
    if (!row)
        return false;
    return row->hero_id == -1 ? CheckSpecialHero(heroGuiIdLst, *row)
                              : CheckHeroCardId(heroGuiIdLst, row->hero_id, row->players);
}

List<HeroTraits> AppointMissionLogic::OwnedTraits(const List<Guid>& heroGuiIdLst) const {
    List<HeroTraits> owned;
    for (const Guid id : heroGuiIdLst)
        if (const Ref<hero::IHero> hero = OwnedHero(id))
            owned.Add(CommonUtil::TraitsOf(*hero));
    return owned;
}

bool AppointMissionLogic::CheckHeroCardId(const List<Guid>& heroGuiIdLst, int heroCardId, int num) const {
    // One match is needed even when the row asks for none.
    return RequestMet({.players = num, .heroId = heroCardId}, OwnedTraits(heroGuiIdLst));
}

bool AppointMissionLogic::CheckSpecialHero(const List<Guid>& heroGuiIdLst, const request_ITEM& rqITEM) const {
    SpecialRequest request = CommonUtil::RequestOf(rqITEM);
    request.heroId = -1; // by the traits alone
    return RequestMet(request, OwnedTraits(heroGuiIdLst));
}

int64_t AppointMissionLogic::GetSumHeroBattle() const {
    if (!heroLogic)
        return 0;
    List<int64_t> values;
    for (const Ref<hero::IHero>& hero : OwnedHeroes())
        values.Add(hero->BattleValue());
    values.Sort([](int64_t a, int64_t b) { return a > b; });
    int64_t sum = 0;
    // The bound is the smaller of the two counts, so a player with four heroes gets the sum of
    // four values and no index runs past the list.
    for (int i = 0; i < std::min(values.Count(), StrongestCounted); ++i)
        sum += values[i];
    return sum;
}

} // namespace game::dispatch
