/*
 * Hooks the dialogue into the shell in separate steps: its component classes, its tables, then the
 * player logic and the windows. No window opens here; the names given to RegUI are the ones later
 * passed to UIMgr.
 */
#include "social/talk/TalkClientPlugin.h"

#include "social/talk/Tables.h"
#include "social/talk/TalkLogic.h"
#include "social/talk/api/Windows.h"
#include "social/talk/tools/HandleTalkMiniBGTool.h"
#include "social/talk/ui/CGVideo.h"
#include "social/talk/ui/TalkBGCommonUI.h"
#include "social/talk/ui/TalkBehaviorLiHuiUI.h"
#include "social/talk/ui/TalkOptionUI.h"
#include "social/talk/ui/TalkSceneUI.h"
#include "social/talk/ui/TalkSelectCommonUI.h"
#include "social/talk/ui/TalkUI.h"

namespace game::talk {

void TalkClientPlugin::DeclareClasses() {
    RegisterClasses<TalkUI, TalkBehaviorLiHuiUI, TalkBehaviorConfig, TalkSceneUI, CGVideo, TalkSelectCommonUI,
                    TalkOptionUI, TalkBGCommonUI, HandleTalkMiniBGTool>();
}

Task<> TalkClientPlugin::ReadyResources() {
    WillLoadPublic<talk_Table>("talk");
    WillLoadPublic<talkMsg_Table>("talkMsg");
    // Texts and person names go through the localized loader, and their rows are found by the same
    // id as their public counterparts.
    WillLoadLocalized<talkMsg_s_Table>("talkMsg_s");
    WillLoadPublic<talkPerson_Table>("talkPerson");
    WillLoadLocalized<talkPerson_s_Table>("talkPerson_s");
    WillLoadPublic<TalkEvent_Table>("TalkEvent");
    WillLoadPublic<TalkBehavior_Table>("TalkBehavior");
    return {};
}

Task<> TalkClientPlugin::Create() {
    RegTemplate<TalkLogic>(TalkLogicId);
    // Full screen belongs to this registered config only. TalkLogic builds another for the same
    // name and template without it.
    RegUI(UIConfig(TalkUIName, "UI/Talk/TalkUI").MakeFullScreen());
    RegUI(UIConfig(TalkSceneUIName, "UI/Talk/TalkSceneUI").MakeManulTop(1));
    RegUI(UIConfig(TalkSelectCommonUIName, "UI/Talk/TalkSelectCommonUI"));
    return {};
}

} // namespace game::talk
