/*
 * Fills the preview of a box: a title chosen by how the box gives its rewards, the grids of its
 * reward row, and the box's own grid and name. ItemGridTip mounts it for boxes and hands it the
 * item through IItemGridTip.
 */
#include "economy/backpack/ui/tips/ItemGridUseTip.h"

#include "economy/backpack/Tables.h"
#include "economy/backpack/api/IBackPackLogic.h"
#include "economy/reward/api/IRewardLogic.h"
#include "shell/player/Player.h"

namespace game::backpack {
namespace {

// Kinds other than AddReward and AddDrop share the last title, so a new kind would show ChooseFrom
// until it gets its own case.
int TitleText(ItemUseType use) {
    constexpr int Contains = 3328;
    constexpr int MayContain = 3329;
    constexpr int ChooseFrom = 3380;
    return use == ItemUseType::AddReward ? Contains : use == ItemUseType::AddDrop ? MayContain : ChooseFrom;
}

} // namespace

void ItemGridUseTip::Describe(Class<ItemGridUseTip>& c) {
    c.Base<UIItemWidget>();
    c.Field<&ItemGridUseTip::m_title_text>();
    c.Field<&ItemGridUseTip::m_content>();
    c.Field<&ItemGridUseTip::itemRoot>();
    c.Field<&ItemGridUseTip::itemName>();
    c.Method<&ItemGridUseTip::Close>();
}

void ItemGridUseTip::SetData(const Ref<IItem>& data) {
    const Ref<item_use_ITEM> box = IBackPackLogic::GetItemTemplateInterface<item_use_ITEM>(data);
    if (!box)
        return;
    const Ref<IITemSTemplate> texts = TextsOf(*data);
    SetText(itemName, texts ? texts->I_name() : "");
    SetText(m_title_text, ClientText(TitleText(box->useType())));

    // Both containers are emptied before they are filled, so a repeated SetData does not pile up
    // grids.
    ClearChildren(m_content);
    GetPlayerLogic<reward::IRewardLogic>()->CreateRewardGrids(List{box->rewardId()}, m_content, true);

    ClearChildren(itemRoot);
    const Ref<IItemGrid> grid = GetPlayerLogic<IBackPackLogic>()->CreatGrid(data, itemRoot);
    grid->SetWH(itemRoot->size());
    grid->SetTipsVisible(false);
    grid->SyncItemCount(true);
}

} // namespace game::backpack
