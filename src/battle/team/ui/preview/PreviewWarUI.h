#pragma once

// The pre-battle window that every game mode shares. A mode describes the fight with a BattlePreviewLogic and opens it
// through ITeamLogic::OpenBattlePreview; the window shows the player's nine slots against the enemy's heroes or the
// stage's waves, lets the player exchange rows, edit the team or go back, and on fight saves the team and calls the
// logic's StartFight. It never starts a battle itself.
//
// Rows: row r holds front slot r and back slots r + 3 and r + 6; the exchange codes name rows from 1 (21: rows 2 and
// 1).

#include "battle/team/TeamLogic.h"
#include "battle/team/ui/preview/PreviewWarEnemyTeam.h"
#include "ui/windows/View.h"

#include <optional>

namespace game {
class Image;
class Label;
class LayoutGroup;
class MoveEventNode;
class UIEffect;
class UINodeBaseTween;
struct PointerEvent;
} // namespace game

namespace game::team {

class PreviewWarUI final : public View, public IBattlePreviewWindow {
public:
    static void Describe(Class<PreviewWarUI>& c);

    void Init(const Ref<BattlePreviewLogic>& logic) override;

    // The buttons.
    Task<> StartFight();
    Task<> Return();
    Task<> EditTeam();
    /// 21 exchanges rows 2 and 1, 23 rows 2 and 3; any other code is ignored.
    void ExchangeTeamRow(int state);

    // For the modes.
    void HideReturnBtn() override;
    void UpdateFightCpontidion() override;
    void ShowFightEdditonTxt(const std::string& txt) override;
    void HideFightEdditonTxt();
    void SetBottomSignTxt(bool isShow, const std::string& str);
    void HideEditTeamBtn();

    /// False, doing nothing, while the return button is hidden.
    bool OnBack() override;
    void Show() override;

    // The enemy side and its waves.
    void UpdateDefensersRoles();
    /// -1 writes the PVP total.
    void UpdateDefenserTeamDataMsg(int boShu);
    /// The share of the stage's shown value that falls on a row of a wave, by combat power; -1 without a value.
    int GetTeamBvShow(int group, int index) const;
    void ShowMonsers(int index, int offsetBoShu);
    /// Ignored while the strip moves.
    void ShowBoshu(int boshu);
    void LastBoMonster();
    void NextBoMonster();

    // What the window has and shows.
    const Ref<BattlePreviewLogic>& previewLogic() const { return logic; }
    const List<Wave>& monstersList() const { return _monstersList; }
    int MonsterBoShu() const { return monsterBoShu; }
    bool IsTeamMoving() const { return isTeamMoveIng; }
    bool IsChangeRowSending() const { return InChangeRowSend; }
    /// The slot's counter effects, null before their first need.
    Ref<UIEffect> CounterEffect(int row, int which) const;

    double EnemyTeamMoveTime = 1;
    double TeamAniTime = 1;
    double effectDelayTime = 0.2;
    float EnemyTeamWidth = 0;

protected:
    void OnCreate() override;
    void OnStart() override;
    void CreateImp(const Value& val) override;
    void CreateImp() override {}

private:
    bool IsPvpKind() const;
    bool IsPveKind() const;
    std::optional<HeroBattleDataExts> GetNowHeros() const;
    void UpdateAcctackTeamHeros(int exceptRow);
    void SetCounterMark(int slot, const Ref<hero::HeroBattleDataExt>& entry);
    void ShowCounter(int row, bool counter);
    Routine ShowCounterLater(int row, bool counter);
    void UpdateAttackerTeamDataMsg();
    bool IsHeroCountEnough(const Ref<ITeam>& team) const;
    Task<> AskForMoreHeroes();
    Task<> Fight();
    Task<> SaveTeam();
    void ChangeTeamRowAni(int i, int j, Action<> over);
    Task<> ExchangeRows(int row_1, int row_2);
    Task<> NormalTeamExchangeRow(int row_1, int row_2);
    Task<> SpecialTeamExchangeRow(int row_1, int row_2);
    void RefreshExceptRow(int row_1, int row_2);
    void OnTeamUpdate(int teamId);
    void SetMainTeam(int teamMapType, int teamId);
    void OnSwipeStart(const PointerEvent& event);
    void OnSwipeEnd(const PointerEvent& event);

    Ref<Node> EditTeamBtn;
    Ref<Node> ReturnBtn;
    Ref<Node> FightBtn;
    Ref<PreviewWarBoShuBtnsUI> BoShuBtnMgr;
    Ref<Label> attacker_BV_Sum;
    Ref<Label> defenser_BV_Sum;
    List<Ref<Label>> attacker_BV_Groups;
    List<Ref<Node>> acctckerTeamHeros;
    List<Ref<Node>> WeiShangZhen_Attacker;
    List<Ref<Image>> AttckType;
    Ref<Node> counterObj;
    Ref<Node> MonstersTeamRoot;
    Ref<MoveEventNode> moveEvent;
    List<Ref<Node>> TeamAniTrans;
    Ref<Node> AniRoot;
    Ref<LayoutGroup> layout;
    Ref<UINodeBaseTween> InitTween;
    Ref<Label> FightEdditionTxt;
    Ref<Label> BottomSignTxt;

    Ref<BattlePreviewLogic> logic;
    List<Wave> _monstersList;
    int monsterBoShu = 0;
    bool IsInitTweenOver = false;
    float InitTweenTime = 0;
    bool isTeamMoveIng = false;
    bool InChangeRowSend = false;
    List<int> rows{0, 1, 2};
    List<Ref<UIEffect>> counterEffect_1{nullptr, nullptr, nullptr};
    List<Ref<UIEffect>> counterEffect_2{nullptr, nullptr, nullptr};
    float swipeStartX = 0;
};

} // namespace game::team
