#pragma once

// Answers where the player can get an item. A feature registers each of its sources under a link, such as drop 5001;
// the expander of that kind of link then registers the items that it yields. So expanders come first (in Load, the one
// for drops in OnStart), and sources after them. The item's row in the table "Access" says which systems may be
// offered.

#include "base/Callback.h"
#include "economy/goods_source/api/GoodsSource.h"

namespace game {
class Node;
}

namespace game::goods_source {

/// The expander of one goods type.
class IGoodsTypeTemplate {
public:
    virtual ~IGoodsTypeTemplate() = default;
    /// Calls RegisterGoodsTemplate for every item that the link yields.
    virtual void RegisterGoodsTypeTemplate(GoodsType goodsType, SourceType sourceType, int ID) = 0;
};

/// The row of one source.
class IGoodsSourceGridItem {
public:
    virtual ~IGoodsSourceGridItem() = default;
    /// Null hides the row.
    virtual void SetData(const Ref<SourceTemplate>& data) = 0;

    /// After every tap on the row or its button, also when the source is locked.
    Event<const Ref<IGoodsSourceGridItem>&> clickAction;
};

using SourceClick = Action<const Ref<IGoodsSourceGridItem>&>;

/// The list of an item's sources. It fills its parent.
class IGoodsSourceGrid {
public:
    virtual ~IGoodsSourceGrid() = default;
    /// Replaces the rows. Without any source, null included, it says so instead.
    virtual void SetData(const Ref<GoodsSourceData>& data, bool isSpecial, const SourceClick& clickAction,
                         const Ref<GoodSourceItemData>& itemData = {}) = 0;
    virtual void HiddenBG() = 0;
};

class IGoodsSourceLogic {
public:
    virtual ~IGoodsSourceLogic() = default;

    // Expanders and actions are held weakly, being as a rule other logics of the player.

    virtual void RegisterGoodsTypeLogic(GoodsType goodsType, const Ref<IGoodsTypeTemplate>& expander) = 0;
    /// Puts a source under the link (goodsType, ID), and has the link expanded. A repeat keeps the first text.
    virtual void RegisterSourceTemplate(GoodsType goodsType, SourceType sourceType, int sourceID,
                                        const std::string& desc, int ID,
                                        const Ref<GoodsSourceActionTemplate>& actionTemplate) = 0;
    /// The link (goodsType, ID) yields that item. Ignored when `access_type` names no row.
    virtual void RegisterGoodsTemplate(GoodsType goodsType, int ID, int itemType, int itemID, int access_type) = 0;

    /// Null for an item that no system may offer. The first query fixes the list; later ones only refresh `enable`.
    virtual Ref<GoodsSourceData> GetGoodsSourceData(int itemType, int itemID) = 0;

    /// `isSpecial` chooses the larger look.
    virtual Ref<IGoodsSourceGrid> CreatGrid(const Ref<GoodsSourceData>& goodsSourceData, const Ref<Node>& pTransform,
                                            bool isSpecial, const SourceClick& clickAction,
                                            const Ref<GoodSourceItemData>& itemData = {}) = 0;
    /// A row of the normal look, or of the larger one, showing the source.
    virtual Ref<IGoodsSourceGridItem> CreatGridItem(const Ref<SourceTemplate>& sourceTemplate,
                                                    const Ref<Node>& pTransform) = 0;
    virtual Ref<IGoodsSourceGridItem> CreatGridSpecialItem(const Ref<SourceTemplate>& sourceTemplate,
                                                           const Ref<Node>& pTransform) = 0;
};

} // namespace game::goods_source
