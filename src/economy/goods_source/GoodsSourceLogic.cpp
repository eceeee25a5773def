/*
 * Links items to the places where they can be got, and answers queries for them. Registering a
 * source stores it under its link and calls the expander of that goods type, which reports the
 * link's items back through RegisterGoodsTemplate. A query then joins the two sides: from the item
 * to its links, from each link to its sources, filtered by the item's Access row. The joined list
 * is cached per item, while the enable flags are refreshed at each query. The remaining methods
 * create the widgets that show the result.
 */
#include "economy/goods_source/GoodsSourceLogic.h"

#include "economy/goods_source/Tables.h"
#include "framework/log/ILog.h"
#include "ui/core/Instances.h"

namespace game::goods_source {

namespace {

// A place is identified by system and id together, since ids may repeat between systems.
bool HasPlace(const List<Ref<SourceTemplate>>& sources, SourceType sourceType, int sourceID) {
    return sources.Exists(
        [&](const auto& held) { return held->sourceType == sourceType && held->sourceID == sourceID; });
}

} // namespace

void GoodsSourceData::Add(GoodsType goodsType, const Ref<SourceTemplate>& source) {
    List<Ref<SourceTemplate>>& sources = items.GetOrAdd(goodsType);
    // Duplicates are sought only within this goods type. A place reached through both a drop and a
    // shop is listed twice and counted twice.
    if (HasPlace(sources, source->sourceType, source->sourceID))
        return;
    sources.Add(source);
    ++count;
}

// Links registered earlier are not expanded now; that takes another RegisterSourceTemplate call
// for them.
void GoodsSourceLogic::RegisterGoodsTypeLogic(GoodsType goodsType, const Ref<IGoodsTypeTemplate>& expander) {
    goodsTypeLogics.Set(goodsType, expander);
    // The named object lives to the end of the function and so covers the Log call. An unnamed
    // temporary would be gone before it.
    const UnShowLogBlock unshown = MyLog::BeginUnShowBlock();
    MyLog::Log("RegisterGoodsTypeLogic goodsType:{0}", goodsType);
}

void GoodsSourceLogic::RegisterSourceTemplate(GoodsType goodsType, SourceType sourceType, int sourceID,
                                              const std::string& desc, int ID,
                                              const Ref<GoodsSourceActionTemplate>& actionTemplate) {
    List<Ref<SourceTemplate>>& sources = sourcesTemplate.GetOrAdd(goodsType).GetOrAdd(ID);
    if (!HasPlace(sources, sourceType, sourceID)) {
        const Ref<SourceTemplate> source = sources.Add(New<SourceTemplate>());
        source->sourceType = sourceType;
        source->sourceID = sourceID;
        source->desc = desc;
        source->actionTemplate = actionTemplate;
    }
    // Runs for repeated sources too. That adds no duplicates, because RegisterGoodsTemplate checks
    // for the link first. When the expander is absent or already destroyed, the source is stored
    // but its items are not linked.
    if (const Ref<IGoodsTypeTemplate> expander = goodsTypeLogics.Get(goodsType).Lock())
        expander->RegisterGoodsTypeTemplate(goodsType, sourceType, ID);
}

void GoodsSourceLogic::RegisterGoodsTemplate(GoodsType goodsType, int ID, int itemType, int itemID, int access_type) {
    if (!Access_Table::Find(access_type))
        return;
    Goods& goods = goodsTemplate.GetOrAdd(itemType).GetOrAdd(itemID);
    // This test has to come before GetOrAdd below, which makes the links non-empty. So the first
    // registration fixes the access type, and later ones only add links.
    if (goods.links.IsEmpty())
        goods.accessType = access_type;
    if (List<int>& links = goods.links.GetOrAdd(goodsType); !links.Contains(ID))
        links.Add(ID);
}

Ref<GoodsSourceData> GoodsSourceLogic::GetGoodsSourceData(int itemType, int itemID) {
    // Find gives a pointer into goodsTemplate. It stays usable below because CollectSources adds
    // entries to sourcesTemplate only.
    Goods* const goods = goodsTemplate.GetOrAdd(itemType).Find(itemID);
    const Ref<Access_ITEM> access = goods ? Access_Table::Find(goods->accessType) : nullptr;
    if (!access || access->systems.IsEmpty())
        return nullptr;
    // An empty result is cached as well, so sources and links have to be registered before the
    // item's first query. Every caller receives this same object.
    if (!goods->cache)
        goods->cache = CollectSources(*goods, access->systems);
    const Ref<GoodsSourceData> data = goods->cache;
    ChangeEnableState(*data);
    return data;
}

// With allowed systems 16 and 41, a link that holds sources of ZhanBu (16) and Oracle (1)
// contributes only the first.
Ref<GoodsSourceData> GoodsSourceLogic::CollectSources(const Goods& goods, const List<int>& allowedSystems) {
    const auto data = New<GoodsSourceData>();
    for (const auto& [goodsType, links] : goods.links)
        for (const int link : links)
            for (const Ref<SourceTemplate>& source : sourcesTemplate.GetOrAdd(goodsType).Get(link))
                if (allowedSystems.Contains(static_cast<int>(source->sourceType)))
                    data->Add(goodsType, source);
    return data;
}

// The data is const, but the sources are shared objects, so the new state shows in every list that
// holds them. A source whose action is gone keeps its last value, which is false if it was never
// refreshed.
void GoodsSourceLogic::ChangeEnableState(const GoodsSourceData& data) {
    for (const auto& [goodsType, sources] : data.items)
        for (const Ref<SourceTemplate>& source : sources)
            if (const Ref<GoodsSourceActionTemplate> action = source->actionTemplate.Lock())
                source->enable = action->IsEnable(source);
}

Ref<IGoodsSourceGrid> GoodsSourceLogic::CreatGrid(const Ref<GoodsSourceData>& goodsSourceData,
                                                  const Ref<Node>& pTransform, bool isSpecial,
                                                  const SourceClick& clickAction,
                                                  const Ref<GoodSourceItemData>& itemData) {
    // The flag is used twice: here it selects the layout, and SetData receives it again for the
    // content.
    const auto grid = CreateWidget<IGoodsSourceGrid>(
        isSpecial ? "UI/GoodsSource/GoodsSourceGridSpecial" : "UI/GoodsSource/GoodsSourceGrid", pTransform);
    grid->SetData(goodsSourceData, isSpecial, clickAction, itemData);
    return grid;
}

Ref<IGoodsSourceGridItem> GoodsSourceLogic::CreatGridItem(const Ref<SourceTemplate>& sourceTemplate,
                                                          const Ref<Node>& pTransform) {
    const auto row = CreateWidget<IGoodsSourceGridItem>("UI/GoodsSource/GoodsSourceGridItem", pTransform);
    row->SetData(sourceTemplate);
    return row;
}

// Differs from CreatGridItem only in the layout that it loads; both fill the same row interface.
Ref<IGoodsSourceGridItem> GoodsSourceLogic::CreatGridSpecialItem(const Ref<SourceTemplate>& sourceTemplate,
                                                                 const Ref<Node>& pTransform) {
    const auto row = CreateWidget<IGoodsSourceGridItem>("UI/GoodsSource/GoodsSourceGridSpecialItem", pTransform);
    row->SetData(sourceTemplate);
    return row;
}

} // namespace game::goods_source
