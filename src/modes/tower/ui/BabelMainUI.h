#pragma once

// The tower's main window over its scene: the level list of a zone and the panel of the chosen level, the zone
// picture, the cures left, the time left in the period (or the note that the tower is closed), the top player and the
// own place, and the ways to scout, cure, edit the team, see the rankings and rules, and climb by itself. A battle is
// prepared here: the model walks to the monster, the floor's scout data is fetched and the pre-battle window opens,
// whose fight comes back to StartBattle.

#include <cstdint>
#include <optional>

#include "ui/windows/View.h"

namespace game {
class IEventHandle;
}

namespace game::money {
class ITopMoneyTitle;
class SC_Money_Item;
} // namespace game::money

namespace game::tower {

class LevelMsgUI;
class RankingAlertUI;
class TowerIconUI;
class TowerJumpLevelUI;
class TowerLevelUI;
class TowerRankingUI;

class BabelMainUI final : public View {
public:
    static void Describe(Class<BabelMainUI>& c);

    void Return() { ReturnMain(); }
    void ReturnMain();
    void OnClickBattleBtn() { PrepareBattle(); }
    /// Also the scene's monster press and the automatic climb's step.
    void PrepareBattle();
    void RealPrepareBattle();
    /// The pre-battle window's fight.
    void StartBattle();
    void ReturnToBabelMain();
    void Scout();
    void OpenCureUI();
    void OpenEditTeam();
    void ToBuyCure();
    void OpenRegular();
    void OpenRankingList();
    bool IsRankingListOpen() const;
    void StartAutoBableBtn();
    void EndAutoBableBtn();
    void OnClickForbidden();
    void ShowMaskBtn() { SetActive(maskBtn, true); }
    void CloseMaskBtn() { SetActive(maskBtn, false); }
    void ShowModelBtn();
    void HideModelBtn() { SetActive(modelBtnGo, false); }
    void ShowForbiddenBtn();
    void HideForbiddenBtn() { SetActive(modelBtnForbidden, false); }
    void DisableAllButtons();
    void EnableAllButtons();
    void CheckRankingBtn();
    void CheckAutoBableBtn();
    void RefreshCureCount();
    void ClearCurLevelMonsterCallBack();
    /// The two rank-reward pages under the help button's text.
    List<Ref<Node>> CreateRegularRoot();

    Ref<RankingAlertUI> rankingAlertUI;
    Ref<LevelMsgUI> levelMsgUI;
    Ref<Label> cureTxt;
    Ref<TowerLevelUI> towerLevelView;
    Ref<TowerIconUI> towerIcon;
    Ref<Node> regularUI;
    Ref<TowerJumpLevelUI> jumpUI;
    Ref<TowerRankingUI> rankingListUI;
    Ref<Button> cureBtn;
    Ref<Node> topMoneyUIRoot;
    Ref<Node> maskBtn;
    Ref<money::ITopMoneyTitle> topMoneyTitle;
    Ref<Label> overTimeDay;
    Ref<Label> overTime;
    Ref<Node> overTimeGO;
    Ref<Node> clostTips;
    Ref<Node> modelBtnGo;
    Ref<Button> rankingBtn;
    Ref<Button> openCureUIBtn;
    Ref<Button> teamBtn;
    Ref<Node> startAutoBableBtn;
    Ref<Node> modelBtnForbidden;
    Ref<Label> textRound;
    Ref<Label> textCloseTip;
    Ref<Node> rankingBtnH;
    Ref<IEventHandle> remainingTimeEventHandle;
    /// The end of the opening the countdown started in. Once it has passed, the week-round data already names the
    /// next opening, whose end would start the count again instead of reaching 0.
    std::optional<int64_t> countdownEnd;

private:
    void CreateImp() override;
    void DestroyImp() override;
    void OnMarkedDestroyed() override;
    void BecomeTopView() override;
    void LoseTopView() override;

    Task<> AskFirstEnter();
    void OnSceneReady();
    Routine OnFirstFrame();
    void Countdown();
    void OnMoneyChange(const Ref<money::SC_Money_Item>& money);
    void UpdateHerosAction();
    void OnAutoBableChange(bool started);
    Task<> AskDeadHeroTip();
    Task<> FetchScoutAndPreview(int levelID, int stage);
};

} // namespace game::tower
