/*
 * Fills a goods tile from an id, an amount and a scale, and connects its click listener.
 */
#include "ui/widgets/items/GoodsItem.h"

namespace game {

void GoodsItem::Describe(Class<GoodsItem>& c) {
    c.Base<UIItemWidget>();
    c.Field<&GoodsItem::ScaleTrans>();
    c.Field<&GoodsItem::IconObj>();
    c.Field<&GoodsItem::NumberText>();
    c.Field<&GoodsItem::NameText>();
    c.Method<&GoodsItem::OnGoodsClick>();
}

void GoodsItem::Init(int id, int64_t num, Vector2 scale, Action<const Ref<Node>&> a) {
    goodsID = id;
    SetScale(scale);
    SetName(ToText(id));
    SetNum(num);
    // Init may run again on a reused tile; without this test, one click would reach several
    // listeners.
    if (OnClick.IsEmpty())
        OnClick.Add(this, std::move(a));
}

} // namespace game
