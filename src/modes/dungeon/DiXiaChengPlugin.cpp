/*
 * Makes the dungeon known to the client in three steps: the widget classes, then the tuning values
 * and tables, then the logic with its windows. The plugin keeps no state of its own between them;
 * each step hands its part to the registering and loading calls of the framework. Windows are tied
 * to the rest of the dungeon by the name constants of IDiXiaChengLogic.h.
 */
#include "modes/dungeon/DiXiaChengPlugin.h"

#include "battle/team/api/Windows.h"
#include "modes/dungeon/DiXiaChengLogic.h"
#include "modes/dungeon/Tables.h"
#include "modes/dungeon/Values.h"
#include "modes/dungeon/api/IDiXiaChengLogic.h"
#include "modes/dungeon/ui/boss/BossRoomUI.h"
#include "modes/dungeon/ui/boss/BossWindows.h"
#include "modes/dungeon/ui/info/StageInfoUI.h"
#include "modes/dungeon/ui/main/ChallengeRoomIconUI.h"
#include "modes/dungeon/ui/main/DiXiaChengMainUI.h"
#include "modes/dungeon/ui/main/FuBenTeamRootUI.h"
#include "modes/dungeon/ui/main/StageUI.h"
#include "modes/dungeon/ui/main/TeamHeadInfoUI.h"
#include "modes/dungeon/ui/main/WatchingRoomItem.h"
#include "modes/dungeon/ui/panels/AllHerosSurportUI.h"
#include "modes/dungeon/ui/panels/BossChallengeRoomSlotUI.h"
#include "modes/dungeon/ui/panels/DiXiaChengTeamEditorUI.h"
#include "modes/dungeon/ui/panels/MatchRoomSlotUI.h"
#include "modes/dungeon/ui/panels/TeamEditorForBossChallengeUI.h"
#include "modes/dungeon/ui/panels/TeamItemUI.h"
#include "modes/dungeon/ui/room/PlayerHeadImgSlot.h"
#include "modes/dungeon/ui/room/RoomDialogs.h"
#include "modes/dungeon/ui/room/StageMsgInTeam_DiXiaCheng.h"
#include "modes/dungeon/ui/room/TeamEditorUI_DiXiaCheng.h"
#include "modes/dungeon/ui/room/TeamOrganizeUI_DiXiaCheng.h"
#include "ui/windows/UIConfig.h"
#include "ui/windows/Window.h"

namespace game::dungeon {

// The types are named at compile time, which is what the ui includes above are for. A widget class
// added to these lists needs its header there too.
void DiXiaChengPlugin::DeclareClasses() {
    RegisterClasses<DiXiaChengMainUI, StageUI, StageEnterConfirmUI, OffstageGuideStateUI, FuBenTeamRootUI,
                    WatchingRoomItem, ReportBossItem, ChallengeRoomIconUI, TeamHeadInfoUI>();
    RegisterClasses<TeamEditorUI_DiXiaCheng, TeamOrganizeUI_DiXiaCheng, PlayerHeadImgSlot, StageMsgInTeam_DiXiaCheng,
                    TeamEditRoomInfoUI>();
    RegisterClasses<DiXiaChengFriendsInviteUI, DiXiaChengInviteFriendItemUI, InviteUI, EnterRoomPunishUI,
                    LeaveRoomConfirmUI>();
    RegisterClasses<BossBattleConfirmUI, DiXiaChengChallengeFail, DiXiaChengReport>();
    RegisterClasses<BossRoomMainUI, BossTeamUI, BossBattleAdviceUI, TeamEditorForBossChallengeUI,
                    BossChallengeRoomSlotUI>();
    RegisterClasses<DiXiaChengLevelMsgUI, DiXiaChengAchievementUI, AchievementItemUI, DiaXiaChengBossInfoUI,
                    BossPageButton, EnemiesInfoUI, EnemyGroupUI>();
    RegisterClasses<DiXiaChengTeamEditorUI, TeamItemUI, MatchRoomSlotUI, AllHerosSurportUI>();
}

// Has no await: it requests the tables and returns an empty task without waiting for them itself.
Task<> DiXiaChengPlugin::ReadyResources() {
    Values::Init();
    WillLoadPublic<OffChapterTable>("offchapter");
    WillLoadPublic<OffStageTable>("offstage");
    // The stages' display texts are in this table, the only one of the three requested through the
    // localized loader.
    WillLoadLocalized<OffStage_sTable>("offstage_s");
    return {};
}

Task<> DiXiaChengPlugin::Create() {
    // The id is declared beside IDiXiaChengLogic, the interface through which other features and
    // the dungeon's own screens reach this object.
    RegTemplate<DiXiaChengLogic>(DiXiaChengLogicId);
    // The first argument is the window's name, the second its resource path, and the two need not
    // match: "ChallengeBossConfirm" goes with ".../BossFightConfirm". The main window, the room
    // editor and the boss room are marked full screen, the others not.
    RegUI(UIConfig(DiXiaChengMainName, "UI/DiXiaCheng/DiXiaChengMainUI").MakeFullScreen());
    // The room editor has no controller class of its own here: it takes the general Window, with a
    // data type that belongs to the battle team's api.
    RegUI<Window, team::TeamEditorWindowData>(
        UIConfig(RoomMainUIName, "UI/DiXiaCheng/TeamEditor_DiXiaCheng").MakeFullScreen());
    RegUI(UIConfig(EnterRoomPunishName, "UI/DiXiaCheng/EnterRoomPunishUI"));
    RegUI(UIConfig(InvitedUIName, "UI/DiXiaCheng/InvitedUI"));
    RegUI(UIConfig(DiXiaChengFriendsInviteName, "UI/DiXiaCheng/DiXiaChengFriendsInviteUI"));
    RegUI(UIConfig(BossRoomMainName, "UI/DiXiaCheng/BossRoomMain").MakeFullScreen());
    RegUI(UIConfig(ChallengeBossConfirmName, "UI/DiXiaCheng/BossFightConfirm"));
    RegUI(UIConfig(DiXiaChengChallengeFailName, "UI/DiXiaCheng/DiXiaChengChallengeFail"));
    RegUI(UIConfig(DiXiaChengLevelMsgName, "UI/DiXiaCheng/DiXiaChengLevelMsgUI"));
    RegUI(UIConfig(DiXiaChengBossInfoUIName, "UI/DiXiaCheng/DiXiaChengBossInfoUI"));
    // The report names its own controller and the CreateData nested in it, so both types come from
    // the dungeon.
    RegUI<DiXiaChengReportController, DiXiaChengReportController::CreateData>(
        UIConfig(DiXiaChengReportName, "UI/DiXiaCheng/Report"));
    return {};
}

} // namespace game::dungeon
