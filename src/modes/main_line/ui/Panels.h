#pragma once

// The pop-up panels of the main-line screen, switched on and off by it: the fast-battle tip and what a fast battle
// gave, the booty, the earnings of the stage and a short tip line.

#include "engine/scene/Routine.h"
#include "ui/core/UIItemWidget.h"

namespace game {
class RewardSet;
}
namespace game::money {
class MoneyIconUI;
}

namespace game::main_line {

class FetchRewardsBackData;
class MainLineUI;
class OnHookUI;

class MainLineFastBattleRewardUI final : public UIItemWidget {
public:
    static void Describe(Class<MainLineFastBattleRewardUI>& c);

    /// Fills and shows the panel.
    void SetData(const Ref<FetchRewardsBackData>& data);
    void ShowSelf() { SetActive(node(), true); }
    void HideSelf() { SetActive(node(), false); }

    Ref<Label> goldCount;
    Ref<Label> expCount;
    Ref<Node> gridRoot;
};

/// Buys one fast battle: a unit of its currency when the player holds one, or else its price.
class FastBattleTip final : public UIItemWidget {
public:
    static void Describe(Class<FastBattleTip>& c);

    /// The buy button.
    Task<> StartGetReward();

    Ref<money::MoneyIconUI> costMoneyType;
    Ref<Label> costTxt;
    Ref<Label> CostNumberTxt;
    Ref<Label> earningDesc;
    Ref<Label> regularTxt;
    Ref<Node> BuyBtn;
    Ref<MainLineFastBattleRewardUI> rewardUI;
    Ref<MainLineUI> mainLineUI;

private:
    void OnCreate() override;
    void OnEnable() override { Refresh(); }
    void Refresh();
    void Buy();
};

/// Collects every reward that waits, and lists it.
class BootyUI final : public UIItemWidget {
public:
    static void Describe(Class<BootyUI>& c);

    void ShowBooty();
    void Show() { SetActive(node(), true); }
    /// The collect button: flies the icons home and tips what came.
    void Hide();

    Ref<Node> GridTarget;
    Ref<OnHookUI> onHookUI;
    Ref<MainLineUI> mainLineUI;
    Ref<Node> canvas;
    int goldCount = 0;
    int expCount = 0;
    Ref<RewardSet> rewardSet;

private:
    void OnDisable() override;

    /// The last fetch came back without an answer.
    bool unanswered = false;
};

/// The current stage: its name, rates and the rewards it may give.
class EarnningsUI final : public UIItemWidget {
public:
    static void Describe(Class<EarnningsUI>& c);

    void ShowEarning();
    void ShowReward(const List<int>& rewards);
    void Show() { SetActive(node(), true); }
    void Hide() { SetActive(node(), false); }

    Ref<Label> CurrentLevel;
    Ref<Label> GoldEarnningsRateTxt;
    Ref<Label> ExpEarnningsRateTxt;
    Ref<Node> ScaleUI;
    Ref<Node> rewardRoot;
};

/// A line that shows for 1.3 s.
class MainlineTipUI final : public UIItemWidget {
public:
    static void Describe(Class<MainlineTipUI>& c);

    void Show(const std::string& content);

    Ref<Label> contentTxt;

private:
    Routine HideLater();

    Ref<RoutineHandle> hiding;
};

} // namespace game::main_line
