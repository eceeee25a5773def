#pragma once

// The strip of activity banners on the hub. It is built when it first shows, built again on every state push and
// update, and a system unlock adds the banners that are missing. A swipe area lies over the banners; a tap on it
// reaches the banner beneath.

#include "engine/input/PointerEvents.h"
#include "records/activity/BaseActivity.h"
#include "ui/core/UIItemWidget.h"

namespace game {
class MoveEventNode;
class PageList;
} // namespace game

namespace game::activity {

class ActivityMainGrid;

class ActivityMainBoard final : public UIItemWidget {
public:
    static void Describe(Class<ActivityMainBoard>& c);

    void RefreshMainGrid();
    void RefreshMainGridBySystemOpen(int openId);
    bool HasActivityGrid(Guid guid) const;
    void OnClickBoard(const PointerEvent& data);
    void OnActivityStateChange(const Ref<IActivity>& activity);
    void OnActivityChange(const Ref<BaseActivity>& activity) { RefreshMainGrid(); }

    const List<Ref<ActivityMainGrid>>& Grids() const { return activityGrids; }

    Ref<Node> acGridRoot;
    Ref<PageList> pageList;
    Ref<MoveEventNode> moveNode;

private:
    void OnStart() override;
    /// Whether the activity gets a banner, by its row.
    bool ShowsBanner(const BaseActivity& activity) const;
    void AddBanner(const Ref<BaseActivity>& activity);

    List<Ref<ActivityMainGrid>> activityGrids;
};

} // namespace game::activity
