#pragma once

// What every 3D team editor adds to its layout and redraws alike: the hero picker, the team overlay, the fetter tip
// and the fetter marks, each made under the root that the layout gives, and the fetters after a change:
//
//     if (CardsMgrRoot && !(heroBackPack = team::AddHeroPicker(*this, CardsMgrRoot)))
//         return;
//     team::ShowFetters(*JiBanShowUI, teamOrganizeUI.get(), GetHeroExts(), heroData, &related);
//
// Each factory gives null after an error line when its template or widget is missing.

#include "battle/rules/fetters/TeamHeroData.h"
#include "battle/team/api/BattlePreviewLogic.h"
#include "battle/team/api/ITeam.h"

#include <functional>

namespace game {
class Node;
class UIItemWidget;
} // namespace game

namespace game::team {

class FormationDrag;
class OwnHerosForTeamUI;
class TeamJiBanShowUI;
class TeamMessageUI;

/// The picker of the own heroes ("UI/Team/OwnHerosForTeamUI").
Ref<OwnHerosForTeamUI> AddHeroPicker(UIItemWidget& editor, const Ref<Node>& root);
/// The overlay of the team by row ("UI/Team/TeamMsgUI"), hidden.
Ref<TeamMessageUI> AddTeamMessage(UIItemWidget& editor, const Ref<Node>& root);
/// The tip of the fetters ("UI/Team/Team_ConnectionTip"); its root is hidden.
void AddFetterTip(UIItemWidget& editor, const Ref<Node>& root);
/// The fetter marks over the slots ("UI/Team/Team_Connection"), as the root's first child.
Ref<TeamJiBanShowUI> AddFetterMarks(UIItemWidget& editor, const Ref<Node>& root);

/// Redraws the marks of the fetters that the nine slots' heroes form, and the glows of the boxes in `relationPos`
/// (every box without it). `heroData` gives what a hero template brings to a fetter. Nothing without the fetter table.
void ShowFetters(TeamJiBanShowUI& marks, FormationDrag* formation, const HeroBattleDataExts& exts,
                 const std::function<battle::TeamHeroData(int)>& heroData, const List<int>* relationPos);

/// A picked card whose hero has no HP left in `pros` is put down again with tip `tip`; true when that happened, and
/// the caller then turns the boxes off.
bool PutDownDeadCard(OwnHerosForTeamUI& picker, const HeroProValues& pros, int tip);

} // namespace game::team
