/*
 * Binds the columns of the weapon and rune tables to fields, and answers lookups by attribute
 * type, icon and rune key. An attribute lookup asks FightEnumToIndexMapping for a place in a
 * Values list and reads the row's list at that place, so column order and Values order must agree.
 * Tables::Load queues the tables; Tables::Init comes after the rows are read, because it builds
 * the rune indexes from them and passes levels and rarities to the backpack.
 */
#include "heroes/weapons/Tables.h"

#include "battle/rules/properties/PlaceFightEnum.h"
#include "economy/backpack/api/BackPackPublicPlugin.h"
#include "heroes/weapons/FightEnumToIndexMapping.h"
#include "heroes/weapons/Values.h"
#include "tables/TableMgr.h"
#include "tables/binding/Columns.h"

#include <algorithm>

namespace game::weapon {
namespace {

using backpack::ItemType;

// Takes the -1 of a failed type lookup as well as an index past the end of a short list, and gives
// a zero value for both, so callers pass the lookup result straight in.
template <class T>
T At(const List<T>& values, int index) {
    return index >= 0 && index < values.Count() ? values[index] : T{};
}

// The titles must stay in the order of Values::attrTypes, since the getters read by position: with
// "_rate", ap_rate lands at 0 for Attack and hp_rate at 1 for HP_Max.
void BindAttributes(Columns& c, List<float>& values, const char* suffix) {
    const std::string s = suffix;
    c.ArrayTitles(values, {Title("ap" + s), Title("hp" + s), Title("ap_a" + s), Title("hp_a" + s)});
}

/// "itemtype{n}", "item{n}" and "amount{n}" for as many groups as the file has.
void BindCosts(Columns& c, List<EnvolveNeedItem>& costs) {
    c.ClassTitles(costs, c.CountColumns("itemtype"), [&](EnvolveNeedItem& cost, int n) {
        c.FieldTitle(cost.itemtype, {"itemtype{0}", n});
        c.FieldTitle(cost.item, {"item{0}", n});
        c.FieldTitle(cost.amount, {"amount{0}", n});
    });
}

} // namespace

void weapons_attribute_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(ID, "ID");
    c.FieldTitle(iconset, "iconset");
    c.FieldTitle(iconimg, "iconimg");
    BindAttributes(c, growthRates, "_rate");
}

float weapons_attribute_ITEM::GetGrowthRateByFightProType(ProType type) const {
    return At(growthRates, FightEnumToIndexMapping::GetIndexByFightProType(type));
}

void weapons_attribute_s_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(ID, "ID");
    c.FieldTitle(weapons_name, "weapons_name");
    c.FieldTitle(weapons_des, "weapons_des");
}

void weapons_lv_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(ID, "ID");
    c.FieldTitle(weapons_lv, "weapons_lv");
    c.FieldTitle(gold, "gold");
    BindAttributes(c, baseAttrs, "");
    BindCosts(c, needItems);
}

float weapons_lv_ITEM::GetBaseValue(ProType type) const {
    return At(baseAttrs, FightEnumToIndexMapping::GetIndexByFightProType(type));
}

void weapons_evolve_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(ID, "ID");
    c.FieldTitle(weapons_evolve, "weapons_evolve");
    c.ArrayTitles(envolveAttrs, {"ap", "hp", "ap_a", "hp_a"});
    BindCosts(c, needItems);
}

void weapons_evolve_ITEM::Init(TableInitType initType) {
    TableItem::Init(initType);
    // After this, a position in needItems no longer tells the column group: with items 5, 0, 7 the
    // list keeps 5 and 7, and 7 moves from place 2 to 1.
    needItems.RemoveAll([](const EnvolveNeedItem& cost) { return cost.item < 1; });
}

int weapons_evolve_ITEM::GetEnvolveValue(ProType type) const {
    return At(envolveAttrs, FightEnumToIndexMapping::GetIndexByFightProType(type));
}

void rune_attribute_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "ID");
    c.FieldTitle(rune_type_id, "rune_type_id");
    BindAttributes(c, growthRates, "");
    c.FieldTitle(bg_type, "bg_type");
    c.FieldTitle(iconset, "iconset");
    c.FieldTitle(iconimg, "iconimg");
    c.FieldTitle(frameset, "frameset");
    c.FieldTitle(frameimg, "frameimg");
    c.FieldTitle(rarity, "rarity");
    c.FieldTitle(qlty, "qlty");
    c.FieldTitle(rune_lv, "rune_lv");
    c.FieldTitle(rune_energy_lv, "rune_energy_lv");
    c.FieldTitle(attr_type, "attr_type");
    c.FieldTitle(attrvalue, "attrvalue");
    c.FieldTitle(gold, "gold");
    c.FieldTitle(stack, "stack");
}

// This row's own iconset field plays no part; the value is looked up in the type row on each call.
std::string rune_attribute_ITEM::GetIconset() const {
    const Ref<rune_type_ITEM> type = rune_type_Table::Find(rune_type_id);
    return type ? type->iconset : "";
}

std::string rune_attribute_ITEM::GetIconimg() const {
    const Ref<rune_type_ITEM> type = rune_type_Table::Find(rune_type_id);
    return type ? type->iconimg : "";
}

std::string rune_attribute_ITEM::GetFrameset() const {
    const Ref<rune_type_ITEM> type = rune_type_Table::Find(rune_type_id);
    return type ? type->frameset : "";
}

std::string rune_attribute_ITEM::GetFrameimg() const {
    const Ref<rune_type_ITEM> type = rune_type_Table::Find(rune_type_id);
    return type ? type->frameimg : "";
}

// Takes the rate at the type's place in excelAttrTypes and adds attrvalue if the rune is at the
// highest level and its attr_type is that type. With a highest level of 10, a rate of 2 and an
// attrvalue of 3 give 5 at level 10 and 2 at level 9.
double rune_attribute_ITEM::GeFightProType(ProType type) const {
    const Values& values = Values::Get();
    const int i = FightEnumToIndexMapping::GetIndexByeExcelFightProType(type);
    const bool atTop = rune_lv >= values.runeLevelMax;
    // The All_ types are not in excelAttrTypes, so they land here with -1 and can only come from
    // the special attribute.
    if (i < 0 || i >= growthRates.Count()) {
        if (!atTop)
            return 0;
        const bool special = FightEnumToIndexMapping::GetIndexBySpecialAttrType(type) >= 0;
        return special && ToNumber(type) == specialAttType() ? attrvalue : 0;
    }
    const double rate = growthRates[i];
    // Comparing at the same index works because the first four specialAttrTypes repeat
    // excelAttrTypes in order; reordering either list breaks the match.
    const bool isSpecial = i < static_cast<int>(values.specialAttrTypes.size()) &&
                           ToNumber(values.specialAttrTypes[static_cast<size_t>(i)]) == specialAttType();
    return atTop && isSpecial ? rate + attrvalue : rate;
}

// The type's place in attrTypes picks both the rate and its hero-relative type: HP_Max is at 1, so
// growthRates[1] and Card_Base_Hp. The special attribute is added on top for a rune at the highest
// level.
double rune_attribute_ITEM::GetGrowthRateByFightProType(ProType type, Guid runeGuid,
                                                        const RuneHeroPro& converter) const {
    const Values& values = Values::Get();
    const int i = FightEnumToIndexMapping::GetIndexByFightProType(type);
    if (i < 0 || i >= growthRates.Count())
        return 0;
    const float rate = growthRates[i];
    const ProType relative = values.excelAttrTypes[static_cast<size_t>(i)];
    double value = 0;
    // A type that is its own connect key has its rate taken as it stands; otherwise the converter
    // turns a positive rate into a value for this rune, and without a converter the share stays 0.
    if (battle::PlaceFightEnum::GetConnectKey(relative) == relative) {
        value = rate;
    } else if (converter && rate > 0) {
        const Ref<ProTypeItem> pair = converter(runeGuid, relative, rate);
        // The converter names the type of its result, and a value for another type must not count
        // towards this one.
        if (pair && pair->type == type)
            value = pair->value;
    }
    // Without a rune's guid the special attribute is left out, even at the highest level.
    if (runeGuid.IsEmpty() || rune_lv < values.runeLevelMax)
        return value;
    if (converter && ToNumber(values.specialAttrTypes[static_cast<size_t>(i)]) == specialAttType()) {
        const Ref<ProTypeItem> pair = converter(runeGuid, ProType{specialAttType()}, attrvalue);
        if (pair && pair->type == type)
            value += pair->value;
    }
    return value;
}

void rune_attribute_s_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "ID");
    c.FieldTitle(name, "rune_name");
    c.FieldTitle(tips, "tips");
}

void rune_lv_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(ID, "ID");
    c.FieldTitle(rune_lv, "rune_lv");
    c.FieldTitle(gold, "gold");
    BindAttributes(c, baseAttrs, "");
}

float rune_lv_ITEM::GetBaseValue(ProType type) const {
    return At(baseAttrs, FightEnumToIndexMapping::GetIndexByFightProType(type));
}

void rune_refine_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(ID, "ID");
    c.FieldTitle(rune_energy_lv, "rune_energy_lv");
    c.FieldTitle(gold, "gold");
}

void rune_type_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(ID, "ID");
    c.FieldTitle(rune_type_id, "rune_type_id");
    c.FieldTitle(skill_id, "skill_id");
    c.FieldTitle(iconset, "iconset");
    c.FieldTitle(iconimg, "iconimg");
    c.FieldTitle(frameset, "frameset");
    c.FieldTitle(frameimg, "frameimg");
}

void rune_type_s_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(ID, "ID");
    c.FieldTitle(type_des, "type_des");
}

// Clears both indexes first, so a second call rebuilds them without doubled entries. Rows of types
// 3, 1, 3 leave sortTypeItems with the first row of 1, then the first row of 3.
void rune_attribute_Table::InitData() {
    runeItems.Clear();
    sortTypeItems.Clear();
    const Ref<backpack::BackPackPublicPlugin> backpack = backpack::BackPackPublicPlugin::singleton();
    Dict<int, bool> seen;
    for (const Ref<rune_attribute_ITEM>& row : items()) {
        if (!row)
            continue;
        runeItems.GetOrAdd(row->rune_lv).GetOrAdd(row->rune_type_id).Set(row->rarity, row);
        if (backpack)
            backpack->AddItemLevelData(ItemType::Item_Rune, row->id, row->rune_lv, row->rarity);
        if (!seen.ContainsKey(row->rune_type_id)) {
            seen.Set(row->rune_type_id, true);
            sortTypeItems.Add(row);
        }
    }
    sortTypeItems.Sort([](const auto& a, const auto& b) { return a->rune_type_id < b->rune_type_id; });
}

// Walks down level, type and rarity, and a miss at one depth carries a null through to the end.
Ref<rune_attribute_ITEM> rune_attribute_Table::GetRuneByLvType(int type, int level, int rarity) const {
    const auto* types = runeItems.Find(level);
    const auto* rarities = types ? types->Find(type) : nullptr;
    const Ref<rune_attribute_ITEM>* row = rarities ? rarities->Find(rarity) : nullptr;
    return row ? *row : nullptr;
}

void Tables::Load() {
    if (hasLoad)
        return;
    // Set before the queueing, so a further call returns early and no table is queued twice.
    hasLoad = true;
    const Ref<TableMgr> tables = TableMgr::singleton();
    tables->WillLoadPublic<rune_attribute_Table>("rune_attribute");
    tables->WillLoadLocalized<rune_attribute_s_Table>("rune_attribute_s", TableMgr::ReplaceEnter);
    tables->WillLoadPublic<rune_lv_Table>("rune_lv");
    tables->WillLoadPublic<rune_refine_Table>("rune_refine");
    tables->WillLoadPublic<rune_type_Table>("rune_type");
    tables->WillLoadPublic<weapons_attribute_Table>("weapons_attribute");
    tables->WillLoadLocalized<weapons_attribute_s_Table>("weapons_attribute_s");
    tables->WillLoadPublic<weapons_evolve_Table>("weapons_evolve");
    tables->WillLoadPublic<weapons_lv_Table>("weapons_lv");
    tables->WillLoadLocalized<rune_type_s_Table>("rune_type_s");
}

void Tables::Init() {
    if (const Ref<rune_attribute_Table> runes = rune_attribute_Table::singleton())
        runes->InitData();
}

Ref<backpack::IITemTemplate> Tables::GetTemplateRune(int id) {
    return rune_attribute_Table::Find(id);
}

Ref<backpack::IITemSTemplate> Tables::GetSTemplateRune(int id) {
    return rune_attribute_s_Table::Find(id);
}

} // namespace game::weapon
