/*
 * Shows one reward by id in a grid it creates on the first call and refills on later ones, so
 * repeated calls do not stack cells under the root.
 */
#include "economy/reward/api/UIRewardItem.h"

#include "economy/reward/api/IRewardLogic.h"
#include "shell/player/Player.h"

namespace game::reward {

void UIRewardItem::Describe(Class<UIRewardItem>& c) {
    c.Base<UIItemWidget>();
    c.Field<&UIRewardItem::objUnavailable>();
    c.Field<&UIRewardItem::objAvailable>();
    c.Field<&UIRewardItem::objRecieved>();
    c.Field<&UIRewardItem::gridRoot>();
}

void UIRewardItem::SetReward(int id) {
    if (grid)
        grid->SetData(id);
    else if (const Grids cells = GetPlayerLogic<IRewardLogic>()->CreateRootRewardGrid(id, gridRoot); !cells.IsEmpty())
        grid = As<IRewardGrid>(cells.First());
    // Still null when no cell was made; the next call then tries again.
    if (grid)
        grid->SetRewardObject(objUnavailable, objAvailable, objRecieved);
}

} // namespace game::reward
