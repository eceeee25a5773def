/*
 * Binds the columns of the gift tables and of the tables that grade meals and dates and reward
 * them, and checks each gift's stack size. Numbered columns are not named one by one: BindByPrefix
 * gathers them into a list, whose length follows the table.
 */
#include "social/city_walk/Tables.h"

#include "tables/AssertContont.h"
#include "tables/TableMgr.h"
#include "tables/binding/Columns.h"

namespace game::city_walk {
namespace {

/// Every column whose title begins with the prefix, in column order.
void BindByPrefix(Columns& c, List<int>& list, std::string_view prefix) {
    // Cleared first, so that binding the same row again does not append a second set.
    list.Clear();
    // Position comes from column order alone; digits in a title are not read. With foodtype1,
    // foodtype2 and foodtype3 in that order, the list has elements 0 to 2.
    for (const std::string& name : c.columeNames())
        if (name.starts_with(prefix))
            c.FieldTitle(list.Add(0), name);
}

} // namespace

void item_gift_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(gift_type, "gift_type");
    c.FieldTitle(qlty, "qlty");
    c.FieldTitle(iconset, "iconset");
    c.FieldTitle(iconimg, "iconimg");
    c.FieldTitle(frameset, "frameset");
    c.FieldTitle(frameimg, "frameimg");
    c.FieldTitle(price, "price");
    c.FieldTitle(rmb_price, "RMB_price");
    c.FieldTitle(stack, "stack");
    c.FieldTitle(useTarget, "useTarget");
    c.FieldTitle(love, "love");
    c.FieldTitle(access_type, "access_type");
}

void item_gift_ITEM::CheckImp(AssertContont& check) {
    // Reported only: the row stays, and the backpack still lists it.
    check.True(stack > 0, "礼物：" + TableMgr::DataError() + " stack 数量必须大于0");
}

void item_gift_s_ITEM::CollectCustomFields(Columns& c) {
    ItemTextRow::CollectCustomFields(c);
    c.FieldTitle(giftTypeName, "gift_name");
}

void evaluate_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    BindByPrefix(c, foodtypes, "foodtype");
    BindByPrefix(c, datingtypes, "datingtype");
}

void evaluate_talk_reward_ITEM::CollectCustomFields(Columns& c) {
    // The lists are read by level - 1, so the columns of each prefix must stand in level order,
    // best first: level 3 is the third column with that prefix.
    c.FieldTitle(id, "id");
    BindByPrefix(c, evaluate_food_Arr, "evaluate_id_food");
    BindByPrefix(c, evaluate_moneyCount_food_Arr, "money_value_food");
    BindByPrefix(c, favour_value_food, "favour_value_food");
    BindByPrefix(c, evaluate_dating_Arr, "evaluate_id_dating");
    BindByPrefix(c, evaluate_moneyCount_dating_Arr, "money_value_dating");
    BindByPrefix(c, favour_value_dating, "favour_value_dating");
}

void keepsake_reward_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(win_link, "win_link");
    c.FieldTitle(drop_num, "drop_num");
}

} // namespace game::city_walk
