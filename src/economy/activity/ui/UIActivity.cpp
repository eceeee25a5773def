/*
 * Fills the welfare window's tab column and picks the tab to start on. CreateImp takes the
 * registered activities once, lets TabsOf filter them by the window's show type, and then selects
 * the kind named in the window data. Selecting may leave a node in centerObj, which a routine
 * scrolls to the middle a frame later.
 */
#include "economy/activity/ui/UIActivity.h"

#include "economy/activity/api/IActivityClientLogic.h"
#include "economy/activity/ui/ActivityGrid.h"
#include "economy/money/api/ITopMoneyTitle.h"
#include "framework/log/MyLog.h"
#include "shell/player/Player.h"
#include "ui/widgets/layout/AScrollRect.h"

namespace game::activity {
namespace {

constexpr int WelfareTitle = 101;
constexpr int EventsTitle = 4605;
constexpr const char* SignMonthRefresh = "SignMonthRefresh";

} // namespace

void UIActivity::Describe(Class<UIActivity>& c) {
    c.Base<ActivityTabView>();
    c.Field<&UIActivity::siedRect>();
}

void UIActivity::CreateImp() {
    money::AddTitleBar(*this, ClientText(activityType == EActivityShoweType::Activity ? EventsTitle : WelfareTitle));
    const List<Ref<BaseActivity>> candidates = GetPlayerLogic<IActivityClientLogic>()->GetRegisterActivityList();
    InitTabs([this, candidates] { return TabsOf(candidates); });

    // Comes after InitTabs, since ShowActivity searches the finished tabs. Without data, or with
    // bOpenGrid set, the tab bar's own selection stands.
    const Ref<ActivityWindowData> data = Data<ActivityWindowData>();
    if (data && !data->bOpenGrid)
        ShowActivity(data->actEnum);
    // Set only if ShowActivity found a tab of the wanted kind.
    if (centerObj)
        StartRoutine(CentreSelected());
}

List<TabData> UIActivity::TabsOf(const List<Ref<BaseActivity>>& candidates) const {
    List<TabData> tabs;
    for (const Ref<BaseActivity>& activity : candidates) {
        const Ref<Activity_Item> row = Activity_Table::GetItemByType(activity->type);
        if (!row) {
            MyLog::LogError("UIActivity open the activity config is null, type = {0}", activity->type);
            continue;
        }
        // SetUpGrids reads dataSource back as the tab's activity, so it has to hold a
        // Ref<BaseActivity>.
        if (row->activityType() == activityType)
            tabs.Add({.stringID = row->actText, .systemOpenID = row->openCondition, .dataSource = Value(activity)});
    }
    return tabs;
}

Routine UIActivity::CentreSelected() {
    // Once the window is on the screen, and its column is laid out.
    co_await NextFrame();
    co_await EndOfFrame();
    // Tested again, because a frame has passed since the routine began.
    if (siedRect && centerObj)
        siedRect->CenterToSelected(centerObj);
    centerObj = nullptr;
}

void UIActivity::OnEvent(const std::string& sevent, const Value& obj) {
    ActivityTabView::OnEvent(sevent, obj);
    if (sevent != SignMonthRefresh || obj.IsNull())
        return;
    // The parse is only a check and its result is dropped: the name of any kind refreshes the
    // sign-in tabs, while other text is ignored.
    try {
        ParseEnum<ActivityEnum>(obj.ToString());
    } catch (const Error&) {
        return; // not a kind of activity
    }
    for (const Ref<ActivityGrid>& grid : grids)
        if (grid->mActivity && grid->mActivity->type == ActivityEnum::SignMonth)
            grid->RefreshDay();
}

} // namespace game::activity
