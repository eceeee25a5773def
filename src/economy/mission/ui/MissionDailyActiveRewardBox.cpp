/*
 * Draws one box of points on a progress bar, with its reward grid as the claim button. Init
 * settles which of three states the box is in, claimed, claimable or locked, and sets the grid's
 * look, tap, preview and shine to match. A tap on a claimable box goes to the mission logic, and
 * GotRewards then plays the taking on the same grid.
 */
#include "economy/mission/ui/MissionDailyActiveRewardBox.h"

#include "economy/mission/MissionLogic.h"
#include "economy/mission/api/MissionPublicPlugin.h"
#include "economy/mission/api/MissionRules.h"
#include "economy/reward/api/UIRewardItem.h"
#include "engine/canvas/controls/ScrollBar.h"
#include "shell/player/Player.h"

namespace game::mission {
namespace {

constexpr int ShineDepth = 1;

} // namespace

void MissionDailyActiveRewardBox::Describe(Class<MissionDailyActiveRewardBox>& c) {
    c.Base<UIItemWidget>();
    c.Field<&MissionDailyActiveRewardBox::slide>();
    c.Field<&MissionDailyActiveRewardBox::rewardRoot>();
    c.Field<&MissionDailyActiveRewardBox::activeVal>();
}

Ref<reward::IRewardGrid> MissionDailyActiveRewardBox::Grid() const {
    return rewardRoot ? rewardRoot->Grid() : nullptr;
}

void MissionDailyActiveRewardBox::Init(eMissionMainType type, int current_point, int total_point,
                                       const Ref<MissionActiveCountItemData>& data, int) {
    const Ref<IMissionActiveCountTemplate> row =
        data ? MissionPublicPlugin::GetMissionActiveCountTemplate(type, data->id) : nullptr;
    if (!row)
        return;
    missionMainType = type;
    missionActiveCountItemData = data;
    if (rewardRoot)
        rewardRoot->SetReward(row->I_reward());
    if (slide) {
        slide->SetInteractable(true);
        // The bar's value is the box's share of the total: 40 points of 100 give 0.4. The cast
        // comes before the division, as whole numbers would give 0 for boxes below the total.
        slide->SetValue(total_point < 1 ? 0.0f : static_cast<float>(row->I_active_count()) / total_point);
        slide->SetInteractable(false);
    }
    isComplete = BoxOpens(current_point, row->I_active_count());
    SetText(activeVal, row->I_active_count());

    const Ref<reward::IRewardGrid> grid = Grid();
    if (!grid)
        return;
    using reward::RewardState;
    // The claimed flag is tested first, because a claimed box normally has its points too and
    // would otherwise be offered again. The null callbacks remove a claim left by an earlier Init.
    if (data->bgot_reward) {
        grid->SetRewardState(RewardState::Recieved);
        grid->SetClickCallBack(nullptr);
    } else if (isComplete) {
        grid->SetRewardState(RewardState::Available);
        const int id = data->id;
        grid->SetClickCallBack(Bind(this, [type, id](const Ref<reward::IRewardGrid>&) {
            GetPlayerLogic<IMissionLogic>()->GetMissionActiveCountReward(type, id);
        }));
    } else {
        grid->SetRewardState(RewardState::Unavailable);
        grid->SetClickCallBack(nullptr);
    }
    // Only a locked box previews its reward; on a claimable one the tap is the claim.
    grid->SetPreviewEnable(!data->bgot_reward && !isComplete);
    const bool claimable = isComplete && !data->bgot_reward;
    grid->ShowCanGetRewardEff(claimable, ShineDepth);
    if (claimable)
        grid->PlayAnimation();
    else
        grid->StopAnimation();
    grid->ShowBoard(false);
    grid->ShowBg(false);
}

void MissionDailyActiveRewardBox::GotRewards(const Action<>& showRewardEvent) {
    reward::ShowTaken(Grid(), showRewardEvent, ShineDepth);
}

} // namespace game::mission
