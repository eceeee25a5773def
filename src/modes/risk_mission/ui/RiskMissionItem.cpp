/*
 * Fills one entry from an activity and a mission, then shows its state by switching marks on and
 * off. SetData stores the pair and draws texts and rewards once, while RefreshStatus can run again
 * later and asks the logic anew each time. A click only forwards the claim; the marks change at
 * the next RefreshStatus.
 */
#include "modes/risk_mission/ui/RiskMissionItem.h"

#include "economy/reward/api/IRewardLogic.h"
#include "economy/reward/api/RewardPublicPlugin.h"
#include "modes/risk_mission/Tables.h"
#include "modes/risk_mission/api/IRiskMissionLogic.h"
#include "shell/player/Player.h"
#include "social/statistics/api/Tables.h"

namespace game::risk_mission {

void RiskMissionItem::Describe(Class<RiskMissionItem>& c) {
    c.Base<UIItemWidget>();
    c.Field<&RiskMissionItem::rewardRoot>();
    c.Field<&RiskMissionItem::hasGetObj>();
    c.Field<&RiskMissionItem::hasReachObj>();
    c.Field<&RiskMissionItem::notReachObj>();
    c.Field<&RiskMissionItem::overtimeObj>();
    c.Field<&RiskMissionItem::title>();
    c.Field<&RiskMissionItem::desc>();
    c.Method<&RiskMissionItem::OnClickRewardGet>();
}

void RiskMissionItem::SetData(Ref<activity::BaseActivity> act, Ref<RiskMission_ITEM> crItem) {
    // The grids are made before the moves below, which leave crItem empty.
    if (crItem && rewardRoot)
        GetPlayerLogic<reward::IRewardLogic>()->CreateRewardGrids(
            reward::RewardPublicPlugin::GetRewardsByID(crItem->reward), rewardRoot, true);
    mAct = std::move(act);
    mcrItem = std::move(crItem);
    if (mcrItem) {
        if (const Ref<RiskMission_s_ITEM> names = RiskMission_s_table::Find(mcrItem->id))
            SetText(title, names->name);
        // The description is found by the mission's condition, not by its id.
        if (const Ref<statistics::Achievement_condition_s_ITEM> text =
                statistics::Achievement_condition_s_Table::Find(mcrItem->condition))
            SetText(desc, text->des);
    }
    RefreshStatus();
}

void RiskMissionItem::RefreshStatus() {
    if (!mcrItem || !mAct)
        return;
    const Ref<IRiskMissionClientLogic> logic = GetPlayerLogic<IRiskMissionClientLogic>();
    const bool ended = mAct->IsState(activity::ActivityState::End);
    const bool finished = logic->CanGetConsumeRebateReward(mAct->guid, mcrItem->id);
    const bool claimed = logic->RiskMissionIsGetReward(mAct->guid, mcrItem->id);
    // A met mission shows hasReachObj until it is claimed and hasGetObj from then on, even after
    // the end. An unmet, unclaimed one shows notReachObj before the End state and overtimeObj in
    // it.
    SetActive(hasReachObj, finished && !claimed);
    SetActive(hasGetObj, finished && claimed);
    SetActive(notReachObj, !finished && !ended);
    SetActive(overtimeObj, ended && !finished && !claimed);
}

void RiskMissionItem::OnClickRewardGet() {
    if (mAct)
        GetPlayerLogic<IRiskMissionClientLogic>()->TrtGetReward(mAct->guid, mcrItem);
}

} // namespace game::risk_mission
