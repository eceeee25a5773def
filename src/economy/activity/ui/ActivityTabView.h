#pragma once

// What the welfare window and the event window share: a column of activity tabs beside the panel of the selected
// one. A tab raises the logic's tab event, which reaches every open activity window; only the window that the tab
// names shows its panel. One panel is open at a time, and of several requests the latest wins: a panel that arrives
// after a later request closes at once.

#include "economy/activity/Tables.h"
#include "ui/widgets/tabs/TabList.h"
#include "ui/windows/ComplexView.h"

namespace game::activity {

class ActivityGrid;

class ActivityTabView : public ComplexView {
public:
    static void Describe(Class<ActivityTabView>& c);

    void OnActivityChange(const Ref<ActivityGrid>& grid, const std::string& activityUIName);
    /// Shows the grid's panel.
    void Refresh(const Ref<ActivityGrid>& grid);
    void CloseCurrentActivity();
    void OpenChild(const Ref<BaseActivity>& activity);
    /// Selects every tab of that kind; the last one ends selected.
    void ShowActivity(ActivityEnum type);
    void ShowActivity(Guid activityGuid);

    const List<Ref<ActivityGrid>>& Grids() const { return grids; }
    /// The panel that is open, or null.
    Ref<ComplexChildWidget> CurrentPanel() const { return curWidget.Lock(); }

    Ref<ToggleGroup> toggleGroup;
    Ref<Label> title;
    Ref<TabList> tabList;
    EActivityShoweType activityType = EActivityShoweType::Welfare;

protected:
    /// The name under which the window is registered, which its tabs carry.
    virtual std::string WindowName() const = 0;
    /// Whether selecting by kind scrolls the tab into the middle.
    virtual bool CentresSelection() const { return false; }

    /// Builds the tabs from what `tabsOf` gives; `then` runs once they exist, before the bar's own selection.
    void InitTabs(std::function<List<TabData>()> tabsOf, Action<> then = {});

    List<Ref<ActivityGrid>> grids;
    Ref<Node> centerObj;

private:
    void SetUpGrids(const TabList::Buttons& buttons);

    Weak<ComplexChildWidget> curWidget;
    int openRequest = 0;
};

} // namespace game::activity
