/*
 * Declares the notice widgets, registers the in-game notice window under its name with its
 * template and data type, and registers NoticeLogic under its id.
 */
#include "social/notice/NoticeClientPlugin.h"

#include "social/notice/NoticeLogic.h"
#include "social/notice/api/Windows.h"
#include "social/notice/ui/GameNoticeUI.h"
#include "social/notice/ui/LoginNoticeUI.h"
#include "social/notice/ui/NoticeGrid.h"

namespace game::notice {

void NoticeClientPlugin::DeclareClasses() {
    RegisterClasses<GameNoticeUI, LoginNoticeUI, NoticeGrid>();
}

Task<> NoticeClientPlugin::ReadyResources() {
    // The name must be the one that NoticeLogic opens the window by, hence the shared constant.
    RegUI<Window, NoticeWindowData>(UIConfig(GameNoticeUIName, "UI/Notice/GameNoticeUI"));
    return {};
}

Task<> NoticeClientPlugin::Create() {
    RegTemplate<NoticeLogic>(NoticeLogicId);
    return {};
}

} // namespace game::notice
