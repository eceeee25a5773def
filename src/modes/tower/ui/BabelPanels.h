#pragma once

// Two small parts of the tower's main screen: the jump panel of a first entry, which shows what the skipped levels
// gave, and the warning before a fight with dead heroes in the team.

#include "ui/windows/View.h"

namespace game {
class RewardSet;
class Toggle;
} // namespace game

namespace game::tower {

class TowerJumpLevelUI final : public UIItemWidget {
public:
    static void Describe(Class<TowerJumpLevelUI>& c);

    void InitMsg(const Ref<RewardSet>& jumpLevelsRewards);
    void CloseUIItem();

    Ref<Label> hightLevelTxt;
    Ref<Label> currentLevelTxt;
    Ref<Label> currentLevelTitle;
    Ref<Node> rewardsRoot;
};

/// "TowerTeamStateTiShiUI": fight anyway, or not; its switch stops the question for today.
class TowerTeamStateTiShiUI final : public View {
public:
    static void Describe(Class<TowerTeamStateTiShiUI>& c);

    void Continue();
    void CloseUIItem();
    void Show() override;

    Ref<Toggle> alert;

private:
    void TellNotToday() const;
};

/// A plain widget of the tower's templates.
class TowerViewUI final : public UIItemWidget {
public:
    static void Describe(Class<TowerViewUI>& c) { c.Base<UIItemWidget>(); }
};

} // namespace game::tower
