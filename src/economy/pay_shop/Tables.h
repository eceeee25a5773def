#pragma once

// "pay": what each store product gives, keyed by its product id. "AccumulatesPay" and "_s": the stages of top-up
// rebates, of which the client reads the groups and the titles.

#include "base/NullableString.h"
#include "tables/SingletonTable.h"

namespace game::pay_shop {

struct Pay_TableItem : TableItem {
    int t_id() const override { return m_id; }
    void CollectCustomFields(Columns& c) override;

    bool OtherExtra() const { return m_other_extra == 1; }

    int m_id = 0;
    int m_gold_now = 0;   // the diamonds it gives
    int m_gold_first = 0; // the bonus on the first purchase
    int m_gold_extra = 0; // the bonus on later ones
    int m_other_extra = 0;
    int m_buynum_limit = 0;  // purchases during a bonus activity that earn its bonus
    int m_gold_actcount = 0; // that bonus
};

struct PayTable : SingletonTable<PayTable, Pay_TableItem> {
    /// The platform only guards the look-up.
    static Ref<Pay_TableItem> GetItemByPlatAndId(int platid, int productid);
};

struct PayRebat_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    int pay_stage = 0;
    int reward_id = 0;
    int group = 0;
};

struct PayRebat_table : SingletonTable<PayRebat_table, PayRebat_ITEM> {
    /// Each group once, in row order.
    static List<int> GetGroups();
};

struct PayRebat_s_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    NullableString title;
};

struct PayRebat_s_table : SingletonTable<PayRebat_s_table, PayRebat_s_ITEM> {};

} // namespace game::pay_shop
