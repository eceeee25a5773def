/*
 * Declares the component classes of the activity UI, describes the activity table and the three
 * windows, and registers the template of ActivityClientLogic under ActivityLogicId. Both task
 * methods do their work directly and await nothing.
 */
#include "economy/activity/ActivityClientPlugin.h"

#include "economy/activity/ActivityClientLogic.h"
#include "economy/activity/Tables.h"
#include "economy/activity/api/UIActivityData.h"
#include "economy/activity/ui/ActivityChild.h"
#include "economy/activity/ui/ActivityGrid.h"
#include "economy/activity/ui/UIActivity.h"
#include "economy/activity/ui/board/ActivityBigImage.h"
#include "economy/activity/ui/board/ActivityBigImageUI.h"
#include "economy/activity/ui/board/ActivityImage.h"
#include "economy/activity/ui/board/ActivityMainBoard.h"
#include "economy/activity/ui/board/ActivityMainGrid.h"
#include "economy/activity/ui/events/ActivityStageButtonItemUI.h"
#include "economy/activity/ui/events/GMActivityUI.h"
#include "economy/activity/ui/events/JumpMenuPageItemUI.h"
#include "economy/activity/ui/events/JumpMenuPageRightUI.h"

namespace game::activity {

void ActivityClientPlugin::DeclareClasses() {
    RegisterClasses<ActivityTabView, UIActivity, GMActivityUI, ActivityGrid, ActivityChild,
                    ActivityComplexChildWidget>();
    RegisterClasses<ActivityMainBoard, ActivityMainGrid, ActivityBigImageUI, ActivityBigImage, ActivityImage>();
    RegisterClasses<JumpMenuPageRightUI, JumpMenuPageItemUI, ActivityStageButtonItemUI>();
}

Task<> ActivityClientPlugin::ReadyResources() {
    // Activity_Table::GetItemByType returns null while the table has no singleton, so a lookup
    // made too early finds no row instead of failing.
    WillLoadPublic<Activity_Table>("Activity", false, TableMgr::ReplaceLanguage);
    // The data type given here is the one that both OpenActivity overloads pass. The second window
    // has none, as OpenGMActivityUI opens it without data.
    RegUI<Window, ActivityWindowData>(UIConfig(UIActivity::UIName, "UI/Activity/UIActivity"));
    RegUI(UIConfig(GMActivityUI::UIName, "UI/Activity/UIActivityEx"));
    RegUI<Window, ActivityBigImageUIData>(UIConfig(ActivityBigImageUI::UIName, "UI/Activity/UIActivityWindow"));
    return {};
}

Task<> ActivityClientPlugin::Create() {
    RegTemplate<ActivityClientLogic>(ActivityLogicId);
    return {};
}

} // namespace game::activity
