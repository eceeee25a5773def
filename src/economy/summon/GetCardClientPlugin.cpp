/*
 * Registers summoning's component classes, logic and windows with the client. Create sets the
 * order: the base plugin's part runs first, then the logic template, then the windows.
 */
#include "economy/summon/GetCardClientPlugin.h"

#include "economy/summon/GetCardLogic.h"
#include "economy/summon/api/Windows.h"
#include "economy/summon/ui/GetCardChooseItems.h"
#include "economy/summon/ui/GetCardMsg.h"
#include "economy/summon/ui/GetCardRounds.h"
#include "economy/summon/ui/GetCardRuleUI.h"
#include "economy/summon/ui/GetCardUI.h"
#include "economy/summon/ui/GetCardUIItem.h"
#include "economy/summon/ui/PublicityUI.h"

namespace game::summon {

void GetCardClientPlugin::DeclareClasses() {
    RegisterClasses<GetCardUI, GetCardUIItem, GetCardMsg, GetCardMsgUI>();
    RegisterClasses<GetCardChooseItems, GetCardChooseItem, GetCardActivityUI, GetCardActivityItem>();
    RegisterClasses<GetCardRuleUI, GetCardRuleItem, PublicityUI, PublicityHeroSimple, PublicitySkillItem>();
}

Task<> GetCardClientPlugin::Create() {
    // Awaited first because the base Create initialises GetCardValues, which the logic's card
    // animation reads.
    co_await GetCardPublicPlugin::Create();
    RegTemplate<GetCardLogic>(GetCardLogicId);
    // This is the one window registered with its own data type and as full screen; the other four
    // take the defaults of their registration.
    RegUI<Window, GetCardUIWindowData>(UIConfig(GetCardUIName, "UI/GetCard/GetCardUI").MakeFullScreen());
    RegUI(UIConfig(GetCardMsgUIName, "UI/GetCard/GetCardMsgUI"));
    RegUI(UIConfig(GetCardRuleUIName, "UI/GetCard/GetCardRuleUI"));
    RegUI(UIConfig(GetCardActivityUIName, "UI/GetCard/GetCardActivityUI"));
    RegUI(UIConfig(PublicityUIName, "UI/GetCard/GetCard_heroshow_main"));
}

} // namespace game::summon
