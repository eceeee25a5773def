/*
 * Converts a drop's contents into two other forms: flat net records, which DropLogic merges and
 * shows as cells, and a reward set. Both walk the currencies first and then the items.
 */
#include "economy/drop/api/DropData.h"

#include "economy/backpack/api/BackpackRewards.h"
#include "economy/money/api/MoneyRewards.h"

namespace game::drop {

// One record per entry, with nothing merged: two stacks of the same item stay two records until
// DropLogic merges them for display.
Ref<DropNetData> DropData::GetNetData() const {
    const auto net = New<DropNetData>();
    for (const Ref<money::IMoney>& currency : moneys) {
        const Ref<DropNetMoney> entry = net->moneys.Add(New<DropNetMoney>());
        entry->templateID = currency->I_templateID();
        entry->count = currency->I_count();
        entry->type = currency->I_type();
    }
    for (const Ref<backpack::IItem>& item : items) {
        const Ref<DropNetItem> entry = net->items.Add(New<DropNetItem>());
        entry->quality = item->I_quality();
        entry->templateID = item->I_templateID();
        entry->itemType = item->I_itemType();
        entry->count = item->I_count();
    }
    net->heros = heros;
    net->rewards = rewards;
    return net;
}

// Currencies go in by type and count alone, so their template ids are not carried over.
Ref<RewardSet> DropData::GetRewardSet() const {
    const auto set = New<RewardSet>();
    for (const Ref<money::IMoney>& currency : moneys)
        money::MoneyRewardSetExt::AddMoney(*set, currency->I_type(), currency->I_count());
    for (const Ref<backpack::IItem>& item : items)
        backpack::BackpackRewardSetExt::AddItem(*set, *item);
    set->AddRewardList(rewards);
    return set;
}

} // namespace game::drop
