/*
 * Builds a counter for one item out of an ordinary cell. Init strips the cell down to its icon and
 * starts the cell's bag sync, which from then on drives UpdateCount and through it the running
 * number.
 */
#include "economy/backpack/ui/cells/TopItemUI.h"

#include "economy/backpack/api/IBackPackLogic.h"
#include "framework/log/MyLog.h"
#include "shell/player/Player.h"
#include "ui/tweens/values/UINodeNumberRunTween.h"

namespace game::backpack {

void TopItemUI::Describe(Class<TopItemUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&TopItemUI::itemCount>();
    c.Field<&TopItemUI::itemContent>();
}

void TopItemUI::Init(BackPackEnum::ItemType type, int itemid, bool showDefaultIcon) {
    // Set before the item is looked up, so ItemID and ItemType answer even when no cell could be
    // made.
    itemType = type;
    itemId = itemid;
    const Ref<IBackPackLogic> bag = GetPlayerLogic<IBackPackLogic>();
    const Ref<IItem> shown = bag->GeBackPackItem(itemid, bag->GetItemCount(itemid, type), type);
    if (!shown)
        return MyLog::LogError("Item is null, ItemType:{0}, ID:{1}", type, itemid);

    const Ref<IItemGrid> grid = bag->CreatGrid(shown, itemContent);
    grid->SetWH(itemContent->size());
    // The cell's own count would double the number that itemCount shows.
    grid->SetCountVisible(false);
    grid->SetQualityVisible(false);
    grid->SetTongYongBgVisible(false);
    grid->SyncBagItemCount(true, Bind<&TopItemUI::UpdateCount>(this));
    if (!showDefaultIcon)
        grid->ShowIconB();
}

void TopItemUI::UpdateCount(int count) {
    itemCount->RunTween(int64_t{count});
}

} // namespace game::backpack
