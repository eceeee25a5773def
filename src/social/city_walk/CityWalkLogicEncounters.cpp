/*
 * Holds the rules for when encounters can happen and which heroes an item concerns. GetTimeSection
 * turns the hour into a part of the day, and IsConditionRight checks that part, the weekday, the
 * place and the favour stage against one condition row. IsSleep and IsHeroInWalk rest on the same
 * sections. RelatedHeroes finds the heroes tied to an item, and two methods compare them with the
 * player's heroes and with those in the city.
 */
#include "base/Set.h"
#include "framework/log/MyLog.h"
#include "framework/time/TimeMgr.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "social/city_walk/CityWalkLogic.h"
#include "social/city_walk/Tables.h"
#include "social/city_walk/Values.h"
#include "tables/rows/heroes/HeroTable.h"
#include "tables/rows/heroes/hero_keepsake_Table.h"

namespace game::city_walk {
namespace {

constexpr int PlaceCount = 6;
constexpr int FavourStageCount = 4;

// A position outside the list means not allowed, so a short row refuses instead of failing. With
// flags 1, 0, 1, index 2 is allowed, while 1 and 3 are not.
bool Allows(const List<int>& flags, int index) {
    return index >= 0 && index < flags.Count() && flags[index] != 0;
}

} // namespace

// The tests run in order, so the start hours from morning to evening must ascend. Each start hour
// belongs to the section it opens.
TimeSection ICityWalkPublicLogic::GetTimeSection(DateTime time) {
    const Values& values = Values::Get();
    const int hour = time.hour();
    // Midnight is counted as 24 so that it lies after every hour of the day. With morning at 6 and
    // night at 0, hour 23 is still Evening and hour 3 is Night.
    const int night = values.NightStartHour == 0 ? 24 : values.NightStartHour;
    const int morning = values.MorningStartHour;
    if (hour < morning)
        // A night that starts after midnight has not started yet.
        return hour < night && night < morning ? TimeSection::Evening : TimeSection::Night;
    if (hour < values.NoonStartHour)
        return TimeSection::Morning;
    if (hour < values.AfterNoonStartHour)
        return TimeSection::Noon;
    if (hour < values.DuskStartHour)
        return TimeSection::AfterNoon;
    if (hour < values.EveningStartHour)
        return TimeSection::Dusk;
    // With night at 22 and morning at 6, hour 21 is Evening and 22 is Night. With night at 2, hour
    // 23 is Evening by the second test, hour 1 is Evening by the early return above, and hour 3 is
    // Night.
    return (hour < night && night > morning) || night < morning ? TimeSection::Evening : TimeSection::Night;
}

bool ICityWalkPublicLogic::IsConditionRight(int conditionID, DateTime time, int placeID, int mood, int favourLv) {
    const Ref<social_condition_ITEM> condition = social_condition_Table::Find(conditionID);
    if (!condition) {
        MyLog::LogError("social_conditionItem is null,id:{0}", conditionID);
        return false;
    }
    const TimeSection section = GetTimeSection(time);
    // There are no encounters at night; the condition has no column for it.
    if (section == TimeSection::Night)
        return false;
    if (!Allows(condition->week, static_cast<int>(time.dayOfWeek())))
        return false;
    // Place ids start at 1, so zero or less means no place and is refused before the subtraction
    // below.
    if (placeID <= 0 || !Allows(condition->timeSection, static_cast<int>(section)))
        return false;
    // Places above the six of the city and stages above the four have no column, and allow nothing.
    if (favourLv <= 0 || placeID > PlaceCount || !Allows(condition->place, placeID - 1))
        return false;
    // Stage 1 reads the first flag and stage 4 the last; stage 5 is refused even if the row's list
    // is longer.
    return favourLv <= FavourStageCount && Allows(condition->favour, favourLv - 1);
}

bool CityWalkLogic::IsSleep() const {
    return GetTimeSection(TimeMgr::singleton()->Now()) == TimeSection::Night;
}

// At night the answer is false for every hero, although the hero objects stay in the list.
bool CityWalkLogic::IsHeroInWalk(int heroID) const {
    return !IsSleep() && GetHero(heroID) != nullptr;
}

// Gives an empty set when either table is missing, which both callers treat as no related hero. A
// hero whose keepsakes list the item more than once is held once.
Set<int> CityWalkLogic::RelatedHeroes(int itemID) const {
    Set<int> related;
    const Ref<hero_keepsake_Table> keepsakes = hero_keepsake_Table::singleton();
    const Ref<HeroTable> heroes = HeroTable::singleton();
    if (!keepsakes || !heroes)
        return related;
    for (const Ref<hero_keepsake_ITEM>& row : keepsakes->items()) {
        if (!row->IsContainItem(itemID))
            continue;
        // A keepsake row without a hero is reported and passed over, and the remaining rows still
        // count.
        if (const Ref<hero_ITEM> hero = heroes->GetHeroItemByHeroKeepsakeID(row->id))
            related.Add(hero->id);
        else
            LogError("the heroKeepsakeItem:{0} is not belong to any hero", row->id);
    }
    return related;
}

bool CityWalkLogic::IsHaveRelatedHeroInAll(int itemID) const {
    const Set<int> related = RelatedHeroes(itemID);
    // Spares the walk through the player's heroes when nothing could match.
    if (related.IsEmpty())
        return false;
    for (const Ref<hero::IHeroPublic>& hero : GetPlayerLogic<hero::IHeroPublicLogic>()->heros())
        if (related.Contains(hero->resID()))
            return true;
    return false;
}

// Looks at the records alone and not at the hour, so a hero in the city counts at night too.
bool CityWalkLogic::IsHaveRelatedHero(int itemID) const {
    const Set<int> related = RelatedHeroes(itemID);
    for (const Ref<CityEventHeroData>& record : publicData->cityHeros)
        if (related.Contains(record->heroId))
            return true;
    return false;
}

} // namespace game::city_walk
