/*
 * Fills one activity's tab and passes its selection on. SetData stores the activity and its table
 * row, then sets the day count, side picture and red point from them; the private helpers read
 * mActivity without a null test, so they depend on SetData having returned early for null. When
 * the toggle turns on, the tab hands itself to the activity logic, which leads to the window
 * showing the panel.
 */
#include "economy/activity/ui/ActivityGrid.h"

#include "economy/activity/api/IActivityClientLogic.h"
#include "engine/canvas/controls/Toggle.h"
#include "framework/log/MyLog.h"
#include "records/activity/WelfareSetImage.h"
#include "shell/player/Player.h"
#include "ui/pictures/UIResourceMgr.h"

namespace game::activity {

void ActivityGrid::Describe(Class<ActivityGrid>& c) {
    c.Base<ITabSimpleBtn>();
    c.Field<&ActivityGrid::selectObj>();
    c.Field<&ActivityGrid::timeTxtObj>();
    c.Field<&ActivityGrid::timeTxt>();
    c.Field<&ActivityGrid::tabBg>();
    c.Field<&ActivityGrid::root>();
    c.Method<&ActivityGrid::OnToggleChange>();
}

void ActivityGrid::OnCreate() {
    ITabSimpleBtn::OnCreate();
    // The toggle may already be set; only otherwise is it looked up on the tab's own node. Without
    // one, SetGroup and ActiveToggle do nothing.
    if (!tog)
        tog = node()->Get<Toggle>();
    if (tog)
        tog->onValueChanged.Add<&ActivityGrid::OnToggleChange>(this);
}

void ActivityGrid::SetGroup(const Ref<ToggleGroup>& group) {
    if (tog)
        tog->SetGroup(group);
}

void ActivityGrid::OnToggleChange(bool ison) {
    // Only turning on reaches the logic; a tab that turns off just loses its highlight.
    if (ison)
        GetPlayerLogic<IActivityClientLogic>()->RefreshActivity(Ref(this));
    SetActive(selectObj, ison);
}

void ActivityGrid::ActiveToggle() {
    if (!tog)
        return;
    // A toggle that is already on has no change to report, so the event is raised by hand to make
    // OnToggleChange run again.
    if (tog->isOn())
        tog->onValueChanged.Raise(true);
    else
        tog->SetOn(true);
}

void ActivityGrid::SetData(const Ref<BaseActivity>& ac) {
    // Null is stored too, while the visuals stay as they were; code that walks the tabs therefore
    // tests mActivity first.
    mActivity = ac;
    if (!ac)
        return;
    SetActive(timeTxtObj, ac->type == ActivityEnum::SignMonth);
    RefreshDay();
    // Must come before ShowSideImage, which takes the kind's default picture from this row.
    template_ = Activity_Table::GetItemByType(ac->type);
    if (tabBg)
        ShowSideImage();
    ShowRedPoint();
}

void ActivityGrid::RefreshDay() {
    const Ref<IActivityClientLogic> logic = GetPlayerLogic<IActivityClientLogic>();
    // GetTotalDays is a callable that may be unset; the text is then blank.
    SetText(timeTxt, logic->GetTotalDays ? ToText(logic->GetTotalDays()) : std::string());
}

void ActivityGrid::ShowSideImage() {
    if (ShowWelfareImage())
        return;
    std::string sideImage = template_ ? template_->actSideImg : std::string();
    // With displayId 0 the kind's own picture stays. With displayId 12, row 12's picture replaces
    // it, even by an empty path, which then adds nothing; if row 12 does not exist, a warning is
    // logged and the kind's picture stays.
    if (mActivity->displayId > 0) {
        if (const Ref<Activity_Item> custom = Activity_Table::Find(mActivity->displayId))
            sideImage = custom->actSideImg;
        else
            MyLog::LogWarning("ActivityGrid Set Custom SideImage with id {0},template is null", mActivity->displayId);
    }
    if (root && !sideImage.empty())
        resources()->AddGameInstanceAsSubObject(sideImage, root);
}

bool ActivityGrid::ShowWelfareImage() {
    const List<Ref<BaseActivity>> setters =
        GetPlayerLogic<IActivityPublicLogic>()->GetActivitiesByType(ActivityEnum::WelfareSetImage);
    // Only the first activity of this kind counts, and below only its first entry for the tab's
    // type.
    const Ref<WelfareSetImageActivity> pictures = setters.IsEmpty() ? nullptr : As<WelfareSetImageActivity>(setters[0]);
    if (!pictures)
        return false;
    for (const Ref<WelfareSetImageUnit>& unit : pictures->menus)
        if (unit && unit->welfareType == mActivity->type) {
            UIResourceMgr::singleton()->LoadWebImage(tabBg, unit->webImage);
            // The picture is the tab's icon too, which the highlight lies behind, as on the other tabs.
            if (selectObj && selectObj->parent() == tabBg->node()->parent() &&
                selectObj->siblingIndex() > tabBg->node()->siblingIndex())
                selectObj->SetSiblingIndex(tabBg->node()->siblingIndex());
            // True keeps ShowSideImage from adding the table's picture as well.
            return true;
        }
    return false;
}

void ActivityGrid::ShowRedPoint() {
    const Ref<IActivityClientLogic> logic = GetPlayerLogic<IActivityClientLogic>();
    const Ref<ComplexChild> panel = logic->GetActivityData(mActivity->type);
    if (!panel)
        return MyLog::LogWarning("ActivityGrid-SetData uichild with type {0} is null", mActivity->type);
    if (!redPointParent)
        return;
    // A panel without a red point type of its own is registered by its activity; otherwise its
    // type and id decide.
    if (panel->redPointType == RedPointEnum::PointType::None)
        logic->RegActivityRed(redPointParent, mActivity);
    else
        RegRedPoint(panel->redPointType, panel->redPointId);
}

} // namespace game::activity
