/*
 * Builds the widgets and dialogs that show items, and turns rewards into such widgets. Each
 * creator makes its widget from a prefab path or opens a window by name, then fills it only if
 * that gave an object, so callers must be ready for null. The reward methods go two ways:
 * CreateReward and LoadImg first resolve the reward to an item through ItemOf, while
 * GetSimpleRewardData needs only the template row.
 */
#include "economy/backpack/BackPackClientLogic.h"

#include "economy/backpack/api/Windows.h"
#include "economy/backpack/ui/cells/TopItemUI.h"
#include "economy/backpack/ui/dialogs/ItemChangeUI.h"
#include "economy/backpack/ui/dialogs/SaleDialogs.h"
#include "ui/core/Instances.h"
#include "ui/windows/OpenView.h"

namespace game::backpack {

Ref<IItemGrid> BackPackClientLogic::CreatGrid(const Ref<IItem>& item, const Ref<Node>& parent) {
    const Ref<IItemGrid> grid = CreateWidget<IItemGrid>("UI/BackPack/ItemGrid", parent);
    if (grid)
        grid->SetData(item);
    return grid;
}

Ref<IBackPackItem> BackPackClientLogic::CreateBackPackGrid(const Ref<IItem>& item, const Ref<Node>& parent) {
    const Ref<IBackPackItem> entry = CreateWidget<IBackPackItem>("UI/BackPack/BackPackItem", parent);
    if (entry)
        entry->SetData(item, 0);
    return entry;
}

Ref<money::ITopItemUI> BackPackClientLogic::CreateTopItemUI(int itemId, int itemType, const Ref<Node>& parent,
                                                            bool showDefaultIcon) {
    const Ref<TopItemUI> counter = CreateWidget<TopItemUI>("UI/BackPack/TopItemUI", parent);
    // The kind arrives as a plain int and is wrapped here, as Init takes an ItemType before the
    // id.
    if (counter)
        counter->Init(ItemType{itemType}, itemId, showDefaultIcon);
    return counter;
}

void BackPackClientLogic::OpenSellUI(const Ref<IItem>& item, SellDialog t, bool uuidFlage) {
    // Only these two kinds have a dialog here; for another value nothing opens, and the choice
    // below can treat whatever is not Sell as Decompose.
    if (t != SellDialog::Sell && t != SellDialog::Decompose)
        return;
    // Both windows are handled through their common type SaleDialog, so one SetData call serves
    // either.
    if (const auto dialog = OpenView<SaleDialog>(t == SellDialog::Sell ? ItemGridSellTipName : SuiPianFenJieTipName))
        dialog->SetData(item, uuidFlage);
}

Ref<IItemChangeUI> BackPackClientLogic::CreatItemChangeUI(const Ref<IItem>& changeByItem,
                                                          const Ref<IItem>& changeToItem, int ratio,
                                                          Action<int> callBack) {
    const Ref<ItemChangeUI> dialog = OpenView<ItemChangeUI>(ItemChangeUIName);
    if (dialog)
        dialog->SetData(changeByItem, changeToItem, ratio, std::move(callBack));
    return dialog;
}

Ref<IItem> BackPackClientLogic::ItemOf(const Reward& reward) const {
    // An empty guid skips the search. A guid that is not among the held items ends in the same
    // fallback as an empty one: an item made out from the reward's id, count and kind.
    const Ref<IItem> held = reward.rewardGuid.IsEmpty() ? nullptr : GetIItem(reward.rewardGuid);
    return held ? held : GeBackPackItem(reward.id, reward.count, ItemType{reward.subType});
}

Ref<ICountableGrid> BackPackClientLogic::CreateReward(const Reward& reward, const Ref<Node>& root, bool showNum,
                                                      bool showDetail) {
    const Ref<IItem> item = ItemOf(reward);
    if (!item)
        return nullptr;
    const Ref<IItemGrid> grid = CreatGrid(item, root);
    if (!grid) {
        MyLog::LogError("CreateRewardGrid-IItemGrid not exist.reward id is {0}", reward.id);
        return nullptr;
    }
    // The detailed tip is chosen for these two kinds alone; for others the grid keeps the tip type
    // it already has.
    if (showDetail && (item->I_itemType() == ItemType::Item_Factor || item->I_itemType() == ItemType::Item_HolyMark))
        grid->SetTipShowType(TipType::Detailed);
    grid->SetCountVisible(showNum);
    return grid;
}

std::optional<reward::SimpleRewardData> BackPackClientLogic::GetSimpleRewardData(const Reward& reward) {
    // Works for items the player does not hold, since the icon comes from the template and the
    // count from the reward itself. Without a row the result is empty.
    if (const auto row = BackPackPublicPlugin::singleton()->GetItemTemplate(ItemType{reward.subType}, reward.id))
        return reward::SimpleRewardData{row->I_iconimg(), row->I_iconset(), reward.count};
    return {};
}

void BackPackClientLogic::LoadImg(const Reward& reward, const Ref<Image>& img) {
    if (const auto row = GetItemTemplateInterface<IITemTemplate>(ItemOf(reward)))
        SetPicture(img, row->iconPath());
}

} // namespace game::backpack
