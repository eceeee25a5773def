/*
 * Registers what the guild feature needs before its windows can be used: reflected classes,
 * values, tables, the logic and the window configurations. The classes are declared in
 * DeclareClasses, the data is requested in ReadyResources, and Create binds the logic and each
 * window name to its prefab path. The rest of the feature opens windows by these names, so a name
 * must be registered here before OpenAsync can resolve it.
 */
#include "social/guild/UnionClientPlugin.h"

#include "social/guild/Tables.h"
#include "social/guild/UnionClientLogic.h"
#include "social/guild/Values.h"
#include "social/guild/api/Windows.h"
#include "social/guild/ui/boss/BossWidgets.h"
#include "social/guild/ui/boss/UnionBattleVictroyUI.h"
#include "social/guild/ui/boss/UnionPersonBattleBossUI.h"
#include "social/guild/ui/boss/UnionStarOfKillTipUI.h"
#include "social/guild/ui/contribute/UnionBuildClosingUI.h"
#include "social/guild/ui/contribute/UnionBuildConfirmUI.h"
#include "social/guild/ui/contribute/UnionContributeUI.h"
#include "social/guild/ui/join/ApplyJoinUnionUI.h"
#include "social/guild/ui/join/CreateUnionUI.h"
#include "social/guild/ui/join/InviteJoinUnionUI.h"
#include "social/guild/ui/join/UnionSearchPageUI.h"
#include "social/guild/ui/log/LookUnionLogUI.h"
#include "social/guild/ui/main/LookUnionInfoUI.h"
#include "social/guild/ui/main/UnionInfoPageUI.h"
#include "social/guild/ui/main/UnionMainUI.h"
#include "social/guild/ui/ranking/UnionRankingPageUI.h"
#include "social/guild/ui/settings/UnionInfoChangeUI.h"

namespace game::guild {

// Declares only the base class; no fields of its own are described here.
void UnionWindowData::Describe(Class<UnionWindowData>& c) {
    c.Base<WindowData>();
}

void UnionPersonBattleUIData::Describe(Class<UnionPersonBattleUIData>& c) {
    c.Base<WindowData>();
}

// Covers the windows together with their list items and data classes, in one call. A new guild
// widget class belongs in this list too.
void UnionClientPlugin::DeclareClasses() {
    RegisterClasses<UnionWindowData, UnionMainUI, UnionInfoPageUI, UnionMemberItem, LookUnionInfoUI, UnionSearchPageUI,
                    UnionSimpleItemUI, CreateUnionUI, ApplyJoinUnionUI, ApplyJoinUnionOfMemberItem, InviteJoinUnionUI,
                    InviteJoinUnionDateItem, InviteJoinUnionItem, UnionRankingPageUI, UnionRankingItemUI,
                    UnionContributeUI, UnionBuildConfirmUI, UnionBuildClosingData, UnionBuildClosingUI,
                    UnionInfoChangeUI, UnionPersonBattleUIData, UnionPersonBattleBossUI, UnionBattleSceneUI,
                    UnionBossTip, UnionBattleVictroyUI, UnionStarOfKillTipUI, UnionRegularChildRoot,
                    UnionRegularRewardItemUI, LookUnionLogUI, UnionLogUI, UnionLogContentItemUI, UnionLogUnitBaseUI,
                    UnionLogTextUnitUI, UnionLogMemberUnitUI, UnionLogCardUnitUI>();
}

Task<> UnionClientPlugin::ReadyResources() {
    Values::Init();
    WillLoadPublic<UnionDamageReward_Table>("UnionDamageReward");
    WillLoadPublic<UnionMonster_Table>("UnionMonster");
    WillLoadPublic<UnionPosition_Table>("UnionPosition");
    // The only one of the five tables loaded as localized; the other four go through
    // WillLoadPublic.
    WillLoadLocalized<UnionPosition_s_Table>("UnionPosition_s");
    WillLoadPublic<UnionLevel_Table>("UnionLevel");
    // Nothing is awaited, so this is an ordinary function that returns a default Task, not a
    // coroutine. Create does the same.
    return {};
}

Task<> UnionClientPlugin::Create() {
    // Registered under the logicGuid of UnionPublicLogic, so a lookup must use that id.
    RegTemplate<UnionClientLogic>(UnionPublicLogic::logicGuid);
    // The only window registered with explicit window and data types, and the only one made full
    // screen.
    RegUI<Window, UnionWindowData>(UIConfig(UnionMainUIName, "UI/Union/UnionUI").MakeFullScreen());
    RegUI(UIConfig(CreateUnionUIName, "UI/Union/CreateUnionUI"));
    RegUI(UIConfig(ApplyJoinUnionUIName, "UI/Union/ApplyJoinUnionUI"));
    RegUI(UIConfig(InviteJoinUnionUIName, "UI/Union/InviteJoinUnionUI"));
    RegUI(UIConfig(UnionInfoChangeUIName, "UI/Union/UnionInfoChangeUI"));
    RegUI(UIConfig(LookUnionInfoUIName, "UI/Union/LookUnionInfoUI"));
    RegUI(UIConfig(LookUnionLogUIName, "UI/Union/LookUnionLogUI"));
    RegUI(UIConfig(UnionContributeUIName, "UI/Union/UnionContributeUI"));
    // The prefab path need not resemble the window's name: this one and the next point to
    // GuildClosing and GuildConfirm.
    RegUI(UIConfig(UnionBuildClosingUIName, "UI/Union/GuildClosing"));
    RegUI(UIConfig(UnionBuildConfirmUIName, "UI/Union/GuildConfirm"));
    // FightOver opens this window by name after a boss fight, and OpenBossOverMain opens the next
    // one.
    RegUI(UIConfig(UnionBattleVictroyName, "UI/Union/UnionBattle/UnionBattleVictroy"));
    RegUI(UIConfig(UnionPersonBattleBossUIName, "UI/Union/UnionBattle/UnionPersonBattleBossUI"));
    RegUI(UIConfig(UnionStarOfKillTipUIName, "UI/Union/UnionBattle/UnionStarOfKillTip"));
    return {};
}

} // namespace game::guild
