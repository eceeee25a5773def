/*
 * Previews drops from the tables and shows drop contents as grid cells. GetDrop expands a row into
 * its templates, their lines and finally currencies and items; the reward set and the goods source
 * registration both build on it. Both AddGropGrids overloads end in the one that takes net
 * records, which merges equal goods before it creates cells. At start the logic registers itself
 * with the goods sources, which call back RegisterGoodsTypeTemplate for each drop source
 * registered afterwards.
 */
#include "economy/drop/DropLogic.h"

#include "economy/backpack/api/BackPackPublicPlugin.h"
#include "economy/backpack/api/IBackPackLogic.h"
#include "economy/drop/Tables.h"

namespace game::drop {

using namespace backpack;
using namespace goods_source;
using namespace money;

namespace {

// The template id is left out: entries of one type merge, and the total keeps the template id of
// the first, which later picks the currency to show.
bool IsSame(const DropNetMoney& a, const DropNetMoney& b) {
    return a.type == b.type;
}

// Quality counts here, so the same template in two qualities gets two cells.
bool IsSame(const DropNetItem& a, const DropNetItem& b) {
    return a.itemType == b.itemType && a.templateID == b.templateID && a.quality == b.quality;
}

/// The totals are copies, so that a drop can be shown again.
template <class Entry>
void Merge(List<Ref<Entry>>& totals, const List<Ref<Entry>>& entries) {
    // Totals keep the order of first appearance. Counts 3 and 2 of one item become a single total
    // of 5.
    for (const Ref<Entry>& entry : entries) {
        if (const Ref<Entry> total = totals.Find([&](const Ref<Entry>& held) { return IsSame(*held, *entry); }))
            total->count += entry->count;
        else
            totals.Add(New<Entry>(*entry));
    }
}

void Fit(ICountableGrid& cell, bool showNum, Vector2 wh) {
    cell.SetCountVisible(showNum);
    if (wh != Vector2())
        cell.SetWH(wh);
}

} // namespace

// Must run before any drop source is registered, because a link is expanded only at the moment
// when a source is registered under it.
void DropLogic::OnStart() {
    GetPlayerLogic<IGoodsSourceLogic>()->RegisterGoodsTypeLogic(GoodsType::Drop, this);
}

Ref<DropData> DropLogic::GetDrop(int id) const {
    const Ref<drop_ITEM> row = id > 0 ? DropTable::Find(id) : nullptr;
    if (!row)
        return nullptr;
    // Unknown template ids are skipped, so a row whose templates are all missing gives an empty
    // drop, not null.
    List<Reward> all;
    for (const int templateId : row->GetDropAllTemples())
        if (const Ref<droptemple_ITEM> dropTemplate = DropTemplateTable::Find(templateId))
            all.AddRange(GetDropAllItems(*dropTemplate));

    const auto purse = GetPlayerLogic<IMoneyPublicLogic>();
    const auto bag = GetPlayerLogic<IBackPackPublicLogic>();
    const auto drop = New<DropData>();
    // Rewards of other main types are left out, as are goods for which the logic returns null. The
    // heros and rewards lists stay empty.
    for (const Reward& goods : all) {
        if (goods.mainType == eRewardType::Money) {
            if (const Ref<IMoney> currency = purse->GetMoneyItem(goods.id, goods.count))
                drop->moneys.Add(currency);
        } else if (goods.mainType == eRewardType::BackPack) {
            if (const Ref<IItem> item = bag->GeBackPackItem(goods.id, goods.count, ItemType{goods.subType}))
                drop->items.Add(item);
        }
    }
    return drop;
}

Ref<RewardSet> DropLogic::GetDropRewardSet(int id) const {
    const Ref<DropData> drop = GetDrop(id);
    return drop ? drop->GetRewardSet() : nullptr;
}

DropGrids DropLogic::AddGropGrids(const List<Ref<DropNetData>>& drops, const Ref<Node>& parent, bool showNum,
                                  Vector2 wh) {
    DropNetData total;
    for (const Ref<DropNetData>& drop : drops) {
        Merge(total.moneys, drop->moneys);
        Merge(total.items, drop->items);
    }

    const auto purse = GetPlayerLogic<IMoneyLogic>();
    const auto bag = GetPlayerLogic<IBackPackLogic>();
    DropGrids grids;
    // Cells are created from the merged totals, so only the moneys and items of the records are
    // shown, not their heros or rewards.
    for (const Ref<DropNetMoney>& entry : total.moneys)
        if (const Ref<IMoney> currency = purse->GetMoneyItem(entry->templateID, entry->count))
            Fit(*grids.moneyGrids.Add(purse->CreatGrid(currency, parent)), showNum, wh);
    for (const Ref<DropNetItem>& entry : total.items)
        if (const Ref<IItem> item = bag->GeBackPackItem(entry->templateID, entry->count, entry->itemType))
            Fit(*grids.itemGrids.Add(bag->CreatGrid(item, parent)), showNum, wh);
    return grids;
}

DropGrids DropLogic::AddGropGrids(const List<Ref<DropData>>& drops, const Ref<Node>& parent, bool showNum, Vector2 wh) {
    List<Ref<DropNetData>> records;
    for (const Ref<DropData>& drop : drops)
        records.Add(drop->GetNetData());
    return AddGropGrids(records, parent, showNum, wh);
}

// Registers items only, so currencies get no source through a drop. Items from special lines are
// missing too, since GetDrop does not list them. An item found in several templates is registered
// repeatedly, but the goods sources keep one link.
void DropLogic::RegisterGoodsTypeTemplate(GoodsType goodsType, SourceType, int ID) {
    const Ref<DropData> drop = GetDrop(ID);
    if (!drop)
        return;
    const auto sources = GetPlayerLogic<IGoodsSourceLogic>();
    for (const Ref<IItem>& item : drop->items)
        if (const Ref<IITemTemplate> row = TemplateOf(*item))
            sources->RegisterGoodsTemplate(goodsType, ID, static_cast<int>(item->I_itemType()), item->I_templateID(),
                                           row->I_access_type());
}

} // namespace game::drop
