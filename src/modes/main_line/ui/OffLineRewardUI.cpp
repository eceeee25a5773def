/*
 * Shows the rewards waiting in the main-line logic as grids when the window is created, and then
 * resets the marks from which the reward field rebuilds its icons. Closing the window collects
 * nothing by itself.
 */
#include "modes/main_line/ui/OffLineRewardUI.h"

#include "economy/reward/api/IRewardLogic.h"
#include "framework/log/MyLog.h"
#include "framework/time/TimeMgr.h"
#include "modes/main_line/api/IMainLineLogic.h"
#include "modes/main_line/api/Windows.h"
#include "shell/player/Player.h"
#include "ui/windows/UIMgr.h"

namespace game::main_line {

void OffLineRewardUI::Describe(Class<OffLineRewardUI>& c) {
    c.Base<View>();
    c.Field<&OffLineRewardUI::GridTarget>();
    c.Method<&OffLineRewardUI::GetReward>();
}

void OffLineRewardUI::OnCreate() {
    View::OnCreate();
    const Ref<IMainLineLogic> logic = GetPlayerLogic<IMainLineLogic>();
    const auto rewards = GetPlayerLogic<reward::IRewardLogic>();
    if (const Ref<RewardSet>& waiting = logic->awardSet()) {
        for (const Reward& reward : *waiting)
            if (!GridTarget || !rewards->CreateRewardGrid(reward, GridTarget, true))
                MyLog::Log("MainLine-OfflineReward:Awake:rewardGrid is null;rewardID:{0}", reward.id);
    } else {
        MyLog::Log("OFfLineRewardUI-mainlineLogic.awardset is null");
    }
    // What the window shows counts as seen on the field.
    logic->MainlineSceneExitSecond = TimeMgr::singleton()->totalSecond();
    // OnHookUI counts from these two values when it starts. Opened 12 s later with a 5 s drop
    // time, it lays 12 / 5 = 2 pairs and none from before.
    logic->RewardLeftIcon = 0;
}

void OffLineRewardUI::GetReward() {
    UIMgr::singleton()->Close(OffLineRewardName);
}

} // namespace game::main_line
