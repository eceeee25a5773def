/*
 * Shows a battle's total, its four part scores and its reward grids from one SetData call.
 * Describe lists the layout parts that SetData then fills.
 */
#include "modes/wheel_war/ui/WheelWarBattleVictoryWidget.h"

#include "economy/reward/api/IRewardLogic.h"
#include "shell/player/Player.h"

namespace game::wheel_war {

void WheelWarBattleVictoryWidget::Describe(Class<WheelWarBattleVictoryWidget>& c) {
    c.Base<UIItemWidget>();
    c.Field<&WheelWarBattleVictoryWidget::rewardRoot>();
    c.Field<&WheelWarBattleVictoryWidget::allScoreTxt>();
    c.Field<&WheelWarBattleVictoryWidget::baseScoreTxt>();
    c.Field<&WheelWarBattleVictoryWidget::firstBattleScoreTxt>();
    c.Field<&WheelWarBattleVictoryWidget::remainHeroScoreTxt>();
    c.Field<&WheelWarBattleVictoryWidget::spScoreTxt>();
    c.Field<&WheelWarBattleVictoryWidget::rewardTipGo>();
}

void WheelWarBattleVictoryWidget::SetData(const BattleScoreInfo& battleScoreInfo, const List<int>& rewardList) {
    // An empty list creates no grids and hides the tip, while the scores are written either way.
    const bool hasRewards = !rewardList.IsEmpty();
    if (hasRewards && rewardRoot)
        GetPlayerLogic<reward::IRewardLogic>()->CreateRewardGrids(rewardList, rewardRoot, true);
    SetActive(rewardTipGo, hasRewards);
    // The total is taken ready-made from the score info; it is not summed here from the four parts
    // below.
    SetText(allScoreTxt, battleScoreInfo.allScore);
    SetText(baseScoreTxt, battleScoreInfo.baseScore);
    SetText(firstBattleScoreTxt, battleScoreInfo.firstBattleScore);
    SetText(remainHeroScoreTxt, battleScoreInfo.remainHeroScore);
    SetText(spScoreTxt, battleScoreInfo.spScore);
}

} // namespace game::wheel_war
