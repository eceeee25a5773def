/*
 * Declares the registry behind item sources and the state it joins. Goods and sources are kept in
 * separate maps that meet in the link, a pair of goods type and id, so either side can grow
 * without knowing the other. CollectSources does the join for one item, and ChangeEnableState
 * updates the outcome before it is handed out.
 */
#pragma once

#include "economy/goods_source/api/IGoodsSourceLogic.h"
#include "shell/player/PlayerLogicPublic.h"

namespace game::goods_source {

class GoodsSourceLogic final : public PlayerLogicPublicSingleton<GoodsSourceLogic>, public IGoodsSourceLogic {
public:
    void RegisterGoodsTypeLogic(GoodsType goodsType, const Ref<IGoodsTypeTemplate>& expander) override;
    void RegisterSourceTemplate(GoodsType goodsType, SourceType sourceType, int sourceID, const std::string& desc,
                                int ID, const Ref<GoodsSourceActionTemplate>& actionTemplate) override;
    void RegisterGoodsTemplate(GoodsType goodsType, int ID, int itemType, int itemID, int access_type) override;
    Ref<GoodsSourceData> GetGoodsSourceData(int itemType, int itemID) override;
    Ref<IGoodsSourceGrid> CreatGrid(const Ref<GoodsSourceData>& goodsSourceData, const Ref<Node>& pTransform,
                                    bool isSpecial, const SourceClick& clickAction,
                                    const Ref<GoodSourceItemData>& itemData) override;
    Ref<IGoodsSourceGridItem> CreatGridItem(const Ref<SourceTemplate>& sourceTemplate,
                                            const Ref<Node>& pTransform) override;
    Ref<IGoodsSourceGridItem> CreatGridSpecialItem(const Ref<SourceTemplate>& sourceTemplate,
                                                   const Ref<Node>& pTransform) override;

private:
    /// What is known of one item.
    struct Goods {
        int accessType = 0;               // of its first registration
        Dict<GoodsType, List<int>> links; // those that yield it
        // Null until the first query that finds allowed systems. Links added afterwards do not
        // reset it.
        Ref<GoodsSourceData> cache;
    };

    Ref<GoodsSourceData> CollectSources(const Goods& goods, const List<int>& allowedSystems);
    static void ChangeEnableState(const GoodsSourceData& data);

    Dict<int /*itemType*/, Dict<int /*itemID*/, Goods>> goodsTemplate;
    // A link id has meaning only within its goods type: 5001 under Drop and 5001 under Shop are
    // different links.
    Dict<GoodsType, Dict<int /*link*/, List<Ref<SourceTemplate>>>> sourcesTemplate;
    // Weak, so a registration does not keep the expander alive; lock it before each use.
    Dict<GoodsType, Weak<IGoodsTypeTemplate>> goodsTypeLogics;
};

} // namespace game::goods_source
