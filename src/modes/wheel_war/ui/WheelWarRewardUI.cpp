/*
 * Fills the result window from the client's current run and the rewards held by the wheel war
 * logic, and drops that run when the window closes. A missing run shows as zero battles and zero
 * score.
 */
#include "modes/wheel_war/ui/WheelWarRewardUI.h"

#include "economy/reward/api/IRewardLogic.h"
#include "modes/wheel_war/Values.h"
#include "modes/wheel_war/api/IWheelWarClientLogic.h"
#include "shell/player/Player.h"

namespace game::wheel_war {

void WheelWarRewardUI::Describe(Class<WheelWarRewardUI>& c) {
    c.Base<View>();
    c.Field<&WheelWarRewardUI::vectoryCountTxt>();
    c.Field<&WheelWarRewardUI::scoreTxt>();
    c.Field<&WheelWarRewardUI::rewardRoot>();
    c.Field<&WheelWarRewardUI::maxScoreGo>();
    c.Field<&WheelWarRewardUI::rewardTipGo>();
    c.Method<&WheelWarRewardUI::Close>();
}

void WheelWarRewardUI::CreateImp() {
    const Ref<IWheelWarClientLogic> logic = GetPlayerLogic<IWheelWarClientLogic>();
    const Ref<WheelWarInfo> run = logic->PublicData()->curWheelWar;
    SetText(vectoryCountTxt, Format("{0}/{1}", run ? run->battleCount : 0, Values::Get().Max_Time));
    SetText(scoreTxt, run ? run->getScroe : 0);
    const bool hasRewards = !logic->CurRewards().IsEmpty();
    SetActive(rewardTipGo, hasRewards);
    if (hasRewards && rewardRoot)
        GetPlayerLogic<reward::IRewardLogic>()->CreateRewardGrids(logic->CurRewards(), rewardRoot, true);
    SetActive(maxScoreGo, logic->IsTodayMaxScore());
}

void WheelWarRewardUI::Close() {
    // The run is cleared before the base class closes the window, so code that runs during
    // View::Close already finds no current run.
    GetPlayerLogic<IWheelWarClientLogic>()->PublicData()->curWheelWar = nullptr;
    View::Close();
}

} // namespace game::wheel_war
