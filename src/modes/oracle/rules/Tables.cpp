/*
 * Binds table columns to row fields, derives the values that the columns do not hold, and queues
 * the tables for loading. Some values are derived at load, in Init and InitImp, from the row or
 * table itself. Others wait for the first call: AllStartCount needs the layouts of another table,
 * and GetItemByMysteriousManType builds its index when first asked. Both keep their result
 * afterwards, so they belong after loading.
 */
#include "modes/oracle/rules/Tables.h"

#include "base/Format.h"
#include "base/Text.h"
#include "modes/oracle/rules/Formwork.h"
#include "tables/AssertContont.h"
#include "tables/CellLists.h"
#include "tables/TableMgr.h"
#include "tables/binding/Columns.h"

namespace game::oracle {

// The strings are column titles in the data and have to match it. formworkArr and starCount are
// not bound because they are computed, from the formwork cell and from the layouts.
void oracle_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(unlock_id, "unlock_id");
    c.FieldTitle(show_id, "show_id");
    c.FieldTitle(earth_path, "earth_path");
    c.FieldTitle(bridge_path, "bridge_path");
    c.FieldTitle(formwork, "formwork");
    c.FieldTitle(unlock_onhook_id, "unlock_onhook_id");
    c.FieldTitle(openStarCount, "openStarCount");
}

// Needs formwork already filled from its column. The order of the ids is the order of the layers,
// and their number is what AllLayer returns.
void oracle_ITEM::Init(TableInitType initType) {
    TableItem::Init(initType);
    formworkArr = SplitToInts(formwork, -1);
}

// Summed on demand because the layouts are rows of another table, which Load queues later. Layouts
// with star_monster 2 and 1 count 3 and 2 stars, so the chapter has 5. An id without a layout adds
// nothing, and a total of 0 is summed again at the next call.
int oracle_ITEM::AllStartCount() {
    if (starCount > 0)
        return starCount;
    for (int formworkId : formworkArr)
        if (const Ref<Oracle_formwork_item> layout = Oracle_formwork_Table::Find(formworkId))
            starCount += layout->StarCount();
    return starCount;
}

// With rewards 11, 12 and 13, index 1 gives 12 and index 7 gives 13. A negative index also falls
// to the last entry, so -1 as a result comes from an absent or empty list, unless the list itself
// holds it.
int oracle_ITEM::GetRewardIdByIndex(const List<int>* rewards, int index) {
    if (!rewards || rewards->Count() == 0)
        return -1;
    return index >= 0 && index < rewards->Count() ? (*rewards)[index] : rewards->Last();
}

// Walks the cell text and the id list in step and stops at the shorter: the id looked up comes
// from the list, while the message quotes the number at the same place in the text.
void oracle_ITEM::CheckReward(AssertContont& check, const std::string& rewardStr, const List<int>& rewardArr,
                              const std::string& fieldName) {
    const List<int> parsed = CommonUtils::SplitArrayInt(rewardStr);
    for (int i = 0; i < parsed.Count() && i < rewardArr.Count(); ++i)
        check.CheckTable(
            "drop", rewardArr[i],
            Format("神谕战场:{0}字段: {1}数据:{2}在drop表不存在！", TableMgr::DataError(), fieldName, parsed[i]));
}

void oracle_ITEM::CheckImp(AssertContont& check) {
    // Values of 0 and below name no chapter, so only a positive one is looked up.
    if (unlock_id > 0)
        check.CheckTable(
            "Oracle", unlock_id,
            Format("神谕战场:{0}字段: unlock_id数据:{1}在oracle_ITEM表不存在！", TableMgr::DataError(), unlock_id));
    check.CheckModel(earth_path, "神谕战场地块资源不存在");
    check.CheckModel(bridge_path, "神谕战场桥资源不存在");
}

void oracle_ITEM_s_item::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(name, "name");
}

void Oracle_star_reward_item::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(OracleId, "OracleId");
    c.FieldTitle(starCount, "starCount");
    c.FieldTitle(reward_id, "reward_id");
    c.FieldTitle(personality_id, "personality_id");
    c.FieldTitle(personality_reward_id, "personality_reward_id");
}

void Oracle_item_effect::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(type, "type");
    c.FieldTitle(suc_weight, "suc_weight");
    c.FieldTitle(modelName, "modelName");
    c.FieldTitle(value1, "value1");
    c.FieldTitle(value2, "value2");
    c.FieldTitle(price, "price");
    c.FieldTitle(is_use, "is_use");
}

void Oracle_item_effect_s::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(name, "name");
    c.FieldTitle(des, "des");
    c.FieldTitle(iconset, "iconset");
    c.FieldTitle(iconimg, "iconimg");
}

// Splits one cell into two texts: "Heals you $ Chance {0}" leaves "Heals you" in des and "Chance
// {0}" in funcTips. Without a "$" the tip is empty, and anything after a second "$" is dropped.
void Oracle_item_effect_s::Init(TableInitType initType) {
    TableItem::Init(initType);
    // The sample texts are English, so only the blanks around the two pieces go.
    const List<std::string> pieces = CommonUtils::SplitArrayZero(des, '$');
    des = Trim(pieces[0]);
    funcTips = pieces.Count() > 1 ? Trim(pieces[1]) : "";
}

void Oracle_box_item::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(upToId, "upToId");
    c.FieldTitle(modelName, "modelName");
}

void Oracle_specialEffect_item::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(type, "type");
    c.FieldTitle(value1, "value1");
    c.FieldTitle(value2, "value2");
    c.FieldTitle(icon, "icon");
}

void Oracle_specialEffect_s_item::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(name, "name");
    c.FieldTitle(res, "res");
}

void Oracle_mysterious_man_item::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(mysterious_man_type, "mysterious_man_type");
    c.FieldTitle(opening_talk, "opening_talk");
    c.FieldTitle(farewell_talk, "farewell_talk");
    c.FieldTitle(again_talk, "again_talk");
    c.FieldTitle(result_talk1, "result_talk1");
    c.FieldTitle(result_talk2, "result_talk2");
    c.FieldTitle(first_option_id, "first_option_id");
    c.FieldTitle(ag_option_id, "ag_option_id");
}

void Oracle_option_item::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(jump_talk_id1, "jump_talk_id1");
    c.FieldTitle(jump_talk_id2, "jump_talk_id2");
    c.FieldTitle(jump_talk_id3, "jump_talk_id3");
}

void Oracle_option_s_item::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(title1, "title1");
    c.FieldTitle(title2, "title2");
    c.FieldTitle(title3, "title3");
}

void Oracle_merchant_item::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(item_reward, "item_reward");
    c.FieldTitle(item_weight, "item_weight");
    c.FieldTitle(if_oracle_item, "if_oracle_item");
}

void Oracle_weapon_item::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(skill_id, "skill_id");
    c.FieldTitle(skill_lv, "skill_lv");
    c.FieldTitle(price, "price");
    c.FieldTitle(iconset, "iconset");
    c.FieldTitle(iconimg, "iconimg");
}

void Oracle_weapon_s_item::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(name, "name");
    c.FieldTitle(res, "res");
}

void Oracle_effect_item::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    // Effects lie in numbered column groups, and the count of chooseType columns sets how many are
    // read. A wider table therefore needs no change here, as long as each group has its chooseType
    // column.
    c.ClassTitles(effectInfoArr, c.CountColumns("chooseType"), [&](OracleEffectInfo& info, int n) {
        c.FieldTitle(info.chooseType, {"chooseType{0}", n});
        c.FieldTitle(info.targetType, {"targetType{0}", n});
        c.FieldTitle(info.effectId, {"effectId{0}", n});
    });
}

// Groups the rows by chapter and then by star count: rows of chapter 3 for 5 and 10 stars become
// dic[3] with the keys 5 and 10. The base call comes first because the loop reads the loaded rows,
// and the clearing keeps rows of an earlier load out.
void Oracle_star_reward_Table::InitImp(TableInitType initType) {
    SingletonTable::InitImp(initType);
    dic.Clear();
    for (const Ref<Oracle_star_reward_item>& row : items())
        dic.GetOrAdd(row->OracleId).Set(row->starCount, row);
}

// The pointer leads into dic, so it must not be kept across another InitImp, which clears that
// dictionary.
const Dict<int, Ref<Oracle_star_reward_item>>* Oracle_star_reward_Table::GetAllRewardsByOracleID(int oracleID) const {
    return dic.Find(oracleID);
}

// Scans the rows on each call and gives null when no row has the type, which callers such as
// GetReduceHpRate have to test.
Ref<Oracle_item_effect> Oracle_effect_Table::GetItemBySkillType(OracleEnum::OracleItemSkillType type) {
    for (const Ref<Oracle_item_effect>& row : items())
        if (row->skillType() == type)
            return row;
    return nullptr;
}

Ref<Oracle_mysterious_man_item>
Oracle_mysterious_man_Table::GetItemByMysteriousManType(OracleEnum::MysticalPersonType type) {
    // The index is built only while it is empty; once filled, an unknown type gives null without
    // another scan. When several rows share a type the last one stays, unlike in
    // GetItemBySkillType, where the first wins.
    if (!MysteriousManDic.ContainsKey(type) && MysteriousManDic.IsEmpty())
        for (const Ref<Oracle_mysterious_man_item>& row : items())
            MysteriousManDic.Set(row->personType(), row);
    return MysteriousManDic.Get(type);
}

void Oracle_merchant_Table::InitImp(TableInitType initType) {
    SingletonTable::InitImp(initType);
    // Reset first, so that a repeated load does not add to the old sums. A plain drop of weight 30
    // and skill items of 50 and 20 give sumWeight 100 and sumItemWeight 70.
    sumWeight = sumItemWeight = 0;
    for (const Ref<Oracle_merchant_item>& row : items()) {
        sumWeight += row->item_weight;
        if (row->if_oracle_item != -1)
            sumItemWeight += row->item_weight;
    }
}

// Nothing is drawn here; the result is the set of candidates. Each value is the weapon's place in
// the full sorted list, not among those left, so that it still matches a weight list laid out by
// that order: ids 1, 2 and 3 without 2 give 1 -> 0 and 3 -> 2. A null list excludes nothing.
Dict<int, int> Oracle_weapon_Table::RandomItem(int, const List<int>* excludeList) {
    Dict<int, int> candidates;
    const List<Ref<Oracle_weapon_item>>& all = AllItems();
    for (int i = 0; i < all.Count(); ++i)
        if (!excludeList || !excludeList->Contains(all[i]->id))
            candidates.Add(all[i]->id, i);
    return candidates;
}

// The names are those of the data tables and do not always follow the class: Oracle_effect_Table
// reads "Oracle_item_effect", while "Oracle_effect" belongs to Oracle_effect_item_Table. Swapping
// the two would bind rows to the wrong columns. Text tables go through WillLoadLocalized with
// ReplaceEnter, the others through WillLoadPublic.
void Tables::Load() {
    const Ref<TableMgr> tables = TableMgr::singleton();
    tables->WillLoadPublic<oracle_Table>("Oracle");
    tables->WillLoadPublic<Oracle_star_reward_Table>("Oracle_star_reward");
    tables->WillLoadPublic<Oracle_effect_Table>("Oracle_item_effect");
    tables->WillLoadLocalized<Oracle_effect_s_Table>("Oracle_item_effect_s", TableMgr::ReplaceEnter);
    tables->WillLoadPublic<Oracle_formwork_Table>("Oracle_formwork");
    tables->WillLoadPublic<Oracle_box_Table>("Oracle_box");
    tables->WillLoadPublic<Oracle_specialEffect_Table>("Oracle_specialEffect");
    tables->WillLoadPublic<Oracle_mysterious_man_Table>("Oracle_mysterious_man");
    tables->WillLoadPublic<Oracle_merchant_Table>("Oracle_merchant");
    tables->WillLoadPublic<Oracle_weapon_Table>("Oracle_weapon");
    tables->WillLoadPublic<Oracle_effect_item_Table>("Oracle_effect");
    tables->WillLoadPublic<Oracle_option_item_Table>("Oracle_option");
    tables->WillLoadLocalized<Oracle_option_s_item_Table>("Oracle_option_s", TableMgr::ReplaceEnter);
    tables->WillLoadLocalized<oracle_s_Table>("Oracle_s", TableMgr::ReplaceEnter);
    tables->WillLoadLocalized<Oracle_weapon_s_Table>("Oracle_weapon_s", TableMgr::ReplaceEnter);
    tables->WillLoadLocalized<Oracle_specialEffect_s_Table>("Oracle_specialEffect_s", TableMgr::ReplaceEnter);
}

} // namespace game::oracle
