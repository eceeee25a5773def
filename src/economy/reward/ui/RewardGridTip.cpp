/*
 * Fills the contents tip of a tapped box: takes the row's texts, makes cells for its rewards, then
 * sizes the tip and places it.
 */
#include "economy/reward/ui/RewardGridTip.h"

#include "economy/reward/Tables.h"
#include "economy/reward/api/IRewardLogic.h"
#include "shell/player/Player.h"

namespace game::reward {

void RewardGridTip::Describe(Class<RewardGridTip>& c) {
    c.Base<CellTipView>();
    c.Field<&RewardGridTip::nameTxt>();
    c.Field<&RewardGridTip::GridTarget>();
}

void RewardGridTip::SetData(const ICountableGrid& grid, int tmpID) {
    if (!RewardTable::Find(tmpID))
        return;
    const Ref<reward_s_ITEM> texts = RewardsTable::Find(tmpID);
    if (texts)
        SetText(nameTxt, texts->name);

    // A cell that counts 3 for row 7 gives the ids 7, 7, 7; a count of 0 gives none.
    List<int> ids;
    for (int i = 0; i < grid.Count(); ++i)
        ids.Add(tmpID);
    ClearChildren(GridTarget);
    GetPlayerLogic<IRewardLogic>()->CreateRewardGrids(ids, GridTarget, true);
    // Decided after the cells are made, since the description stands in only when there are none.
    SetText(msg, texts && GridTarget->childCount() == 0 ? texts->desc : "");

    FitHeight();
    const Ref<View> view = grid.GetTransform()->GetAbove<View>();
    PlaceBeside(grid.GetTransform(), view ? view->RootCanvas() : nullptr);
}

} // namespace game::reward
