/*
 * Registers everything the board mode needs before it can be opened. The shared plugin's
 * ReadyResources supplies the reward kind, the tables and the values, and the client plugin runs
 * the same step through its own override. DeclareClasses makes the UI classes known, while Create
 * registers the star conditions, the logic template and the windows with their prefab paths. The
 * names given to the windows there are the ones by which they are opened.
 */
#include "modes/oracle/OraclePlugin.h"

#include "economy/reward/api/RewardPublicPlugin.h"
#include "modes/oracle/OracleLogic.h"
#include "modes/oracle/api/OracleAIMgr.h"
#include "modes/oracle/api/Windows.h"
#include "modes/oracle/rules/OracleReward.h"
#include "modes/oracle/rules/StarConditions.h"
#include "modes/oracle/rules/Tables.h"
#include "modes/oracle/rules/Values.h"
#include "modes/oracle/ui/board/OracleAIUI.h"
#include "modes/oracle/ui/board/OracleSkillItem.h"
#include "modes/oracle/ui/board/OracleStarRewardItem.h"
#include "modes/oracle/ui/board/OracleTeamUI.h"
#include "modes/oracle/ui/chapters/OracleChapterSelectUI.h"
#include "modes/oracle/ui/main/OracleBoard3D.h"
#include "modes/oracle/ui/main/OracleHeroHeadItem.h"
#include "modes/oracle/ui/main/OracleMainUI.h"
#include "modes/oracle/ui/persons/MysticalPersonUI.h"
#include "modes/oracle/ui/weapons/OracleHeroWeaponDetail.h"
#include "modes/oracle/ui/weapons/OracleWeaponChoose.h"

namespace game::oracle {

// Everything here is started directly and nothing is awaited, so an empty task is returned.
Task<> OraclePublicPlugin::ReadyResources() {
    reward::RewardPublicPlugin::RegisterRewardPublic(eRewardType::OracleItem, New<OracleReward>());
    Tables::Load();
    Values::Init();
    return {};
}

// Static, so it needs no plugin instance; the calls group the classes by the screens they belong
// to.
void OracleClientPlugin::DeclareClasses() {
    RegisterClasses<OracleChapterSelectUI, OracleChapterItem, OracleChapterRewardPreviewUI, OracleChallengeOverUI,
                    OracleStarRewardItem, OracleTeamUI, OracleAIUI>();
    RegisterClasses<OracleSkillItem, OracleUseSkillItemTip, OracleStarItem>();
    RegisterClasses<MysticalPersonUI, MysticalPersonShopSkillItem>();
    RegisterClasses<OracleWeaponChoose, OracleWeaponChooseItem, OracleWeaponUse, OracleWeaponReplace,
                    OracleHeroWeaponDetail, OracleHeroWeaponItem>();
    RegisterClasses<OracleMainUI, OracleLayer3D, OracleGrid3D, OracleGridItemUI, OracleFloatTip, OracleHeroHeadItem,
                    OracleHeroHeadWeaponItem>();
}

// Adds nothing to the shared step and passes its task on, so the reward kind is registered once
// per call.
Task<> OracleClientPlugin::ReadyResources() {
    return OraclePublicPlugin::ReadyResources();
}

Task<> OracleClientPlugin::Create() {
    RegisterStarCondition();
    // The server saves the logic's block under this id, so a changed id would no longer match the
    // saved data.
    RegTemplate<OracleLogic>(OracleLogicId);
    // A window that is opened with data names the type of that data as a template argument; the
    // others are registered without one.
    RegUI<Window, OracleMainWindowData>(UIConfig(OracleMainName, "UI/Oracle/OracleMainUI").MakeFullScreen());
    RegUI(UIConfig(OracleChallengeOverName, "UI/Oracle/OracleChallengeOverUI"));
    RegUI(UIConfig(OracleTeamName, "UI/Oracle/OracleTeamUI"));
    RegUI(UIConfig(OracleChapterSelectName, "UI/Oracle/OracleChapterSelectUI").MakeFullScreen());
    RegUI<Window, OracleUseSkillItemWindowData>(UIConfig(OracleUseSkillItemTipName, "UI/Oracle/UseSkillItemTip"));
    RegUI<Window, OracleMysticalPersonWindowData>(
        UIConfig(MysticalPersonName, "UI/Oracle/MysticalPersonUI").MakeFullScreen());
    RegUI(UIConfig(OracleWeaponChooseName, "UI/Oracle/OracleWeaponChoose").MakeFullScreen());
    RegUI(UIConfig(OracleWeaponUseName, "UI/Oracle/OracleWeaponUse").MakeFullScreen());
    RegUI(UIConfig(OracleWeaponReplaceName, "UI/Oracle/OracleWeaponReplace"));
    RegUI(UIConfig(OracleHeroWeaponDetailName, "UI/Oracle/OracleHeroWeaponDetail"));
    New<OracleAIMgr>();
    return {};
}

} // namespace game::oracle
