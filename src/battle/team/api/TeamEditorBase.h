#pragma once

// What every team editor window is made of: the hero picker, the overlay of the team by row with the button that
// holds it up, the fetter tip and the fetter marks, each made under the root that the layout names, and what the
// editors do alike with them. The shared editor (TeamEditorUI) and the dungeon rooms' editor derive from it and add
// their team, their formation and what their placements send:
//
//     void RoomEditor::OnCreate() {
//         View::OnCreate();
//         if (!AddParts())
//             return;
//         teamOrganizeUI->OnBoxClick.Add<&RoomEditor::BoxClick>(this);
//     }
//
// The body is the team feature's; modes take only this header.

#include "battle/rules/fetters/TeamHeroData.h"
#include "battle/team/api/ITeam.h"
#include "ui/windows/View.h"

#include <functional>
#include <optional>
#include <utility>

namespace game {
struct hero_ITEM;
}

namespace game::hero {
class IHeroLogic;
}

namespace game::hero_widgets {
class HeroHeadData;
}

namespace game::team {

class FormationDrag;
class OwnHerosForTeamUI;
class TeamHeroMsgShowBtn;
class TeamJiBanShowUI;
class TeamMessageUI;
class TeamPlayerNameUI;

class TeamEditorBase : public View {
public:
    static void Describe(Class<TeamEditorBase>& c);

    // Bound to the controls.
    void ShowSkillMsg();
    /// The overlay shows the slots while the hold button is down.
    void MsgShowBtnDown();
    void MsgShowBtnUp();

    /// The template id of the hero in that slot, -1 for none: the picker shows the fetters behind these.
    virtual int GetFrontHero(int index) const = 0;
    /// The nine slots, as the overlay and the fetters show them.
    virtual HeroBattleDataExts GetHeroExts() const = 0;
    /// A card of the picker was picked (or put down): the editor lights the boxes where it may go.
    virtual void HighLightCardAct(bool isShow, int cardID) = 0;

    Ref<hero_widgets::HeroHeadData> HighLightCard() const;
    void SetHighLightCard(const Ref<hero_widgets::HeroHeadData>& card);
    bool isFilterShow() const;
    /// The picker's cards show their fetters again.
    void UpdateCardJiBan();

    Ref<OwnHerosForTeamUI> heroBackPack;
    Ref<TeamJiBanShowUI> JiBanShowUI;
    Ref<TeamMessageUI> msgUI;
    Ref<TeamHeroMsgShowBtn> MsgShowBtn;
    Ref<TeamPlayerNameUI> teamPlayerNameUI;
    Ref<Node> CardsMgrRoot;
    Ref<Node> teamMsgRoot;
    Ref<Node> jiBanMsgRoot;
    Ref<Node> JiBanShowUIRoot;

protected:
    /// Makes the parts under the roots the layout names (a part without its root is left out) and wires the picker and
    /// the hold button to this editor. False, after the picker's error line, when the picker could not be made; the
    /// parts after it are then not made.
    bool AddParts();
    /// Redraws the fetter marks of the slots' heroes, and the glows of the boxes in `relationPos` (every box without
    /// it); `heroData` gives what a hero template brings to a fetter.
    void ShowFetters(FormationDrag* formation, const std::function<battle::TeamHeroData(int)>& heroData,
                     const List<int>* relationPos);
    /// The hero row of a picked card; null after an error line.
    static Ref<hero_ITEM> PickedRow(int cardID);
    /// The slot and the hero template of a placement that the tutorial asks for, after the checks and error lines that
    /// every editor makes: two parameters, a slot of the nine, a hero the player owns. Nothing otherwise.
    static std::optional<std::pair<int, int>> GuidedPlacement(const List<int>& params,
                                                              const Ref<hero::IHeroLogic>& heroes);
    void DestroyImp() override;

private:
    void OnCardHighLight(bool isShow, int cardID) { HighLightCardAct(isShow, cardID); }
};

} // namespace game::team
