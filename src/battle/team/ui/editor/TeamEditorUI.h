#pragma once

#include "battle/team/api/ITeamLogic.h"
#include "battle/team/api/Windows.h"
#include "social/guide/api/GuideEnum.h"
#include "ui/windows/View.h"

namespace game {
class Label;
}

namespace game::hero_widgets {
class HeroHeadData;
}

namespace game::money {
class ITopMoneyTitle;
}

namespace game::team {

class BoxUI_2;
class OwnHerosForTeamUI;
class TeamBattleHeroCountTipUI;
class TeamHeroMsgShowBtn;
class TeamJiBanShowUI;
class TeamMessageUI;
class TeamOrganizeUI_2;
class TeamPlayerNameUI;
class TeamRenameUI;
class TeamLogic;

/// The team editor: the formation with its models, the hero cards to place, the fetter marks over the slots, the
/// switch between the normal teams and their names. It edits the team of its window data in place and hands it back
/// through the data's callbacks when the player switches teams or leaves.
class TeamEditorUI final : public View, public ITeamEditView {
public:
    static void Describe(Class<TeamEditorUI>& c);

    // What game modes call.
    List<Ref<hero::IHero>> GetFightHeros() override;
    void CloseUI() override { Close(); }
    void UpdateAttacker(const HeroBattleDataExts& heros) override;
    Ref<Node> LeftTopRoot() override { return LeftTopRootG; }
    List<Ref<Node>> HeroModelHeadRoot() override;

    // Bound to the controls.
    void NextTeam();
    void LastTeam();
    void ToEditTeam(int teamid);
    void RenameUI();
    void ShowSkillMsg();
    void ShowBattleTip();
    void HideBattleTip();
    void InitOrder();
    void ReturnMainUI();

    Ref<hero::IHeroPublic> GetHero(int slot) const;
    int GetFrontHero(int index) const;
    HeroBattleDataExts GetHeroExts() const;
    int GetHerosCountInCurrentTeam() const;
    bool IsHeroDead(Guid guid) const;
    bool IsEditTempTeam() const;
    void HeroUp(Guid guid);
    void ShowTempName(const std::string& name);
    Ref<hero_widgets::HeroHeadData> HighLightCard() const;
    void HighLightCard(const Ref<hero_widgets::HeroHeadData>& card);
    bool isFilterShow() const;
    /// The edited team; null after a switch to an id that no team has.
    Ref<ITeam> EditTeam() const;

    // Placement.
    void HighLightCardAct(bool isShow, int cardID);
    void BoxClick(const Ref<BoxUI_2>& box);
    bool AddHero(int slot, Guid heroId);
    void ExchangeHero(int from, int to);
    bool CanDragDown(int fromPos, int toPos);
    void ModelDragScussess(int oriPos, int targetPos);
    /// Null refreshes the glows of every slot.
    void UpdateJiBanEffect(const List<int>* relationPos);
    void DoGuideEvent(guide::GuideEnum::EventType type, const List<int>& params);
    void RefreshBattleValue();
    void UpdateCardJiBan();
    /// The redraw that follows every save.
    void UpdateTeamView();

    Ref<OwnHerosForTeamUI> heroBackPack;
    Ref<TeamOrganizeUI_2> teamOrganizeUI;
    Ref<TeamJiBanShowUI> JiBanShowUI;
    Ref<TeamMessageUI> msgUI;
    Ref<TeamRenameUI> TeamRenameUIObj;
    Ref<TeamBattleHeroCountTipUI> BattleTip;
    Ref<TeamPlayerNameUI> teamPlayerNameUI;
    Ref<TeamHeroMsgShowBtn> MsgShowBtn;

protected:
    void OnCreate() override;
    void CreateImp() override;
    void CreateImp(const Value&) override {}
    void DestroyImp() override;

private:
    Ref<TeamLogic> Logic() const;
    void PlaceTeam();
    void ShowName();
    void UpItems();
    void ShowTeamBtnState(int id);
    int ChangeTeam(bool isNext) const;
    void SwitchTo(int teamID);
    void HandleTeamSwitch();
    void PrepareClose() { isExist = true; }
    void MsgShowBtnDown();
    void MsgShowBtnUp();
    Routine PlaceMsgObj();
    Routine HeroBattleUp(int slot, int id);
    /// The model of a hero going up, with the picker's marks.
    void ShowPlaced(const Ref<BoxUI_2>& box, const Ref<hero::IHero>& hero, const Ref<hero::IHeroPublic>& old);
    Ref<hero::IHero> HighlightedHero() const;

    Ref<TeamEditorWindowData> teamWindowLogic;
    HeroProValues _myPros;
    bool isExist = false;
    Ref<money::ITopMoneyTitle> title;

    // The layout.
    Ref<Label> currentTeamName;
    List<Ref<Node>> btnTeamIDGroup;
    List<Ref<Node>> NormalTeamObjs;
    List<Ref<Node>> NotNormalTeamUpMoveItems;
    float UpItemsY = 70;
    Ref<Node> topRoot;
    Ref<Node> CardsMgrRoot;
    Ref<Node> teamMsgRoot;
    Ref<Node> jiBanMsgRoot;
    Ref<Node> JiBanShowUIRoot;
    Ref<Label> battleHeroCount;
    Ref<Node> ToHeroUITip;
    Ref<Node> objMsgRoot;
    Ref<Node> LeftTopRootG;
};

} // namespace game::team
