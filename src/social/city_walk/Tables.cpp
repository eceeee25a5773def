/*
 * Binds the columns of the place, event, condition, greeting and mood tables to row fields, then
 * builds lookups from the loaded rows. Row types name their columns in CollectCustomFields; the
 * tables that need an index fill it from items() in InitImp, so a query made before that finds
 * nothing. Spots are grouped by place and events by hero, while the mood bounds stay in table
 * order. The query methods only read these indexes.
 */
#include "social/city_walk/Tables.h"

#include "social/city_walk/api/CityWalkRules.h"
#include "tables/binding/Columns.h"

namespace game::city_walk {

void scene_meet_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(order, "order");
}

void scene_meet_Table::InitImp(TableInitType) {
    SceneMeetOrderList = items();
    // Stable: places of equal order keep their file order.
    SceneMeetOrderList.Sort(
        [](const Ref<scene_meet_ITEM>& a, const Ref<scene_meet_ITEM>& b) { return a->order < b->order; });
}

void scene_meet_s_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(name, "name");
    c.FieldTitle(day_pic_path, "day_pic_path");
    c.FieldTitle(night_pic_path, "night_pic_path");
}

void meet_place_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(scene_id, "scene_id");
    c.FieldTitle(type, "type");
    c.FieldTitle(lower, "lower");
    c.FieldTitle(upper, "upper");
}

void meet_place_Table::InitImp(TableInitType) {
    for (const Ref<meet_place_ITEM>& spot : items()) {
        // The content type picks the dictionary: a spot of type 6 joins the meal spots, one of
        // type 7 the date spots. The lists hold spot ids, keyed by the place's scene_id.
        Dict<int, List<int>>& spots =
            spot->type <= meet_place_ITEM::LastFoodType ? Place_Events_Food : Place_Events_Appointment;
        spots.GetOrAdd(spot->scene_id).Add(spot->id);
    }
}

const List<int>* meet_place_Table::GetActions(int placeID, eCityEvent type) const {
    if (type == eCityEvent::Delicious_food)
        return Place_Events_Food.Find(placeID);
    if (type == eCityEvent::Appointment)
        return Place_Events_Appointment.Find(placeID);
    return nullptr;
}

void social_Table::InitImp(TableInitType) {
    for (const Ref<social_ITEM>& row : items())
        heroEvents.GetOrAdd(row->hero_id).Add(row);
}

std::optional<List<Ref<social_ITEM>>> social_Table::GetHeroEventsByType(int heroID, eCityEvent type) const {
    const List<Ref<social_ITEM>>* rows = GetHeroEvents(heroID);
    if (!rows)
        return std::nullopt;
    // A hero with rows but none of this kind gets an empty list, not none, so a caller has to
    // check for both before it takes an element.
    List<Ref<social_ITEM>> ofType;
    for (const Ref<social_ITEM>& row : *rows)
        if (row->type == type)
            ofType.Add(row);
    return ofType;
}

void social_s_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(title, "title");
}

void social_condition_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(probability, "probability");
    c.FieldTitle(sun, "sun");
    c.FieldTitle(mon, "mon");
    c.FieldTitle(tue, "tue");
    c.FieldTitle(wed, "wed");
    c.FieldTitle(thu, "thu");
    c.FieldTitle(fri, "fri");
    c.FieldTitle(sat, "sat");
    c.FieldTitle(morning, "morning");
    c.FieldTitle(nooning, "nooning");
    c.FieldTitle(afternoon, "afternoon");
    c.FieldTitle(nightfall, "nightfall");
    c.FieldTitle(evening, "evening");
    c.FieldTitle(square, "square");
    c.FieldTitle(district, "district");
    c.FieldTitle(park, "park");
    c.FieldTitle(shop, "shop");
    c.FieldTitle(theater, "theater");
    c.FieldTitle(residence, "residence");
    c.FieldTitle(mood1, "mood1");
    c.FieldTitle(mood2, "mood2");
    c.FieldTitle(mood3, "mood3");
    c.FieldTitle(mood4, "mood4");
    c.FieldTitle(mood5, "mood5");
    c.FieldTitle(favour1, "favour1");
    c.FieldTitle(favour2, "favour2");
    c.FieldTitle(favour3, "favour3");
    c.FieldTitle(favour4, "favour4");
}

void social_condition_ITEM::Init(TableInitType initType) {
    TableItem::Init(initType);
    // The position in each list is what callers index by, so the order of the names here must not
    // change: thu has to stay at week[4], and residence at place[5] for place id 6. The numbers
    // are copied at this point, so a flag column changed later does not reach its list.
    week = {sun, mon, tue, wed, thu, fri, sat};
    timeSection = {morning, nooning, afternoon, nightfall, evening};
    place = {square, district, park, shop, theater, residence};
    mood = {mood1, mood2, mood3, mood4, mood5};
    favour = {favour1, favour2, favour3, favour4};
}

void common_social_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(hero_id, "hero_id");
    c.FieldTitle(say_hello_id, "say_hello_id");
    c.FieldTitle(say_bye_id, "say_bye_id");
    c.FieldTitle(call_id, "call_id");
}

void mood_bonus_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(mood_lower, "mood_lower");
    c.FieldTitle(mood_upper, "mood_upper");
    c.FieldTitle(mood_section, "mood_section");
    c.FieldTitle(bonus, "bonus");
}

void mood_bonus_Table::InitImp(TableInitType) {
    // The position in moodUps becomes the level, so the rows must stand in ascending order with
    // ids counting from 1. With upper bounds 20, 50 and 100, a mood of 50 is of level 2, 51 of
    // level 3, and 101 gives -1.
    for (const Ref<mood_bonus_ITEM>& band : items())
        moodUps.Add(band->mood_upper);
}

int mood_bonus_Table::GetMoodLevel(int mood) const {
    return MoodLevel(moodUps, mood);
}

void mood_bonus_s_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(mood_name, "mood_name");
}

} // namespace game::city_walk
