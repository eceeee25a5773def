/*
 * Binds the columns of the pay and rebate tables to row fields by their titles, and answers two
 * questions about the loaded rows: which product an id names, and which rebate groups exist. Both
 * answers cope with a table that is absent, giving null or an empty list.
 */
#include "economy/pay_shop/Tables.h"

#include "framework/log/MyLog.h"
#include "tables/TableMgr.h"
#include "tables/binding/Columns.h"
#include "tables/rows/platform/Platform_Table.h"

namespace game::pay_shop {

void Pay_TableItem::CollectCustomFields(Columns& c) {
    c.FieldTitle(m_id, "id");
    c.FieldTitle(m_gold_now, "gold_now");
    c.FieldTitle(m_gold_first, "gold_first");
    c.FieldTitle(m_gold_extra, "gold_extra");
    c.FieldTitle(m_other_extra, "other_extra");
    c.FieldTitle(m_buynum_limit, "buynum_limit");
    c.FieldTitle(m_gold_actcount, "gold_actcount");
}

// An unknown platform gives null even for a product that exists. The platform row itself is not
// used further.
Ref<Pay_TableItem> PayTable::GetItemByPlatAndId(int platid, int productid) {
    const Ref<TableMgr> tables = TableMgr::singleton();
    if (!tables || !tables->platform || !tables->platform->GetItemByID(platid)) {
        MyLog::LogError("PayTable GetItemByPlatAndId plat==null,platid={0}", platid);
        return nullptr;
    }
    const Ref<Pay_TableItem> product = Find(productid);
    // A missing product is logged and then returned as null, so callers must test the result.
    if (!product)
        MyLog::LogError("PayTable GetItemByPlatAndId product==null,productid={0}", productid);
    return product;
}

void PayRebat_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(pay_stage, "pay_stage");
    c.FieldTitle(reward_id, "reward_id");
    c.FieldTitle(group, "group");
}

// Rows of groups 2, 1, 2 give the list 2, 1.
List<int> PayRebat_table::GetGroups() {
    List<int> groups;
    if (const Ref<PayRebat_table> table = singleton())
        for (const Ref<PayRebat_ITEM>& row : table->items())
            if (!groups.Contains(row->group))
                groups.Add(row->group);
    return groups;
}

void PayRebat_s_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(title, "title");
}

} // namespace game::pay_shop
