/*
 * Fills a grid with one row per goods source and places it through its rect. Each SetData starts
 * over: the old rows go, the label for an empty list is switched, and the goods source logic makes
 * the new rows under Content. A tap on a row runs the caller's action.
 */
#include "economy/goods_source/ui/GoodsSourceGrid.h"

#include "shell/player/Player.h"

namespace game::goods_source {

void GoodsSourceGrid::Describe(Class<GoodsSourceGrid>& c) {
    c.Base<UIItemWidget>();
    c.Field<&GoodsSourceGrid::bg>();
    c.Field<&GoodsSourceGrid::rect>();
    c.Field<&GoodsSourceGrid::Content>();
    c.Field<&GoodsSourceGrid::tips>();
}

void GoodsSourceGrid::SetData(const Ref<GoodsSourceData>& data, bool isSpecial, const SourceClick& clickAction,
                              const Ref<GoodSourceItemData>& itemData) {
    IData = data;
    ClearChildren(Content);
    SetActive(tips, !data || data->items.IsEmpty());
    if (!data)
        return;
    const Ref<IGoodsSourceLogic> registry = GetPlayerLogic<IGoodsSourceLogic>();
    for (const auto& [goodsType, sources] : data->items) {
        for (const Ref<SourceTemplate>& source : sources) {
            // Set before the row is made. It is written into the source itself, so a later fill
            // from the same source replaces it.
            source->itemData = itemData;
            const auto row =
                isSpecial ? registry->CreatGridSpecialItem(source, Content) : registry->CreatGridItem(source, Content);
            row->clickAction.Add(this, clickAction);
        }
    }
}

void GoodsSourceGrid::SetPos(Vector2 pos) {
    rect->SetAnchoredPosition(pos);
}

void GoodsSourceGrid::SetWH(Vector2 wh) {
    rect->SetSize(wh);
}

void GoodsSourceGrid::SetScale(Vector2 scale) {
    rect->SetLocalScale({scale.x, scale.y, rect->localScale().z});
}

} // namespace game::goods_source
