/*
 * Steps the team editor from one normal team to another and drives its smaller controls: the
 * rename panel, the battle tip and the card order. NextTeam, LastTeam and ToEditTeam check that
 * switching is allowed, and then go through SwitchTo, which clears the models, reports the team
 * left, replaces EditTeam, resets highlights and filters and redraws. The panels that open over
 * the formation share one rule: box input goes off when they open and comes back when they close.
 */
#include "battle/team/ui/editor/TeamEditorUI.h"

#include "battle/rules/BattlePublic.h"
#include "battle/stage/api/DisplayModels.h"
#include "battle/team/Tables.h"
#include "battle/team/Team.h"
#include "battle/team/Values.h"
#include "battle/team/api/EditorParts.h"
#include "battle/team/api/EditorWidgets.h"
#include "battle/team/api/FetterMarks.h"
#include "battle/team/api/HeroPicker.h"
#include "battle/team/api/ITeamLogic.h"
#include "battle/team/api/SlotBoxes.h"
#include "battle/team/ui/editor/TeamEditorWidgets.h"
#include "battle/team/ui/editor/TeamOrganizeUI_2.h"
#include "economy/money/api/ITopMoneyTitle.h"
#include "engine/canvas/text/Label.h"
#include "engine/scene/Routine.h"
#include "framework/log/MyLog.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "heroes/hero_widgets/api/IHeroHeadCard.h"
#include "social/guide/api/GuideManager.h"
#include "tables/rows/heroes/HeroTable.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/windows/UIMgr.h"

namespace game::team {

// Switching teams.

int TeamEditorUI::ChangeTeam(bool isNext) const {
    // With no team in edit the id counts as 0. The ids wrap at both ends: with five normal teams,
    // next after 4 is 0 and previous before 0 is 4.
    const Ref<ITeam> team = EditTeam();
    const int id = team ? team->TeamID() : 0;
    const int count = Values::Get().NormalTeamCount;
    if (isNext)
        return id + 1 >= count ? 0 : id + 1;
    return id - 1 < 0 ? count - 1 : id - 1;
}

void TeamEditorUI::NextTeam() {
    if (!teamWindowLogic || IsEditTempTeam() || !teamWindowLogic->IsNormalTeam)
        return;
    SwitchTo(ChangeTeam(true));
}

void TeamEditorUI::LastTeam() {
    // Ignores a temporary team, as NextTeam does.
    if (!teamWindowLogic || IsEditTempTeam() || !teamWindowLogic->IsNormalTeam)
        return;
    SwitchTo(ChangeTeam(false));
}

void TeamEditorUI::ToEditTeam(int teamid) {
    if (!teamWindowLogic || IsEditTempTeam() || !teamWindowLogic->IsNormalTeam)
        return;
    if (const Ref<ITeam> team = EditTeam(); team && team->TeamID() == teamid)
        return;
    SwitchTo(teamid);
}

// Needs teamWindowLogic, which NextTeam, LastTeam and ToEditTeam check before calling.
// OnEditTeamOver must get the old team, so it runs before EditTeam is replaced.
void TeamEditorUI::SwitchTo(int teamID) {
    if (teamOrganizeUI)
        teamOrganizeUI->ClearAllModel();
    // The save of the team left may be refused at once, before the switch; its redraw would then show that team.
    if (const Ref<ITeam> left = EditTeam(); left && teamWindowLogic->OnEditTeamOver)
        teamWindowLogic->OnEditTeamOver(left);
    teamWindowLogic->EditTeam = GetPlayerLogic<ITeamLogic>()->GetTeamByTeamID(teamID);
    HandleTeamSwitch();
    // So the team switched to is drawn whether or not the save ends in a redraw.
    UpdateTeamView();
}

void TeamEditorUI::HandleTeamSwitch() {
    if (JiBanShowUI)
        JiBanShowUI->ClearAllEffectsUI();
    if (heroBackPack) {
        if (heroBackPack->HighLightCard) {
            heroBackPack->HighLightCard_Off();
            // With false the position plays no part: every box is switched off.
            if (teamOrganizeUI)
                teamOrganizeUI->PlaceHeroState(false, TeamPosition::All);
        }
        heroBackPack->ClearFilterBtn();
        heroBackPack->OpenCardLianXieShow();
    }
}

// The smaller controls.

void TeamEditorUI::RenameUI() {
    const Ref<ITeam> team = EditTeam();
    if (!TeamRenameUIObj || !team)
        return;
    if (teamOrganizeUI)
        teamOrganizeUI->UnRegisterEvent();
    // The callback runs when the panel closes, after a cancel or an accepted name. A refused name
    // keeps the panel open, so box input stays off until then.
    TeamRenameUIObj->OpenUI(team->TeamID(), Bind(this, [this] {
                                if (teamOrganizeUI)
                                    teamOrganizeUI->RegisterEvent();
                            }));
}

void TeamEditorUI::ShowTempName(const std::string& name) {
    SetText(currentTeamName, name);
}

void TeamEditorUI::ShowBattleTip() {
    if (!BattleTip)
        return;
    BattleTip->Show();
    // HideBattleTip is the counterpart that turns box input on again, so the two must be called in
    // pairs.
    if (teamOrganizeUI)
        teamOrganizeUI->UnRegisterEvent();
}

void TeamEditorUI::HideBattleTip() {
    if (!BattleTip)
        return;
    BattleTip->Hide();
    if (teamOrganizeUI)
        teamOrganizeUI->RegisterEvent();
}

void TeamEditorUI::InitOrder() {
    if (heroBackPack)
        heroBackPack->Order(-1);
}

} // namespace game::team
