/*
 * Fills the page's root node with an item widget per gift row, built afresh on each RefreshView.
 * CreateImpl runs the base first and then the refresh. Each widget gets only its row's ID through
 * Init and looks up the rest itself.
 */
#include "economy/level_reward/ui/LevelRewardActivityUI.h"

#include "economy/level_reward/Tables.h"
#include "economy/level_reward/api/ILevelRewardClientLogic.h"
#include "economy/level_reward/ui/LevelRewardItemUI.h"
#include "shell/player/Player.h"

namespace game::level_reward {

void LevelRewardActivityUI::Describe(Class<LevelRewardActivityUI>& c) {
    c.Base<ComplexChildWidget>();
    c.Field<&LevelRewardActivityUI::rewardItemsRoot>();
    c.Method<&LevelRewardActivityUI::Return>();
}

void LevelRewardActivityUI::CreateImpl(const Ref<ComplexChildData>& data) {
    ComplexChildWidget::CreateImpl(data);
    RefreshView();
}

void LevelRewardActivityUI::RefreshView() {
    if (!rewardItemsRoot)
        return;
    // Old items go first, so a second refresh doesn't double the list.
    for (const Ref<Node>& child : List(rewardItemsRoot->children()))
        DeleteInstance(child, true);
    const Ref<LevelGift_Table> gifts = LevelGift_Table::singleton();
    const Ref<ILevelRewardClientLogic> logic = GetPlayerLogic<ILevelRewardClientLogic>();
    if (!gifts)
        return;
    List<Ref<LevelGift_ITEM>> rows = gifts->items();
    // Unclaimed rows come first, then lower levels first within each group. With level 10 claimed
    // and 30 and 20 not, the order is 20, 30, 10.
    rows.Sort([&](const Ref<LevelGift_ITEM>& a, const Ref<LevelGift_ITEM>& b) {
        const bool claimedA = logic->IsFatchReward(a->ID), claimedB = logic->IsFatchReward(b->ID);
        if (claimedA != claimedB)
            return !claimedA;
        return a->level < b->level;
    });
    for (const Ref<LevelGift_ITEM>& row : rows)
        AddWidget<LevelRewardItemUI>(LevelRewardItemUI::Path, rewardItemsRoot)->Init(row->ID);
}

void LevelRewardActivityUI::Return() {
    Close();
}

} // namespace game::level_reward
