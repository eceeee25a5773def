#include "modes/wheel_war/ui/WheelWarRewardUI.h"

#include "economy/reward/api/IRewardLogic.h"
#include "modes/wheel_war/Values.h"
#include "modes/wheel_war/WheelWarClientLogic.h"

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
    const Ref<WheelWarClientLogic> logic = WheelWarClientLogic::singleton();
    const Ref<WheelWarInfo> run = logic->publicData->curWheelWar;
    SetText(vectoryCountTxt, Format("{0}/{1}", run ? run->battleCount : 0, Values::Get().Max_Time));
    SetText(scoreTxt, run ? run->getScroe : 0);
    const bool hasRewards = !logic->curRewards.IsEmpty();
    SetActive(rewardTipGo, hasRewards);
    if (hasRewards && rewardRoot)
        if (const Ref<reward::IRewardLogic> rewards = logic->rewardLogic.Lock())
            rewards->CreateRewardGrids(logic->curRewards, rewardRoot, true);
    SetActive(maxScoreGo, logic->isTodayMaxScore);
}

void WheelWarRewardUI::Close() {
    if (const Ref<WheelWarClientLogic> logic = WheelWarClientLogic::singleton())
        logic->publicData->curWheelWar = nullptr;
    View::Close();
}

} // namespace game::wheel_war
