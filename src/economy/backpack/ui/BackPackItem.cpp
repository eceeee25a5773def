/*
 * Shows one entry of an item list, a cell with a name, and decides what a tap on it does. Taps on
 * the cell and taps beside it both go through CheckClick, which sells or lets the tip open. The
 * sell mode belongs to the window above; without such a window the entry is never in it.
 */
#include "economy/backpack/ui/BackPackItem.h"

#include "economy/backpack/api/BackPackRules.h"
#include "economy/backpack/ui/BackPackUI.h"
#include "shell/player/Player.h"
#include "ui/messages/MessageBoxMgr.h"

namespace game::backpack {

void BackPackItem::Describe(Class<BackPackItem>& c) {
    c.Base<UIItemWidget>();
    c.Field<&BackPackItem::itemRoot>();
    c.Field<&BackPackItem::nameText>();
    c.Field<&BackPackItem::greyObj>();
    c.Field<&BackPackItem::sellObj>();
}

void BackPackItem::OnCreate() {
    backPackUI = node()->GetAbove<BackPackUI>();
}

void BackPackItem::SetData(const Ref<IItem>& data, int) {
    item = data;
    // A list entry is rebound to other items, so the cell is made once and reused. That also keeps
    // the click check from being registered twice.
    if (itemGrid) {
        itemGrid->SetData(item);
    } else {
        itemGrid = GetPlayerLogic<IBackPackLogic>()->CreatGrid(item, itemRoot);
        itemGrid->SetWH(itemRoot->size());
        itemGrid->SetTipShowType(TipType::Detailed);
        itemGrid->checkClick.Add<&BackPackItem::CheckClick>(this);
    }
    const Ref<IITemSTemplate> texts = TextsOf(*item);
    SetText(nameText, texts ? texts->I_name() : "");
    const Ref<IITemTemplate> row = TemplateOf(*item);
    // An item without a template counts as not sellable.
    isSellable = row && Sellable(row->I_price(), row->I_rmb_price());
}

bool BackPackItem::IsSellMode() const {
    return backPackUI && backPackUI->SellStatus();
}

// The marks follow the window's toggle by polling, as nothing tells the entry when the sell mode
// changes.
void BackPackItem::OnUpdate() {
    const bool selling = IsSellMode();
    SetActive(greyObj, selling && !isSellable);
    SetActive(sellObj, selling && isSellable);
}

bool BackPackItem::CheckClick() {
    // Listeners hear of the tap even when _backpackClick is off.
    ClickCallBack.Raise(item);
    if (!_backpackClick)
        return false;
    if (IsSellMode() && isSellable)
        GetPlayerLogic<IBackPackLogic>()->OpenSellUI(item, SellDialog::Sell, true);
    return !IsSellMode();
}

void BackPackItem::OnPointerClick(const PointerEvent&) {
    if (CheckClick())
        itemGrid->ShowTip();
    else if (_backpackClick && IsSellMode() && !isSellable)
        ShowTip(ClientText(CannotSellText));
}

} // namespace game::backpack
