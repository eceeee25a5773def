/*
 * Binds the columns of the four exploration tables to row fields and answers two lookups over the
 * loaded rows. The currency list is kept on its table after the first call, while the storehouse
 * search runs afresh each time.
 */
#include "modes/explore/Tables.h"

#include "tables/CellLists.h"
#include "tables/binding/Columns.h"

namespace game::explore {

void explore_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(ID, "ID");
    c.FieldTitle(systemOpenID, "systemOpenID");
    c.FieldTitle(dropID, "dropID");
    c.FieldTitle(rewardShow, "rewardShow");
    c.FieldTitle(moneyType, "moneyType");
    c.FieldTitle(count, "count");
    c.FieldTitle(mapimg, "mapimg");
    c.FieldTitle(coordinate, "coordinate");
}

void explore_ITEM::Init(TableInitType initType) {
    TableItem::Init(initType);
    // Cleared before the split, so a row set up again with an empty rewardShow keeps no earlier
    // rewards.
    ShowRewards.Clear();
    if (!rewardShow.empty())
        ShowRewards = CommonUtils::SplitArrayInt(rewardShow);
}

void explore_s_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(ID, "ID");
    c.FieldTitle(name, "name");
}

void storehouse_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(ID, "ID");
    c.FieldTitle(group, "group");
    c.FieldTitle(quality, "quality");
    c.FieldTitle(rewardID, "rewardID");
    c.FieldTitle(weight, "weight");
}

void storehousegroup_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(ID, "ID");
    c.FieldTitle(probability, "probability");
    c.FieldTitle(name, "name");
}

// Hands out the table's own list, not a copy; while it is empty a call scans the rows again.
List<int>& explore_Table::GetmoneyTypes() {
    if (!moneyTypes.IsEmpty())
        return moneyTypes;
    for (const Ref<explore_ITEM>& row : items())
        if (!moneyTypes.Contains(row->moneyType))
            moneyTypes.Add(row->moneyType);
    return moneyTypes;
}

// Both values must match; no match gives an empty list.
List<Ref<storehouse_ITEM>> storehouse_Table::GetItemsByGroup(int group, int quality) {
    List<Ref<storehouse_ITEM>> found;
    for (const Ref<storehouse_ITEM>& row : items())
        if (row->group == group && row->quality == quality)
            found.Add(row);
    return found;
}

} // namespace game::explore
