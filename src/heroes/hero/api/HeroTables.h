#pragma once

// The hero feature's tables: experience per level, star and quality caps, star-up costs, quality and star growth,
// radar scores and the grow-up tabs; ItemTables.h, RelationTables.h and VoiceTables.h have the rest. Lookups other
// than by id scan the rows in file order and give the first match, or null.

#include "battle/rules/properties/PlaceFightEnum.h"
#include "framework/Singleton.h"
#include "heroes/hero/api/HeroEnum.h"
#include "heroes/hero/api/ItemTables.h"
#include "heroes/hero/api/RelationTables.h"
#include "heroes/hero/api/VoiceTables.h"

#include <cstdint>

namespace game::hero {

/// One hero level; the id is the level.
struct hero_lv_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    /// How many exp cards of the quality one step of a held button uses; 1 for a quality outside 2-5.
    int GetUseBookNumByQuality(int quality) const;

    int id = 0;
    int level = 0;
    int64_t needexp = 0; // from this level to the next
    int star_max = 0;
    int rarity_max = 0;
    int usebooknum1 = 0;
    int usebooknum2 = 0;
    int usebooknum3 = 0;
    int usebooknum4 = 0;
    int64_t oldneedexp = 0;
};

/// One star; the id is the star.
struct rising_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    int colour = 0;       // selects the radar row
    int consume_1 = 0;    // the fragments to rise to this star
    int consume_gold = 0; // the gold to rise to this star
    int level_limit = 0;  // the level cap at this star
};

struct rising_s_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    std::string name;
};

/// Quality growth: what a hero of a starting quality gains at a current quality.
struct rarity_a_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    /// The row's total percent for one of the four types; 0 for any other, and for an unknown template.
    double GetHeroGrowValueByType(int heroID, battle::ProType proType) const;

    int id = 0;
    int start_rarity = 0;
    int current_rarity = 0;
    float ap = 0;
    float hp = 0;
    float ap_a = 0;
    float hp_a = 0;
    float total = 0;
    int lvlimit = 0; // the level cap, read where both qualities are equal
};

/// Star growth per level, by star and quality.
struct star_a_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    /// The row's factor times the template's rate, to one decimal; 0 for other types and unknown templates.
    double GetHeroGrowValueByType(int heroID, battle::ProType proType) const;

    int id = 0;
    int star_lv = 0;
    int rarity = 0;
    float ap = 0;
    float hp = 0;
    float ap_a = 0;
    float hp_a = 0;
};

/// Radar scores of a template by the colour of its star.
struct skill_score_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    int hero_id = 0;
    int type = 0;
    float damage_score = 0;
    float restore_score = 0;
    float survival_score = 0;
    float ap_a_score = 0;
    float hp_a_score = 0;
};

struct attribute_tendency_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    int level = 0;
    float ap = 0;
    float hp = 0;
    float ap_a = 0;
    float hp_a = 0;
    float def = 0;
    float critical = 0;
    float dodge = 0;
};

struct oldRarity_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    int Hero = 0;
    int rarity = 0;
};

/// A tab of the grow-up window.
struct hero_displayItem_growUp : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    int Type = 0;         // a HeroGrowUpMenuType
    std::string TabImage; // selected#unselected, and a second pair for the attribute tab
    int TabText = 0;      // the caption's string id
};

class rarity_a_Table : public SingletonTable<rarity_a_Table, rarity_a_ITEM> {
public:
    /// The row of the template's starting quality and the quality, clamped into the template's range.
    Ref<rarity_a_ITEM> GetItemByRarity(int quality, int cardID);
    /// -1 when no row has both qualities equal to it.
    int GetCardMaxLevelByQuality(int quality);
};

class star_a_Table : public SingletonTable<star_a_Table, star_a_ITEM> {
public:
    /// The row of the star, clamped into the template's range, and of the quality as given.
    Ref<star_a_ITEM> GetItemByStar(int starLevel, int rarity, int cardID);
};

class skill_score_Table : public SingletonTable<skill_score_Table, skill_score_ITEM> {
public:
    /// The row of the template and the colour of the star (1 for a star without a row).
    Ref<skill_score_ITEM> GetItemByStar(int star, int cardID);
};

class hero_displayItem_table : public SingletonTable<hero_displayItem_table, hero_displayItem_growUp> {
public:
    Ref<hero_displayItem_growUp> GetItemByType(HeroGrowUpMenuType type);
};

/// The hero tables. The shared plugin makes it and queues the tables once; lookups work once the tables have loaded.
class Tables : public Singleton<Tables> {
public:
    Tables();

    /// Queues every table, the first time only.
    void Load();
    /// Registers the exp cards and fragments with the backpack.
    void RegisterItemTemplates();

    /// The first level row whose star cap reaches the star, or null.
    Ref<hero_lv_ITEM> GetHeroMinLevelItemByStar(int star);
    /// The first level row whose quality cap reaches the quality, or null.
    Ref<hero_lv_ITEM> GetHeroMinLevelItemByRarity(int rarity);

    Ref<Table<hero_lv_ITEM>> hero_lvTable;
    Ref<Table<rising_ITEM>> risingTable;
    Ref<Table<rising_s_ITEM>> rising_s_Table;
    Ref<piece_Table> pieceTable;
    Ref<piece_s_Table> piece_s_Table;
    Ref<Table<speak_ITEM>> speakTable;
    Ref<Table<speak_s_ITEM>> speak_s_Table;
    Ref<Table<attribute_tendency_ITEM>> attribute_tendency_Table;
    Ref<item_exp_Table> item_exp_Table;
    Ref<item_exp_s_Table> item_exp_s_Table;
    Ref<Table<oldRarity_ITEM>> oldRarity_table;
    bool hasLoad = false;
};

} // namespace game::hero
