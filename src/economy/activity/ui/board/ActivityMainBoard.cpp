/*
 * Keeps the row of activity banners under acGridRoot in step with the activities. OnStart builds
 * the whole row and then subscribes; a system that opens adds the banners still absent, and an
 * activity that closes loses its own. activityGrids mirrors the banners on show and serves to find
 * one by guid, so nodes and list have to change together.
 */
#include "economy/activity/ui/board/ActivityMainBoard.h"

#include "economy/activity/api/IActivityClientLogic.h"
#include "economy/activity/ui/board/ActivityMainGrid.h"
#include "engine/input/HitTest.h"
#include "framework/log/MyLog.h"
#include "shell/player/Player.h"
#include "social/system_open/api/ISystemOpenLogic.h"
#include "ui/widgets/input/MoveEventNode.h"
#include "ui/widgets/lists/PageList.h"

namespace game::activity {

void ActivityMainBoard::Describe(Class<ActivityMainBoard>& c) {
    c.Base<UIItemWidget>();
    c.Field<&ActivityMainBoard::acGridRoot>();
    c.Field<&ActivityMainBoard::pageList>();
    c.Field<&ActivityMainBoard::moveNode>();
}

void ActivityMainBoard::OnStart() {
    UIItemWidget::OnStart();
    activityGrids.Clear();
    RefreshMainGrid();
    GetPlayerLogic<system_open::ISystemOpenPublicLogic>()
        ->OnSystemOpenEvent.Add<&ActivityMainBoard::RefreshMainGridBySystemOpen>(this);
    GetPlayerLogic<IActivityPublicLogic>()->onActivityChangeEvent.Add<&ActivityMainBoard::OnActivityStateChange>(this);
    const Ref<IActivityClientLogic> logic = GetPlayerLogic<IActivityClientLogic>();
    logic->onActivityChangeStateEvent.Add<&ActivityMainBoard::OnActivityChange>(this);
    logic->onActivityUpdateDataEvent.Add<&ActivityMainBoard::OnActivityChange>(this);
}

void ActivityMainBoard::RefreshMainGrid() {
    if (!acGridRoot)
        return;
    // The nodes and the list are emptied together; a leftover entry would make HasActivityGrid
    // report a banner that is gone.
    DestroySubTrans(acGridRoot);
    activityGrids.Clear();
    const Ref<IActivityClientLogic> logic = GetPlayerLogic<IActivityClientLogic>();
    for (const Ref<BaseActivity>& activity : logic->GetActivities()) {
        // The two seven-day kinds also need the logic's word that they are open, whatever
        // ShowsBanner would say.
        if (activity->type == ActivityEnum::SevenDateMission && !logic->SevenDateRewardIsOpen())
            continue;
        if (activity->type == ActivityEnum::SevenDateLogin && !logic->SevenLoginIsOpen())
            continue;
        AddBanner(activity);
    }
}

void ActivityMainBoard::RefreshMainGridBySystemOpen(int openId) {
    // Without the seven-day checks of a rebuild.
    if (!acGridRoot)
        return;
    // Banners already up stay untouched, and the guid test keeps an activity from getting a second
    // one.
    for (const Ref<BaseActivity>& activity : GetPlayerLogic<IActivityClientLogic>()->GetActivities())
        if (!HasActivityGrid(activity->guid))
            AddBanner(activity);
}

void ActivityMainBoard::AddBanner(const Ref<BaseActivity>& activity) {
    // Asked before anything is created, so a hidden activity leaves no empty node under the root.
    if (!ShowsBanner(*activity))
        return;
    const Ref<ActivityMainGrid> grid = GetPlayerLogic<IActivityClientLogic>()->CreateActivityGrid(acGridRoot);
    if (!grid)
        return;
    // The searches through activityGrids read mActivity without a null test, so a banner gets its
    // data before it joins the list.
    grid->SetData(activity, resources());
    activityGrids.Add(grid);
    // Assigned rather than added, so several banners still leave a single click handler; it is set
    // once the first banner exists.
    if (moveNode)
        moveNode->onClick = Bind<&ActivityMainBoard::OnClickBoard>(this);
}

bool ActivityMainBoard::ShowsBanner(const BaseActivity& activity) const {
    const Ref<Activity_Item> row = Activity_Table::GetItemByType(activity.type);
    if (!row) {
        MyLog::LogWarning("ActivityMainBoard-RefreshMainGridBySystemOpen Activity by type {0} is null", activity.type);
        return false;
    }
    // An event kind needs both the flag and a picture address: with isShowScrollImage true but an
    // empty url it gets no banner. Other kinds are decided by the logic.
    if (row->activityType() == EActivityShoweType::Activity)
        return activity.isShowScrollImage && activity.scrollImageUrl && !activity.scrollImageUrl->url.empty();
    return GetPlayerLogic<IActivityClientLogic>()->ActivityShowMain(activity.type);
}

bool ActivityMainBoard::HasActivityGrid(Guid guid) const {
    return activityGrids.Exists([&](const Ref<ActivityMainGrid>& grid) { return grid->mActivity->guid == guid; });
}

void ActivityMainBoard::OnActivityStateChange(const Ref<IActivity>& activity) {
    // Only closing matters here; a change to another state leaves the row alone.
    if (!activity || activity->act_state() != ActivityState::Close)
        return;
    for (int i = activityGrids.Count() - 1; i >= 0; --i)
        if (activityGrids[i]->mActivity->guid == activity->act_guid()) {
            // The local reference keeps the banner reachable after it leaves the list, so it can
            // still be hidden and destroyed.
            const Ref<ActivityMainGrid> closed = activityGrids.RemoveAt(i);
            closed->node()->SetActive(false);
            closed->node()->Destroy();
            return;
        }
}

void ActivityMainBoard::OnClickBoard(const PointerEvent& data) {
    // The press arrives at moveNode, not at a banner, so the banners are found by position. The
    // loop does not stop at the first, so each hit node that has a banner gets the click.
    for (const Hit& hit : HitsAt(data.position))
        if (const Ref<ActivityMainGrid> grid = hit.node->Get<ActivityMainGrid>())
            grid->OnPointerClick(data);
}

} // namespace game::activity
