#pragma once

#include "battle/team/api/ITeamLogic.h"
#include "battle/team/api/TeamEditorBase.h"
#include "battle/team/api/Windows.h"
#include "social/guide/api/GuideEnum.h"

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
class TeamBattleHeroCountTipUI;
class TeamOrganizeUI_2;
class TeamRenameUI;

/// The team editor: the formation with its models, the hero cards to place, the fetter marks over the slots, the
/// switch between the normal teams and their names. It edits the team of its window data in place and hands it back
/// through the data's callbacks when the player switches teams or leaves.
///
/// TeamEditorUI.cpp: creation, set-up, leaving and what modes ask. TeamEditorUITeams.cpp: switching teams and the
/// smaller controls. TeamEditorUIPlacement.cpp: placing, moving and removing heroes, and the tutorial's placements.
class TeamEditorUI final : public TeamEditorBase, public ITeamEditView {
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
    void ShowBattleTip();
    void HideBattleTip();
    void InitOrder();
    void ReturnMainUI();

    Ref<hero::IHeroPublic> GetHero(int slot) const;
    int GetFrontHero(int index) const override;
    HeroBattleDataExts GetHeroExts() const override;
    int GetHerosCountInCurrentTeam() const;
    bool IsHeroDead(Guid guid) const;
    bool IsEditTempTeam() const;
    void HeroUp(Guid guid);
    void ShowTempName(const std::string& name);
    using TeamEditorBase::HighLightCard;
    void HighLightCard(const Ref<hero_widgets::HeroHeadData>& card) { SetHighLightCard(card); }
    /// The edited team; null after a switch to an id that no team has.
    Ref<ITeam> EditTeam() const;

    // Placement.
    void HighLightCardAct(bool isShow, int cardID) override;
    void BoxClick(const Ref<BoxUI_2>& box);
    bool AddHero(int slot, Guid heroId);
    void ExchangeHero(int from, int to);
    bool CanDragDown(int fromPos, int toPos);
    void ModelDragScussess(int oriPos, int targetPos);
    /// Null refreshes the glows of every slot.
    void UpdateJiBanEffect(const List<int>* relationPos);
    void DoGuideEvent(guide::GuideEnum::EventType type, const List<int>& params);
    void RefreshBattleValue();
    /// The redraw that follows every save.
    void UpdateTeamView();

    Ref<TeamOrganizeUI_2> teamOrganizeUI;
    Ref<TeamRenameUI> TeamRenameUIObj;
    Ref<TeamBattleHeroCountTipUI> BattleTip;

protected:
    void OnCreate() override;
    void CreateImp() override;
    void CreateImp(const Value&) override {}
    void DestroyImp() override;

private:
    void PlaceTeam();
    void ShowName();
    void UpItems();
    void ShowTeamBtnState(int id);
    int ChangeTeam(bool isNext) const;
    void SwitchTo(int teamID);
    void HandleTeamSwitch();
    void PrepareClose() { isExist = true; }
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
    Ref<Label> battleHeroCount;
    Ref<Node> ToHeroUITip;
    Ref<Node> objMsgRoot;
    Ref<Node> LeftTopRootG;
};

} // namespace game::team
