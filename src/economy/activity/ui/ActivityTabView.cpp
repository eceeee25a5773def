/*
 * Turns a list of activities into tabs and keeps the panel of the selected one open. InitTabs has
 * to run first: it subscribes to the tab event and fills grids, which both ShowActivity methods
 * search. A selected tab comes back through OnActivityChange, then Refresh and OpenChild, which
 * closes the old panel and asks the logic for the new one. curWidget holds that panel weakly, and
 * openRequest tells a current answer from a late one.
 */
#include "economy/activity/ui/ActivityTabView.h"

#include "economy/activity/api/IActivityClientLogic.h"
#include "economy/activity/api/UIActivityData.h"
#include "economy/activity/ui/ActivityGrid.h"
#include "engine/canvas/controls/Toggle.h"
#include "shell/player/Player.h"

namespace game::activity {

void ActivityTabView::Describe(Class<ActivityTabView>& c) {
    c.Base<ComplexView>();
    c.Abstract();
    c.Field<&ActivityTabView::toggleGroup>();
    c.Field<&ActivityTabView::title>();
    c.Field<&ActivityTabView::tabList>();
    c.Field<&ActivityTabView::activityType>();
}

void ActivityTabView::InitTabs(std::function<List<TabData>()> tabsOf, Action<> then) {
    grids.Clear();
    IActivityClientLogic::onActivityGridChangeEvent().Add<&ActivityTabView::OnActivityChange>(this);
    if (!tabList)
        return;
    tabList->setDataFunc.Add(this, [tabsOf = std::move(tabsOf)]() -> std::optional<List<TabData>> { return tabsOf(); });
    // SetUpGrids goes first, so that `then` finds grids filled and each tab carrying its activity.
    tabList->InitTabList(0, Bind(this, [this, then = std::move(then)](const TabList::Buttons& buttons) {
                             SetUpGrids(buttons);
                             Invoke(then);
                         }));
}

void ActivityTabView::SetUpGrids(const TabList::Buttons& buttons) {
    for (const Ref<ITabSimpleBtn>& button : buttons) {
        Ref<ActivityGrid> grid = As<ActivityGrid>(button);
        // A button whose layout has no ActivityGrid gets one on the same node, so every button
        // ends up in grids.
        if (!grid)
            grid = button->node()->Add<ActivityGrid>();
        grid->SetGroup(toggleGroup);
        // OnActivityChange compares this name with the window's own, so a tab without it would
        // open no panel here.
        grid->refActivityUIName = WindowName();
        if (const auto activity = button->DataSource.GetOr<Ref<BaseActivity>>())
            grid->SetData(activity);
        grids.Add(grid);
    }
}

void ActivityTabView::OnActivityChange(const Ref<ActivityGrid>& grid, const std::string& activityUIName) {
    if (activityUIName == WindowName())
        Refresh(grid);
}

void ActivityTabView::Refresh(const Ref<ActivityGrid>& grid) {
    if (!grid || !grid->mActivity)
        return;
    if (title && grid->template_)
        SetText(title, ClientText(grid->template_->actText));
    OpenChild(grid->mActivity);
}

void ActivityTabView::CloseCurrentActivity() {
    // The reference is weak, so a panel that is already gone is simply skipped.
    if (const Ref<ComplexChildWidget> open = curWidget.Lock())
        CloseChild(open);
    curWidget = nullptr;
}

void ActivityTabView::OpenChild(const Ref<BaseActivity>& activity) {
    CloseCurrentActivity();
    if (!activity)
        return;
    // Say request 4 is still loading when another tab makes request 5: the panel of 4 then
    // arrives, finds openRequest at 5, and closes without becoming curWidget.
    const int request = ++openRequest;
    GetPlayerLogic<IActivityClientLogic>()->OpenChildActivity(
        resources(), ChildRoot(), activity->type, New<UIActivityData>(activity),
        Bind(this, [this, request](const Ref<ComplexChildWidget>& panel) {
            if (request != openRequest) // a later tab won
                return panel->Close();
            curWidget = panel;
            AddChild(panel);
        }));
}

void ActivityTabView::ShowActivity(ActivityEnum type) {
    const Ref<IActivityClientLogic> logic = GetPlayerLogic<IActivityClientLogic>();
    // Walks a copy, because activating a tab runs event handlers while the loop is under way.
    for (const Ref<ActivityGrid>& grid : List(grids)) {
        if (!grid->mActivity || grid->mActivity->type != type)
            continue;
        if (CentresSelection())
            centerObj = grid->node();
        // ActiveToggle reaches RefreshActivity again through OnToggleChange; the direct call also
        // serves a tab that has no toggle. A doubled request does no harm, as OpenChild keeps only
        // the latest panel.
        logic->RefreshActivity(grid);
        grid->ActiveToggle();
        WindowTabActivate(Value(type), 0);
    }
}

// Unlike selection by kind, this neither sets centerObj nor calls WindowTabActivate.
void ActivityTabView::ShowActivity(Guid activityGuid) {
    const Ref<IActivityClientLogic> logic = GetPlayerLogic<IActivityClientLogic>();
    for (const Ref<ActivityGrid>& grid : List(grids))
        if (grid->mActivity && grid->mActivity->guid == activityGuid) {
            logic->RefreshActivity(grid);
            grid->ActiveToggle();
        }
}

} // namespace game::activity
