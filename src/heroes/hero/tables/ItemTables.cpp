/*
 * Binds the columns of the experience item and hero piece tables to row fields, then derives and
 * checks what single cells cannot give. Init turns bound fields into structured data, so it needs
 * the binding done first; CheckImp reports rows that break a rule, and InitImp indexes a whole
 * table. Some answers come from other tables: a piece takes its quality from the hero row with its
 * own id, and an experience item needs a matching text row.
 */
#include "heroes/hero/api/ItemTables.h"

#include "base/Format.h"
#include "tables/AssertContont.h"
#include "tables/TableMgr.h"
#include "tables/binding/Columns.h"
#include "tables/rows/heroes/HeroTable.h"

namespace game::hero {

void item_exp_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(qlty, "qlty");
    c.FieldTitle(iconset, "iconset");
    c.FieldTitle(iconimg, "iconimg");
    c.FieldTitle(frameset, "frameset");
    c.FieldTitle(frameimg, "frameimg");
    c.FieldTitle(price, "price");
    c.FieldTitle(rmb_price, "RMB_price");
    c.FieldTitle(stack, "stack");
    c.FieldTitle(useTarget, "useTarget");
    c.FieldTitle(exp, "exp");
    c.FieldTitle(access_type, "access_type");
}

void item_exp_ITEM::CheckImp(AssertContont& check) {
    check.True(stack > 0, "经验卡:" + TableMgr::DataError() + " stack 数量必须大于0");
    // Looks into another table, so the item_exp_s rows must be loaded before the checks run, or
    // valid ids would be reported too.
    check.True(item_exp_s_Table::Find(id) != nullptr,
               Format("经验卡:{0}字段:id数据:{1}在item_exp_s表不存在", TableMgr::DataError(), id));
}

void piece_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(iconset, "iconset");
    c.FieldTitle(iconimg, "iconimg");
    c.FieldTitle(frameset, "frameset");
    c.FieldTitle(frameimg, "frameimg");
    c.FieldTitle(stack, "stack");
    c.FieldTitle(usepath, "usepath");
    c.FieldTitle(getpath, "getpath");
    c.FieldTitle(zb_rates, "zb_rates");
    c.FieldTitle(zb_stage_ID, "zb_stage_ID");
    c.FieldTitle(zb_currency_tp, "zb_currency_tp");
    c.FieldTitle(zb_currency_count, "zb_currency_count");
    c.FieldTitle(access_type, "access_type");
    c.FieldTitle(price, "price");
    c.FieldTitle(rmb_price, "RMB_price");
    // Field and column differ in name here; the sheet's title is what counts for the binding.
    c.FieldTitle(isCanDivine, "isexchange");
    c.FieldTitle(reward1_lower, "reward1_lower");
    c.FieldTitle(reward1_upper, "reward1_upper");
    c.FieldTitle(reward1_weight, "reward1_weight");
    c.FieldTitle(reward2_lower, "reward2_lower");
    c.FieldTitle(reward2_upper, "reward2_upper");
    c.FieldTitle(reward2_weight, "reward2_weight");
    c.FieldTitle(reward3_lower, "reward3_lower");
    c.FieldTitle(reward3_upper, "reward3_upper");
    c.FieldTitle(reward3_weight, "reward3_weight");
}

void piece_ITEM::Init(TableInitType initType) {
    ItemTemplateRow::Init(initType);
    // Cleared first, so that a repeated Init does not leave six entries. All three groups go in
    // unconditionally: index 0 is reward1 even when its numbers are zero.
    RewardDatas.Clear();
    RewardDatas.Add({reward1_lower, reward1_upper, reward1_weight});
    RewardDatas.Add({reward2_lower, reward2_upper, reward2_weight});
    RewardDatas.Add({reward3_lower, reward3_upper, reward3_weight});
}

void piece_ITEM::CheckImp(AssertContont& check) {
    check.True(stack > 0, "碎片:" + TableMgr::DataError() + " stack 数量必须大于0");
}

// The piece row binds no quality column. Its id doubles as the hero's id, and without such a hero
// the quality is 1.
backpack::ItemQualityEnum piece_ITEM::I_qlty() const {
    const Ref<hero_ITEM> hero = HeroTable::Find(id);
    return backpack::ItemQualityEnum{hero ? hero->rarity : 1};
}

void piece_s_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(name, "name");
    c.FieldTitle(tips, "tips");
}

const List<Ref<item_exp_ITEM>>& item_exp_Table::sortItems() {
    // Sorts a copy on first use, so items() keeps its own order. An empty table never fills the
    // cache and comes through here on each call.
    if (_sortItems.Count() == 0) {
        List<Ref<item_exp_ITEM>> sorted = items();
        sorted.Sort([](const Ref<item_exp_ITEM>& a, const Ref<item_exp_ITEM>& b) { return a->qlty < b->qlty; });
        _sortItems = std::move(sorted);
    }
    return _sortItems;
}

void piece_Table::InitImp(TableInitType initType) {
    // Rows with zb_stage_ID 5, 7, 5 give two lists, the one under 5 holding two rows in table
    // order.
    onhookUnLockPieces.Clear();
    for (const Ref<piece_ITEM>& row : items())
        onhookUnLockPieces.GetOrAdd(row->zb_stage_ID).Add(row);
}

} // namespace game::hero
