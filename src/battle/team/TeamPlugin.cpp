/*
 * Registers what the team feature adds to the game: its widget classes, tables, logic, windows and
 * statistics kinds. The work is split over three functions, one for each stage. Both task
 * functions are plain functions without a co_await, so their bodies run to the end during the call
 * and hand back an empty task. The windows are registered by name and layout path, while widgets
 * are registered by type.
 */
#include "battle/team/TeamPlugin.h"

#include "battle/team/Tables.h"
#include "battle/team/TeamLogic.h"
#include "battle/team/Values.h"
#include "battle/team/api/EditorWidgets.h"
#include "battle/team/api/FetterMarks.h"
#include "battle/team/api/HeroPicker.h"
#include "battle/team/api/SlotBoxes.h"
#include "battle/team/api/Windows.h"
#include "battle/team/ui/editor/RecommendTeamUI.h"
#include "battle/team/ui/editor/TeamEditorUI.h"
#include "battle/team/ui/editor/TeamEditorWidgets.h"
#include "battle/team/ui/editor/TeamJiBanMsgUI.h"
#include "battle/team/ui/editor/TeamOrganizeUI_2.h"
#include "battle/team/ui/editor/TeamSkillItemUI.h"
#include "battle/team/ui/fetter_table/Team_ConnectionformUI.h"
#include "battle/team/ui/preview/BattlePreviewHeads.h"
#include "battle/team/ui/preview/MonterMessageUI.h"
#include "battle/team/ui/preview/PreviewWarUI.h"
#include "records/team/Conditions.h"
#include "social/statistics/api/ConditionKind.h"
#include "ui/windows/Window.h"

namespace game::team {

void TeamPlugin::DeclareClasses() {
    RegisterClasses<TeamJiBanMsgUI, TeamSkillItemUI, RecommendTeamUI, RecommendTeamItemUI>();
    RegisterClasses<PreviewWarUI, PreviewWarEnemyTeam, PreviewWarEnemyTeamItem, PreviewWarBoShuBtnsUI,
                    BattlePreviewHeroHeadUI, BattlePreviewMonsterHeadUI, MonterMessageUI>();
    RegisterClasses<Team_ConnectionformUI, LianXieQuadUI>();
    // FormationDrag::TakeBoxes fetches TeamShowObjUI by type from the node made for the box set;
    // without that widget it logs an error and the organiser keeps its old boxes.
    RegisterClasses<TeamEditorUI, TeamOrganizeUI_2, TeamShowObjUI, BoxUI_2, Quad, OwnHerosForTeamUI>();
    // Shared pieces that the factories in EditorParts.h put into any 3D editor, such as the
    // overlay and the fetter marks; a factory returns null when its widget is missing.
    RegisterClasses<TeamMessageUI, TeamHeroMsgUI, TeamHeroMsgShowBtn, TeamRenameUI, TeamBattleHeroCountTipUI,
                    TeamPlayerNameUI, TeamTipUI, TeamJiBanShowUI, TeamJiBanEffectUI>();
}

Task<> TeamPlugin::ReadyResources() {
    Values::Init();
    WillLoadPublic<TeamLock_Table>("TeamLock");
    WillLoadPublic<Fetters_Table>("Fetters");
    // Tables ending in _s go through the localized loader, and their partners without the suffix
    // through the public one.
    WillLoadLocalized<Fetters_s_Table>("Fetters_s");
    WillLoadPublic<troops_Table>("troops");
    WillLoadLocalized<troops_s_Table>("troops_s");
    return {};
}

Task<> TeamPlugin::Create() {
    RegTemplate<TeamLogic>(TeamLogicId);
    RegUI(UIConfig(BattlePreviewName, "UI/Team/PreviewWarUI").MakeFullScreen());
    RegUI<Window, MonterMessageUIData>(UIConfig(MonterMessageName, "UI/Team/MonterMessageUI"));
    // The second type argument is the window's data type, the same one that TeamLogic::OpenEditor
    // takes.
    RegUI<Window, TeamEditorWindowData>(UIConfig(TeamEditorName, "UI/Team/TeamEditorUI").MakeFullScreen());
    RegUI(UIConfig(TeamJiBanMsgUIName, "UI/Team/Team_ConnectionTip"));
    RegUI(UIConfig(Team_ConnectionformUIName, "UI/Team/Team_ConnectionformUI"));
    RegUI(UIConfig(RecommendTeamUIName, "UI/Team/RecommendTeamUI"));
    // Read and shown here; the server counts them.
    using Type = statistics::eConditionType;
    using statistics::RegisterKind;
    RegisterKind<TeamBattlePowerActionData>(Type::TeamBattlePower);
    // Comparisons are passed as pointers to members of the data class. This kind passes one; the
    // quality, star and level kinds pass two, with the count last.
    RegisterKind<TeamHeroGodFamilyNumActionData>(Type::TeamHeroGodFamilyNum)
        .Comparison(&TeamHeroGodFamilyNumActionData::countFunc);
    RegisterKind<TeamHeroQualityNumActionData>(Type::TeamHeroQualityNum)
        .Comparison(&TeamHeroQualityNumActionData::qualityFunc)
        .Comparison(&TeamHeroQualityNumActionData::countFunc);
    RegisterKind<TeamHeroStarNumActionData>(Type::TeamHeroStarNum)
        .Comparison(&TeamHeroStarNumActionData::starLevelFunc)
        .Comparison(&TeamHeroStarNumActionData::countFunc);
    RegisterKind<TeamHeroLevelNumActionData>(Type::TeamHeroLevelNum)
        .Comparison(&TeamHeroLevelNumActionData::levelFunc)
        .Comparison(&TeamHeroLevelNumActionData::countFunc);
    return {};
}

} // namespace game::team
