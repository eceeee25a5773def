#pragma once

// The city walk's nineteen tables: the places and their meal and date spots, the events that heroes offer with their
// encounter conditions and greetings, the mood bands, the gifts with their evaluation and keepsake rewards, and the
// answers, dishes, dates and talk scripts of the events. The plugin queues them in this order of topics.

#include "base/Dict.h"
#include "economy/backpack/api/ItemTemplates.h"
#include "records/city_walk/Enums.h"
#include "social/city_walk/api/OptionRows.h"
#include "social/city_walk/api/SocialRows.h"
#include "tables/SingletonTable.h"

#include <optional>

namespace game::city_walk {

// The places of the city.

struct scene_meet_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    int order = 0; // of the place lists
};

class scene_meet_Table : public SingletonTable<scene_meet_Table, scene_meet_ITEM> {
public:
    /// By `order`; equal ones in file order.
    List<Ref<scene_meet_ITEM>> SceneMeetOrderList;

private:
    void InitImp(TableInitType initType) override;
};

struct scene_meet_s_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    std::string name;
    std::string day_pic_path;
    std::string night_pic_path;
};

struct scene_meet_s_Table : SingletonTable<scene_meet_s_Table, scene_meet_s_ITEM> {};

/// A meal spot (content type 6 or less) or a date spot of a place.
struct meet_place_ITEM : TableItem {
    static constexpr int LastFoodType = 6;

    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    int scene_id = 0;
    int type = 0;
    int lower = 0;
    int upper = 0;
};

class meet_place_Table : public SingletonTable<meet_place_Table, meet_place_ITEM> {
public:
    /// The place's meal spots for Delicious_food and its date spots for Appointment, in file order. Null for any other
    /// kind, and for a place without such spots.
    const List<int>* GetActions(int placeID, eCityEvent type) const;

    Dict<int, List<int>> Place_Events_Food;
    Dict<int, List<int>> Place_Events_Appointment;

private:
    void InitImp(TableInitType initType) override;
};

// The events that heroes offer.

class social_Table : public SingletonTable<social_Table, social_ITEM> {
public:
    /// The hero's rows in file order; null when it has none.
    const List<Ref<social_ITEM>>* GetHeroEvents(int hero_id) const { return heroEvents.Find(hero_id); }
    /// Those of one kind, in a new list; none when the hero has no rows at all.
    std::optional<List<Ref<social_ITEM>>> GetHeroEventsByType(int heroID, eCityEvent type) const;

    Dict<int, List<Ref<social_ITEM>>> heroEvents;

private:
    void InitImp(TableInitType initType) override;
};

struct social_s_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    std::string title; // of the topic list
};

struct social_s_Table : SingletonTable<social_s_Table, social_s_ITEM> {};

/// When an event may be offered. A flag allows when it is not 0.
struct social_condition_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;
    void Init(TableInitType initType) override;

    int id = 0;
    int probability = 0;
    int sun = 0, mon = 0, tue = 0, wed = 0, thu = 0, fri = 0, sat = 0;
    int morning = 0, nooning = 0, afternoon = 0, nightfall = 0, evening = 0;
    int square = 0, district = 0, park = 0, shop = 0, theater = 0, residence = 0;
    int mood1 = 0, mood2 = 0, mood3 = 0, mood4 = 0, mood5 = 0;
    int favour1 = 0, favour2 = 0, favour3 = 0, favour4 = 0;

    // Filled from the columns: by weekday from Sunday, by part of the day from Morning to Evening, by place id - 1,
    // by mood, and by favour stage - 1.
    List<int> week;
    List<int> timeSection;
    List<int> place;
    List<int> mood;
    List<int> favour;
};

struct social_condition_Table : SingletonTable<social_condition_Table, social_condition_ITEM> {};

/// The greeting talks of a hero, keyed by the hero.
struct common_social_ITEM : TableItem {
    int t_id() const override { return hero_id; }
    void CollectCustomFields(Columns& c) override;

    int hero_id = 0;
    int say_hello_id = 0;
    int say_bye_id = 0;
    int call_id = 0; // when it answers a phone call
};

struct common_social_Table : SingletonTable<common_social_Table, common_social_ITEM> {};

// The mood bands, in ascending order; the id is the level.

struct mood_bonus_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    int mood_lower = 0;
    int mood_upper = 0;
    int mood_section = 0;
    double bonus = 0; // the favour of gifts is multiplied by it
};

class mood_bonus_Table : public SingletonTable<mood_bonus_Table, mood_bonus_ITEM> {
public:
    /// The first band, counting from 1, whose upper bound reaches the mood; -1 above all. A mood below the first band
    /// is still of level 1.
    int GetMoodLevel(int mood) const;

    List<int> moodUps;

private:
    void InitImp(TableInitType initType) override;
};

struct mood_bonus_s_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    std::string mood_name;
};

struct mood_bonus_s_Table : SingletonTable<mood_bonus_s_Table, mood_bonus_s_ITEM> {};

// Gifts, the backpack's items of kind Item_Gift.

struct item_gift_ITEM : backpack::ItemTemplateRow {
    void CollectCustomFields(Columns& c) override;
    void CheckImp(AssertContont& check) override;
    int I_model() const override { return 0; }

    int gift_type = 0; // a hero whose liked kind it is gives double favour
    int useTarget = 0;
    int love = 0; // favour of one gift before bonuses
};

/// What follows a "$" in the tips is the gift's second line; the tips lose every space.
struct item_gift_s_ITEM : backpack::ItemTextRow {
    void CollectCustomFields(Columns& c) override;

    std::string giftTypeName;
};

struct item_gift_Table : SingletonTable<item_gift_Table, item_gift_ITEM> {};
struct item_gift_s_Table : SingletonTable<item_gift_s_Table, item_gift_s_ITEM> {};

/// How a hero, the id, grades the contents of meals and dates; levels are 1 (best) to 4.
struct evaluate_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    List<int> foodtypes;   // element k for content type k + 1
    List<int> datingtypes; // element k for content type k + 7
};

struct evaluate_Table : SingletonTable<evaluate_Table, evaluate_ITEM> {};

/// A hero's talks and gains after a meal or date, each list by level - 1.
struct evaluate_talk_reward_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    List<int> evaluate_food_Arr;
    List<int> evaluate_moneyCount_food_Arr; // heart-up
    List<int> favour_value_food;
    List<int> evaluate_dating_Arr;
    List<int> evaluate_moneyCount_dating_Arr;
    List<int> favour_value_dating;
};

struct evaluate_talk_reward_Table : SingletonTable<evaluate_talk_reward_Table, evaluate_talk_reward_ITEM> {};

/// The server's; the client reads none of it.
struct keepsake_reward_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    int win_link = 0;
    int drop_num = 0;
};

struct keepsake_reward_Table : SingletonTable<keepsake_reward_Table, keepsake_reward_ITEM> {};

// The answers to topics, the dishes and dates, and the talk scripts of gifts and finger games.

/// The answers to topics; their row is in api/OptionRows.h, where the server reads it too.
struct option_Table : SingletonTable<option_Table, option_ITEM> {};

/// The texts of the answers; the answer at position n shows the title at position n.
struct option_s_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;
    void Init(TableInitType initType) override;

    /// None outside 0 to 3.
    std::optional<std::string> GetTitleByIndex(int index) const;

    int id = 0;
    std::string title1, title2, title3, title4;
    List<std::string> Titles;
};

struct option_s_Table : SingletonTable<option_s_Table, option_s_ITEM> {};

/// A dish (types 1 to 6) or a date (7 and up).
struct content_ITEM : TableItem {
    static constexpr int FirstDateType = 7;

    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    int type = 0;
    int weight = 0;
    float money_para = 0;
    std::string path;
    int price = 0; // in gold
};

class content_Table : public SingletonTable<content_Table, content_ITEM> {
public:
    /// The content ids of each type, in file order.
    Dict<int, List<int>> FoodsDic;

private:
    void InitImp(TableInitType initType) override;
};

struct content_s_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    std::string title;
};

struct content_s_Table : SingletonTable<content_s_Table, content_s_ITEM> {};

/// A hero's talks around gifts and the finger game.
struct dialogue_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    int talk_id_gif = 0;
    int talk_id_FingerPlay = 0;
    int talk_id_thanks = 0;       // after gifts without keepsakes
    int talk_id_givekeepsake = 0; // after gifts with keepsakes
    int playerwin_talk_id = 0;
    int playlose_talk_id = 0; // also after resigning
};

struct dialogue_Table : SingletonTable<dialogue_Table, dialogue_ITEM> {};

} // namespace game::city_walk
