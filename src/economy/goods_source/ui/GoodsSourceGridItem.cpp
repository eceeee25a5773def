/*
 * Shows one source as a row and leads the player to it. SetData stores the source and draws it as
 * open or locked. Both ways of tapping then go through TryGo, which works from that stored source,
 * and raise clickAction whether or not it led anywhere.
 */
#include "economy/goods_source/ui/GoodsSourceGridItem.h"

#include "ui/messages/MessageBoxMgr.h"
#include "ui/widgets/buttons/AButton.h"

namespace game::goods_source {

constexpr int SourceIsLocked = 644;

void GoodsSourceGridItem::Describe(Class<GoodsSourceGridItem>& c) {
    c.Base<UIItemWidget>();
    c.Field<&GoodsSourceGridItem::rect>();
    c.Field<&GoodsSourceGridItem::text>();
    c.Field<&GoodsSourceGridItem::gotoBtn>();
    c.Field<&GoodsSourceGridItem::lockImage>();
    c.Method<&GoodsSourceGridItem::GoToFindGoods>();
}

void GoodsSourceGridItem::SetData(const Ref<SourceTemplate>& data) {
    IData = data;
    if (!data) {
        node()->SetActive(false);
        return;
    }
    SetText(text, data->desc);
    SetActive(lockImage, !data->enable);
    gotoBtn->SetShowEnable(data->enable);
}

void GoodsSourceGridItem::SetPos(Vector2 pos) {
    rect->SetAnchoredPosition(pos);
}

void GoodsSourceGridItem::SetWH(Vector2 wh) {
    rect->SetSize(wh);
}

void GoodsSourceGridItem::SetScale(Vector2 scale) {
    rect->SetLocalScale({scale.x, scale.y, rect->localScale().z});
}

void GoodsSourceGridItem::OnPointerClick(const PointerEvent&) {
    TryGo();
    clickAction.Raise(this);
}

void GoodsSourceGridItem::GoToFindGoods() {
    // A row without data gives no tip. The tip appears for a disabled source and also when its
    // action template is gone.
    if (IData && !TryGo())
        ShowTip(SourceIsLocked);
    clickAction.Raise(this);
}

bool GoodsSourceGridItem::TryGo() {
    const Ref<GoodsSourceActionTemplate> action = IData && IData->enable ? IData->actionTemplate.Lock() : nullptr;
    if (action)
        action->GoToGetGoodsTemplate(IData);
    return static_cast<bool>(action);
}

} // namespace game::goods_source
