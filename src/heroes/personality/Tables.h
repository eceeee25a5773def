#pragma once

// The personality tables: the personalities with one entry per level, their texts, the price of each level step, and
// the device tables, which are loaded and checked but read by no rule.

#include "base/Dict.h"
#include "base/Enum.h"
#include "base/List.h"
#include "base/NullableString.h"
#include "tables/SingletonTable.h"

#include <map>

namespace game::personality {

GAME_ENUM(PersonalityQuality, None = 0, Low = 1, High = 2);

struct PersonalityLevelInfo {
    int heroCount = 0;
    int attrID = 0;
    double attrVal = 0;
};

/// "personality".
struct personality_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int maxLevel() const { return levelInfos.Count(); }
    int maxHeroCount() const { return levelInfos.IsEmpty() ? 0 : levelInfos.Last().heroCount; }
    /// The entry of a level from 1 to maxLevel; all -1, after a log line, for another.
    PersonalityLevelInfo GetPersonalityLevelInfo(int level) const;
    PersonalityQuality personalityQuality() const { return PersonalityQuality{quality}; }

    int id = 0;
    std::string icon;
    std::string tv; // the icon's folder
    int Specific = 0;
    int effect = 0; // the skill it gives
    std::string statics_id;
    std::string new_statics_id; // conditions joined by '#'; "-1" unlocks by countdown after its predecessor
    int Sorting = 0;
    int quality = 0;
    List<PersonalityLevelInfo> levelInfos;
    int front_personality = 0; // 0 or less: none
    int unlock_time = 0;       // seconds
};

class personality_Table : public SingletonTable<personality_Table, personality_ITEM> {
public:
    /// The rows by ascending Sorting.
    List<Ref<personality_ITEM>> GetSortedList() const;

protected:
    void InitImp(TableInitType initType) override;

private:
    std::map<int, Ref<personality_ITEM>> sortedPersonality;
};

/// "personality_s".
struct personality_s_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    std::string name;
    std::string des;
};

struct personality_s_Table : SingletonTable<personality_s_Table, personality_s_ITEM> {};

/// "Personalitylv": the price of the step from `level` to the next.
struct Personalitylv_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    int personality_id = 0;
    int level = 0;
    int XPrice1 = 0;
    int MPrice1 = 0;
};

class Personalitylv_Table : public SingletonTable<Personalitylv_Table, Personalitylv_ITEM> {
public:
    /// Null when either key is missing.
    Ref<Personalitylv_ITEM> GetItemByIDAndLv(int id, int lv) const;

protected:
    void InitImp(TableInitType initType) override;

private:
    Dict<int, Dict<int, Ref<Personalitylv_ITEM>>> dic;
};

/// "Device".
struct Device_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;
    void Init(TableInitType initType) override;
    void CheckImp(AssertContont& check) override;

    int id = 0;
    std::string icon;
    std::string tv;
    int Specific = 0;
    int type = 0;
    std::string parameter;
    int unlock_lv = 0;
    int sp_unlock_lv = 0;
    List<int> realIDList;
};

struct Device_s_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    std::string name;
    std::string des;
};

/// "Device_tab".
struct Device_tab_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;
    void CheckImp(AssertContont& check) override;

    int id = 0;
    std::string icon;
    std::string path;
    int front_id = 0;
    int back_id = 0;
    List<int> grid_ids;
    int unlock_lv = 0;
};

struct Device_tab_s_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    std::string type;
};

struct Device_Table : SingletonTable<Device_Table, Device_ITEM> {};
struct Device_s_Table : SingletonTable<Device_s_Table, Device_s_ITEM> {};
struct Device_tab_Table : SingletonTable<Device_tab_Table, Device_tab_ITEM> {};
struct Device_tab_s_Table : SingletonTable<Device_tab_s_Table, Device_tab_s_ITEM> {};

} // namespace game::personality
