#pragma once

#include "battle/team/api/BattlePreviewLogic.h"
#include "battle/team/api/FormationDrag.h"

namespace game {
class Label;
}

namespace game::team {

class TeamEditorUI;

/// The formation of the team editor: the nine boxes with their models, and the team's battle value above them. It
/// hands taps on the boxes to the editor and runs the drag of a model onto another box.
class TeamOrganizeUI_2 final : public FormationDrag {
public:
    static void Describe(Class<TeamOrganizeUI_2>& c);

    /// Nothing unless there are nine entries.
    void ShowTeam(const HeroBattleDataExts& heros, const HeroProValues& pros);
    void UpdateBattleValue(const HeroBattleDataExts& exts);
    /// Lights the boxes that a hero of that position may go to; false turns every box off.
    void PlaceHeroState(bool isShow, TeamPosition pos);
    /// Box input on and off, while a panel covers the formation.
    void RegisterEvent();
    void UnRegisterEvent();
    void ClearAllModel();

    Weak<TeamEditorUI> teamEditUI;
    Ref<Node> teamShowObjRoot;
    Ref<Label> SumBattleValue;

protected:
    bool StartsDrag(BoxUI_2& box) override;
    Ref<hero::IHeroPublic> DraggedHero(BoxUI_2& box) override;
    void Highlight(bool isShow, TeamPosition pos) override { PlaceHeroState(isShow, pos); }
    void PlaceGhost(BoxUI_2&, const Ref<Node>&) override {}
    void Exchange(int from, int to) override;
    bool FilterOpen() override;

private:
    void OnCreate() override;
};

} // namespace game::team
