/*
 * Hooks the friends feature into the game: it registers the widget classes, loads the feature's
 * values, and registers the player's FriendLogic and the two windows.
 */
#include "social/friends/FriendClientPlugin.h"

#include "social/friends/FriendLogic.h"
#include "social/friends/Values.h"
#include "social/friends/api/Windows.h"
#include "social/friends/ui/AddFriendViewUI.h"
#include "social/friends/ui/FriendInviteViewUI.h"
#include "social/friends/ui/FriendItemUI.h"
#include "social/friends/ui/FriendListViews.h"
#include "social/friends/ui/FriendMainUI.h"

namespace game::friends {

void FriendClientPlugin::DeclareClasses() {
    RegisterClasses<FriendMainUI, FriendMenuBtnItemUI, FriendItemListUIBase, FriendItemUI, MyFriendViewUI,
                    RequestListViewUI, BlackListViewUI, LastTeamViewUI, AddFriendViewUI, SelectServerViewUI,
                    ServerButtonItemUI, FriendInviteViewUI, FriendInviteItemUI, FriendInviteWindowData>();
}

Task<> FriendClientPlugin::ReadyResources() {
    // FriendLogic reads the day's point limits from these values for its red dot.
    Values::Init();
    return {};
}

Task<> FriendClientPlugin::Create() {
    RegTemplate<FriendLogic>(FriendLogicId);
    RegUI(UIConfig(FriendMainName, "UI/Friend/FriendMainUI").MakeFullScreen());
    // The data type must match what FriendLogic::OpenInviteView passes when it opens the window by
    // this name.
    RegUI<Window, FriendInviteWindowData>(UIConfig(FriendInviteUIName, "UI/Friend/FriendInviteUI"));
    return {};
}

} // namespace game::friends
