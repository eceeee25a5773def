#include "modes/risk_mission/ui/RiskMissionItem.h"

#include "economy/reward/api/IRewardLogic.h"
#include "economy/reward/api/RewardPublicPlugin.h"
#include "modes/risk_mission/RiskMissionClientLogic.h"
#include "modes/risk_mission/Tables.h"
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
    const Ref<RiskMissionClientLogic> logic = RiskMissionClientLogic::singleton();
    if (crItem && rewardRoot && logic)
        if (const auto rewards = logic->FindPlayerLogic<reward::IRewardLogic>())
            rewards->CreateRewardGrids(reward::RewardPublicPlugin::GetRewardsByID(crItem->reward), rewardRoot, true);
    mAct = std::move(act);
    mcrItem = std::move(crItem);
    if (mcrItem) {
        if (const Ref<RiskMission_s_ITEM> names = RiskMission_s_table::Find(mcrItem->id))
            SetText(title, names->name);
        if (const Ref<statistics::Achievement_condition_s_ITEM> text =
                statistics::Achievement_condition_s_Table::Find(mcrItem->condition))
            SetText(desc, text->des);
    }
    RefreshStatus();
}

void RiskMissionItem::RefreshStatus() {
    const Ref<RiskMissionClientLogic> logic = RiskMissionClientLogic::singleton();
    if (!mcrItem || !mAct || !logic)
        return;
    const bool ended = mAct->IsState(activity::ActivityState::End);
    const bool finished = logic->CanGetConsumeRebateReward(mAct->guid, mcrItem->id);
    const bool claimed = logic->RiskMissionIsGetReward(mAct->guid, mcrItem->id);
    SetActive(hasReachObj, finished && !claimed);
    SetActive(hasGetObj, finished && claimed);
    SetActive(notReachObj, !finished && !ended);
    SetActive(overtimeObj, ended && !finished && !claimed);
}

void RiskMissionItem::OnClickRewardGet() {
    if (const Ref<RiskMissionClientLogic> logic = RiskMissionClientLogic::singleton(); logic && mAct)
        logic->TrtGetReward(mAct->guid, mcrItem);
}

} // namespace game::risk_mission
