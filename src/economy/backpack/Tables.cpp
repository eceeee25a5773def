/*
 * Binds the columns of the item tables to their rows, checks the values and prepares derived data.
 * The columns and checks that normal and usable items share are in two helpers, so a shared column
 * is added once for both. When the normal table is initialised it also groups its rows by child
 * type, which is what the plugin's child template queries return.
 */
#include "economy/backpack/Tables.h"

#include "base/Format.h"
#include "base/Numeric.h"
#include "tables/AssertContont.h"
#include "tables/CellLists.h"
#include "tables/TableMgr.h"
#include "tables/binding/Columns.h"

namespace game::backpack {
namespace {

void BindCommonColumns(ItemTemplateRow& row, Columns& c) {
    c.FieldTitle(row.id, "id");
    c.FieldTitle(row.qlty, "qlty");
    c.FieldTitle(row.model, "model");
    c.FieldTitle(row.price, "price");
    c.FieldTitle(row.rmb_price, "RMB_price");
    c.FieldTitle(row.stack, "stack");
    c.FieldTitle(row.iconset, "iconset");
    c.FieldTitle(row.iconimg, "iconimg");
    c.FieldTitle(row.frameset, "frameset");
    c.FieldTitle(row.frameimg, "frameimg");
    c.FieldTitle(row.access_type, "access_type");
}

// IsSingleItem compares stack with 1, so a stack of at least 1 is demanded here; the quality must
// be a defined value of its enum.
void CheckCommonColumns(const ItemTemplateRow& row, AssertContont& check) {
    check.True(row.stack > 0, "道具:" + TableMgr::DataError() + " stack 数量必须大于0");
    check.CheckEnum<ItemQualityEnum>(ToText(row.qlty), "");
}

} // namespace

void ItemTextRow::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(name, "name");
    c.FieldTitle(tips, "tips");
    c.FieldTitle(usepath, "usepath");
    c.FieldTitle(getpath, "getpath");
}

void ItemTextRow::Init(TableInitType initType) {
    TableItem::Init(initType);
    // The text is split once at load: tips keeps the first part and funcTips receives the second,
    // so later readers of tips no longer see the whole cell.
    std::tie(tips, funcTips) = CommonUtils::SplitTips(tips);
}

void item_ITEM::CollectCustomFields(Columns& c) {
    BindCommonColumns(*this, c);
    c.FieldTitle(iconsetB, "iconsetB");
    c.FieldTitle(iconimgB, "iconimgB");
    c.FieldTitle(child_type, "child_type");
}

void item_ITEM::CheckImp(AssertContont& check) {
    // Values are checked only when the tables are initialised for the server; other loads skip
    // this.
    if (check.initType() != TableInitType::Server)
        return;
    CheckCommonColumns(*this, check);
    check.CheckEnum<ItemChildType>(ToText(child_type), "");
}

void itemTable::InitImp(TableInitType initType) {
    Table::InitImp(initType);
    for (const Ref<item_ITEM>& row : items()) {
        childItems.GetOrAdd(row->I_itemChildType()).Add(row);
        // A row without texts is left out of this list, so positions in childItems and childSItems
        // need not match. Pair the two by id, not by index.
        if (const Ref<item_s_ITEM> texts = item_s_Table::Find(row->id))
            childSItems.GetOrAdd(row->I_itemChildType()).Add(texts);
    }
}

void item_use_ITEM::CollectCustomFields(Columns& c) {
    BindCommonColumns(*this, c);
    c.FieldTitle(_useType, "use_type");
    c.FieldTitle(p1, "p1");
    c.FieldTitle(p2, "p2");
    c.FieldTitle(p3, "p3");
    c.FieldTitle(p4, "p4");
    c.FieldTitle(p5, "p5");
}

void item_use_ITEM::CheckImp(AssertContont& check) {
    if (check.initType() == TableInitType::Server)
        CheckCommonColumns(*this, check);
}

int item_use_ITEM::rewardId() const {
    // The parameter columns are read as floats, so the id has to be converted back to an int.
    return ToInt(p1);
}

void ChangeItem_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(itemType, "itemType");
    c.FieldTitle(itemId, "itemId");
    c.FieldTitle(count, "count");
    c.FieldTitle(change_itemType, "change_itemType");
    c.FieldTitle(change_ItemId, "change_ItemId");
    c.FieldTitle(change_Count, "change_Count");
}

int ChangeItem_ITEM::GetNewCount(int nowC) const {
    // The cast comes before the division so that the ratio keeps its fraction. With count 2 and
    // change_Count 3, 5 pieces give 1.5 * 5 = 7.5, rounded up to 8; whole-number division would
    // make the ratio 1 and give 5.
    return CeilToInt(static_cast<float>(change_Count) / count * nowC);
}

} // namespace game::backpack
