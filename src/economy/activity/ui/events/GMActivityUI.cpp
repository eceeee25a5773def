/*
 * Builds the window's tabs from the activities of one show type. CreateImp filters the candidates
 * and gives InitTabs two callbacks, one that makes the tab list and one that activates the first
 * grid.
 */
#include "economy/activity/ui/events/GMActivityUI.h"

#include "economy/activity/api/IActivityClientLogic.h"
#include "economy/activity/ui/ActivityGrid.h"
#include "economy/money/api/ITopMoneyTitle.h"
#include "framework/log/MyLog.h"
#include "shell/player/Player.h"

namespace game::activity {
namespace {

constexpr int EventsTitle = 4605;

} // namespace

void GMActivityUI::Describe(Class<GMActivityUI>& c) {
    c.Base<ActivityTabView>();
    c.Method<&GMActivityUI::Return>();
}

void GMActivityUI::CreateImp() {
    money::AddTitleBar(*this, ClientText(EventsTitle));
    List<Ref<BaseActivity>> candidates =
        GetPlayerLogic<IActivityClientLogic>()->GetRegisterActivityListByShowType(EActivityShoweType::Activity);
    candidates.RemoveAll([](const Ref<BaseActivity>& activity) { return !activity->isShowInActivity; });
    // A name left from an earlier run would make TabsOf skip that chapter.
    tempTabNameDic.Clear();
    // The candidates are captured by value, so the callback does not depend on this call's local
    // list.
    InitTabs([this, candidates] { return TabsOf(candidates); },
             [this] {
                 if (!grids.IsEmpty())
                     grids[0]->ActiveToggle();
             });
}

List<TabData> GMActivityUI::TabsOf(const List<Ref<BaseActivity>>& candidates) {
    List<TabData> tabs;
    for (const Ref<BaseActivity>& activity : candidates) {
        if (activity->chapterName.IsNull())
            activity->chapterName = ""; // written into the record, as the pages compare it
        const Ref<Activity_Item> row = Activity_Table::GetItemByType(activity->type);
        // Tested before the name is taken, so an activity without a row does not use up its
        // chapter and a later one can still give the tab.
        if (!row) {
            MyLog::LogError("GMActivity open the activity config is null, type = {0}", activity->type);
            continue;
        }
        // Chapters A, B, A give two tabs, and the tab of A carries the first activity.
        if (tempTabNameDic.Contains(activity->chapterName))
            continue;
        tempTabNameDic.Add(activity->chapterName);
        tabs.Add({.str = activity->chapterName, .systemOpenID = row->openCondition, .dataSource = Value(activity)});
    }
    return tabs;
}

} // namespace game::activity
