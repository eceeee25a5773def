#pragma once

// The part of a won battle's result window that shows what the battle scored, part by part, and its rewards.

#include "modes/wheel_war/api/IWheelWarClientLogic.h"
#include "ui/core/UIItemWidget.h"

namespace game::wheel_war {

class WheelWarBattleVictoryWidget final : public UIItemWidget {
public:
    static void Describe(Class<WheelWarBattleVictoryWidget>& c);

    void SetData(const BattleScoreInfo& battleScoreInfo, const List<int>& rewardList);

private:
    Ref<Node> rewardRoot;
    Ref<Label> allScoreTxt;
    Ref<Label> baseScoreTxt;
    Ref<Label> firstBattleScoreTxt;
    Ref<Label> remainHeroScoreTxt;
    Ref<Label> spScoreTxt;
    Ref<Node> rewardTipGo;
};

} // namespace game::wheel_war
