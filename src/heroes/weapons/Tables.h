#pragma once

// The ten weapon and rune tables. Every four-column group of attributes follows the order of Values::attrTypes.

#include "base/Dict.h"
#include "base/Guid.h"
#include "battle/rules/properties/ProTypeItem.h"
#include "economy/backpack/api/ItemTemplates.h"
#include "heroes/weapons/api/WeaponShare.h"
#include "tables/SingletonTable.h"

#include <functional>
#include <string>

namespace game::weapon {

using battle::ProType;
using battle::ProTypeItem;

/// One item cost; an `item` below 1 marks an empty group.
struct EnvolveNeedItem {
    int itemtype = 0;
    int item = 0;
    int amount = 0;
};

/// By weapon template.
struct weapons_attribute_ITEM : TableItem {
    int t_id() const override { return ID; }
    void CollectCustomFields(Columns& c) override;
    /// 0 for a type outside Values::attrTypes.
    float GetGrowthRateByFightProType(ProType type) const;

    int ID = 0;
    std::string iconset;
    std::string iconimg;
    List<float> growthRates;
};

struct weapons_attribute_s_ITEM : TableItem {
    int t_id() const override { return ID; }
    void CollectCustomFields(Columns& c) override;

    int ID = 0;
    std::string weapons_name;
    std::string weapons_des;
};

/// By weapon total level: what it is worth, and what the upgrade from it costs.
struct weapons_lv_ITEM : TableItem {
    int t_id() const override { return ID; }
    void CollectCustomFields(Columns& c) override;
    float GetBaseValue(ProType type) const;

    int ID = 0;
    int weapons_lv = 0;
    int gold = 0;
    List<float> baseAttrs;
    /// Empty groups included.
    List<EnvolveNeedItem> needItems;
};

/// By step: its bonus, and what evolving out of it costs.
struct weapons_evolve_ITEM : TableItem {
    int t_id() const override { return ID; }
    void CollectCustomFields(Columns& c) override;
    /// Drops the empty groups.
    void Init(TableInitType initType) override;
    int GetEnvolveValue(ProType type) const;

    int ID = 0;
    int weapons_evolve = 0;
    List<int> envolveAttrs;
    List<EnvolveNeedItem> needItems;
};

/// A rune template: a backpack item of kind Item_Rune.
struct rune_attribute_ITEM : backpack::ItemTemplateRow {
    void CollectCustomFields(Columns& c) override;
    int I_access_type() const override { return -1; }

    int specialAttType() const { return attr_type; }
    // Those of the rune's type; empty without a type row.
    std::string GetIconset() const;
    std::string GetIconimg() const;
    std::string GetFrameset() const;
    std::string GetFrameimg() const;

    /// The rune's own hero-relative value of a type; the special attribute counts at the highest level only.
    double GeFightProType(ProType type) const;
    /// The rune's flat share of a base type, through `converter` for the hero-relative rates.
    double GetGrowthRateByFightProType(ProType type, Guid runeGuid, const RuneHeroPro& converter) const;

    int rune_type_id = 0;
    List<float> growthRates;
    int bg_type = 0;
    int rarity = 0;
    int rune_lv = 0;
    int rune_energy_lv = 0;
    int attr_type = 0;
    float attrvalue = 0;
    int gold = 0; // of combining runes into this one
};

struct rune_attribute_s_ITEM : backpack::ItemTextRow {
    void CollectCustomFields(Columns& c) override;
};

struct rune_lv_ITEM : TableItem {
    int t_id() const override { return ID; }
    void CollectCustomFields(Columns& c) override;
    float GetBaseValue(ProType type) const;

    int ID = 0;
    int rune_lv = 0;
    int gold = 0; // to upgrade a rune of this level
    List<float> baseAttrs;
};

struct rune_refine_ITEM : TableItem {
    int t_id() const override { return ID; }
    void CollectCustomFields(Columns& c) override;

    int ID = 0;
    int rune_energy_lv = 0;
    int gold = 0; // to refine a rune of this energy
};

struct rune_type_ITEM : TableItem {
    int t_id() const override { return ID; }
    void CollectCustomFields(Columns& c) override;

    int ID = 0;
    int rune_type_id = 0;
    int skill_id = 0;
    std::string iconset;
    std::string iconimg;
    std::string frameset;
    std::string frameimg;
};

struct rune_type_s_ITEM : TableItem {
    int t_id() const override { return ID; }
    void CollectCustomFields(Columns& c) override;

    int ID = 0;
    std::string type_des;
};

struct weapons_attribute_Table : SingletonTable<weapons_attribute_Table, weapons_attribute_ITEM> {};
struct weapons_attribute_s_Table : SingletonTable<weapons_attribute_s_Table, weapons_attribute_s_ITEM> {};
struct weapons_lv_Table : SingletonTable<weapons_lv_Table, weapons_lv_ITEM> {};
struct weapons_evolve_Table : SingletonTable<weapons_evolve_Table, weapons_evolve_ITEM> {};
struct rune_attribute_s_Table : SingletonTable<rune_attribute_s_Table, rune_attribute_s_ITEM> {};
struct rune_lv_Table : SingletonTable<rune_lv_Table, rune_lv_ITEM> {};
struct rune_refine_Table : SingletonTable<rune_refine_Table, rune_refine_ITEM> {};
struct rune_type_Table : SingletonTable<rune_type_Table, rune_type_ITEM> {};
struct rune_type_s_Table : SingletonTable<rune_type_s_Table, rune_type_s_ITEM> {};

class rune_attribute_Table : public SingletonTable<rune_attribute_Table, rune_attribute_ITEM> {
public:
    /// Builds the indexes and files every template with the backpack; once the rows are read.
    void InitData();
    /// Null when there is none.
    Ref<rune_attribute_ITEM> GetRuneByLvType(int type, int level, int rarity) const;

    /// Level, type, rarity.
    Dict<int, Dict<int, Dict<int, Ref<rune_attribute_ITEM>>>> runeItems;
    /// The first row of each type, by type.
    List<Ref<rune_attribute_ITEM>> sortTypeItems;
};

/// The feature's table set: it queues the tables once, and prepares them once they are read.
class Tables {
public:
    void Load();
    void Init();

    static Ref<backpack::IITemTemplate> GetTemplateRune(int id);
    static Ref<backpack::IITemSTemplate> GetSTemplateRune(int id);

    bool hasLoad = false;
};

} // namespace game::weapon
