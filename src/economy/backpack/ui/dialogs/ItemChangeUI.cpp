/*
 * Shows an exchange of one item for another and reports the chosen count. SetData stores the terms
 * and makes the two cells; after that CountDialog's CheckCount drives ReadMax and ShowCount at
 * each change. Nothing is sent from here: the sure button hands the count to the callback and
 * closes the dialog.
 */
#include "economy/backpack/ui/dialogs/ItemChangeUI.h"

#include "shell/player/Player.h"

namespace game::backpack {
namespace {

constexpr int TitleText = 846;

} // namespace

void ItemChangeUI::Describe(Class<ItemChangeUI>& c) {
    c.Base<CountDialog>();
    c.Field<&ItemChangeUI::title>();
    c.Field<&ItemChangeUI::ChangeItemByRoot>();
    c.Field<&ItemChangeUI::ChangeItemToRoot>();
    c.Field<&ItemChangeUI::ChangeItemByCount>();
    c.Field<&ItemChangeUI::ChangeItemToCount>();
    c.Method<&ItemChangeUI::OnClickSureBtn>();
}

void ItemChangeUI::CreateImp() {
    SetTitle(ClientText(TitleText));
}

void ItemChangeUI::SetData(const Ref<IItem>& byItem, const Ref<IItem>& toItem, int toEach, Action<int> callBack) {
    changeByItem = byItem;
    ratio = toEach;
    OnClickCallBack = std::move(callBack);
    if (toItem) {
        ShowCell(toItem, ChangeItemToRoot);
        // The yield of a single piece. It stays only when there is no `byItem`, as CheckCount
        // otherwise writes the total over it.
        SetText(ChangeItemToCount, ratio);
    }
    if (byItem) {
        ShowCell(byItem, ChangeItemByRoot);
        // Needs changeByItem and ratio to be set already, because it calls ReadMax and ShowCount.
        CheckCount(1);
    }
}

void ItemChangeUI::ReadMax() {
    // Counted as a normal item, whatever type the item itself has.
    changeItemByNum = changeByItem ? GetPlayerLogic<IBackPackLogic>()->GetItemCount(changeByItem->I_templateID(),
                                                                                    ItemType::Item_Normal)
                                   : 0;
}

void ItemChangeUI::ShowCount() {
    SetText(ChangeItemByCount, ChosenOfMax());
    // At a ratio of 5, a choice of 3 shows 15.
    SetText(ChangeItemToCount, _nowCount * ratio);
}

void ItemChangeUI::OnClickSureBtn() {
    // The buttons can still be clicked during the fade, and a second click must not invoke the
    // callback again.
    if (isFadingOut())
        return;
    Invoke(OnClickCallBack, _nowCount);
    Close1();
}

} // namespace game::backpack
