/*
 * Binds the columns of the two rebate tables to their fields and gathers the distinct groups.
 */
#include "economy/consume_rebate/Tables.h"

#include "tables/binding/Columns.h"

namespace game::consume_rebate {

void ConsumeRebat_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(consume_stage, "consume_stage");
    c.FieldTitle(reward_id, "reward_id");
    c.FieldTitle(group, "group");
}

void ConsumeRebat_s_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(title, "title");
}

List<int> ConsumeRebat_table::GetGroups() {
    List<int> groups;
    // A group is added when first met, so rows with groups 2, 1, 2 give 2, 1.
    for (const Ref<ConsumeRebat_ITEM>& row : items())
        if (!groups.Contains(row->group))
            groups.Add(row->group);
    return groups;
}

} // namespace game::consume_rebate
