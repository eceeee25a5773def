/*
 * Builds the seven-day calendar page and keeps it current after claims. Refresh, run once from
 * CreateImpl, fills the points, milestones and day tabs and then selects the first tab; that
 * selection calls SelectDay, which builds the mission list. A successful mission claim arrives
 * through RehreshMission, which redoes the points, list and bar but not the tabs or milestones.
 * The free functions hold the arithmetic of the bar and the sorting of the list, and take all they
 * need as arguments.
 */
#include "economy/seven_day_mission/ui/SevenDateMissionUI.h"

#include "economy/seven_day_mission/Tables.h"
#include "economy/seven_day_mission/api/ISevenDateMissionPublicLogic.h"
#include "economy/seven_day_mission/ui/SevenDateWidgets.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/scene/Node.h"
#include "shell/player/Player.h"
#include "ui/text/ClientString.h"

#include <algorithm>

namespace game::seven_day_mission {
namespace {

constexpr int DaysLeftText = 2233;

} // namespace

// The top is searched for among all rows, so the milestones need not be sorted. With milestones
// 20, 50 and 100, 30 points give 0.3. The result is not capped: 120 points give 1.2.
double PointsShare(int points, const List<Ref<Grow_Count_TableItem>>& milestones) {
    int top = 0;
    for (const Ref<Grow_Count_TableItem>& row : milestones)
        top = std::max(top, row->m_ActiveCount);
    return top < 1 ? 0.0 : static_cast<double>(points) / top;
}

void PlaceMilestones(Node& marks, const Slider& bar, const List<Ref<Grow_Count_TableItem>>& milestones) {
    // The fill covers a share of its parent, the track.
    const Ref<Node> track = bar.fill ? bar.fill->parent() : bar.node();
    if (!track)
        return;
    const Rect along = track->rect();
    const List<Ref<Node>> children = marks.children();
    // Marks and milestones are paired by index, and the loop stops at the shorter list, so spare
    // marks keep their place.
    for (int i = 0; i < children.Count() && i < milestones.Count(); ++i) {
        // With milestones 20, 50 and 100 on a track 400 wide that starts at x -200, the second
        // mark gets share 0.5 and so x 0 on the track. The clamp keeps a negative point count from
        // leaving the track.
        const float share =
            std::clamp(static_cast<float>(PointsShare(milestones[i]->m_ActiveCount, milestones)), 0.f, 1.f);
        // Track and marks are different nodes with their own local spaces, so the point goes
        // through world space. Only x is taken over; the mark's own y and z stay.
        const Vector3 world = track->TransformPoint({along.x + along.width * share, along.center().y, 0});
        const Ref<Node>& mark = children[i];
        const Vector3 at = marks.InverseTransformPoint(world);
        mark->SetLocalPosition({at.x, mark->localPosition().y, mark->localPosition().z});
    }
}

// Rows keep their relative order within each group. For A claimed, B unfinished, C claimable and D
// unfinished the result is C, B, D, A. Being finished is tested first, so an unfinished row is
// never asked whether it was claimed.
List<Ref<Grow_TableItem>> OrderForList(const List<Ref<Grow_TableItem>>& rows,
                                       const std::function<bool(const Grow_TableItem&)>& finished,
                                       const std::function<bool(const Grow_TableItem&)>& claimed) {
    List<Ref<Grow_TableItem>> claimable, unfinished, done;
    for (const Ref<Grow_TableItem>& row : rows) {
        // A task id of -1 marks a placeholder row, which has no mission to show.
        if (row->m_taskId == -1)
            continue;
        if (!finished(*row))
            unfinished.Add(row);
        else if (claimed(*row))
            done.Add(row);
        else
            claimable.Add(row);
    }
    claimable.AddRange(unfinished);
    claimable.AddRange(done);
    return claimable;
}

void SevenDateMissionUI::Describe(Class<SevenDateMissionUI>& c) {
    c.Base<ComplexChildWidget>();
    c.Field<&SevenDateMissionUI::remainTime>();
    c.Field<&SevenDateMissionUI::curScore>();
    c.Field<&SevenDateMissionUI::rewardContent>();
    c.Field<&SevenDateMissionUI::dayContent>();
    c.Field<&SevenDateMissionUI::missionContent>();
    c.Field<&SevenDateMissionUI::toggleGroup>();
    c.Field<&SevenDateMissionUI::slider>();
}

void SevenDateMissionUI::CreateImpl(const Ref<ComplexChildData>& data) {
    ComplexChildWidget::CreateImpl(data);
    Refresh();
}

void SevenDateMissionUI::OnEnable() {
    ComplexChildWidget::OnEnable();
    GetPlayerLogic<ISevenDateMissionLogic>()->GetTaskRewardSuccess.Add<&SevenDateMissionUI::RehreshMission>(this);
}

void SevenDateMissionUI::OnDisable() {
    ComplexChildWidget::OnDisable();
    // It also runs at a relogin's teardown, when the player has gone.
    if (const Ref<ISevenDateMissionLogic> logic = FindPlayerLogic<ISevenDateMissionLogic>())
        logic->GetTaskRewardSuccess.Remove<&SevenDateMissionUI::RehreshMission>(this);
}

void SevenDateMissionUI::Refresh() {
    const Ref<ISevenDateMissionLogic> logic = GetPlayerLogic<ISevenDateMissionLogic>();
    SetText(curScore, logic->data()->sumPoint);
    // With a total of 7 days and 3 days of play, the label starts with 4.
    const int left = Value::Get().Mission_Total_Days - static_cast<int>(logic->GetCreatePlyDays());
    SetText(remainTime, Format("{0}{1}", left, ClientText(DaysLeftText)));
    const Ref<ActicityTask> calendar = FindActicityTask(Value::SevenMissionId);
    // The points and days left are already set by now, so they show even when the calendar is not
    // found.
    if (!calendar)
        return;
    if (rewardContent) {
        for (const Ref<Grow_Count_TableItem>& row : calendar->growCountItems)
            AddWidget<SevenDateRewardItem>(SevenDateRewardItem::Path, rewardContent)->SetData(row, Guid());
        // PlaceMilestones reads the children of rewardContent, so it has to run after the loop has
        // added them, in the same order as growCountItems.
        if (slider)
            PlaceMilestones(*rewardContent, *slider, calendar->growCountItems);
    }
    List<Ref<SevenDateItem>> tabs;
    if (dayContent)
        for (int day = 1; day <= calendar->maxDay; ++day) {
            const Ref<SevenDateItem> tab = tabs.Add(AddWidget<SevenDateItem>(SevenDateItem::Path, dayContent));
            tab->SetToggleGroup(toggleGroup);
            tab->SetData(day, [this](int chosen) { SelectDay(chosen); }, Guid());
            tab->SetRedPoint(RedPointEnum::PointType::SevenDateMission, day);
        }
    // Selecting the first tab is what fills the mission list, by way of the SelectDay callback
    // given to it above. It waits until all tabs have joined the toggle group.
    if (!tabs.IsEmpty())
        tabs[0]->Select();
    RefreshScoreSlider();
}

void SevenDateMissionUI::RefreshScoreSlider() {
    const Ref<ISevenDateMissionLogic> logic = GetPlayerLogic<ISevenDateMissionLogic>();
    const Ref<ActicityTask> calendar = FindActicityTask(Value::SevenMissionId);
    if (calendar)
        SetBar(slider, PointsShare(logic->data()->sumPoint, calendar->growCountItems));
}

// The list is rebuilt from nothing each time. Old lines are cleared before the day is looked up,
// so a day without rows leaves an empty list and not the lines of the day before.
void SevenDateMissionUI::SelectDay(int day) {
    const Ref<ISevenDateMissionLogic> logic = GetPlayerLogic<ISevenDateMissionLogic>();
    const Ref<ActicityTask> calendar = FindActicityTask(Value::SevenMissionId);
    if (!missionContent)
        return;
    ClearChildren(missionContent);
    const List<Ref<Grow_TableItem>>* rows = calendar ? calendar->GetMissionsByDay(day) : nullptr;
    if (!rows)
        return;
    // The lambdas capture by reference, which holds because OrderForList calls them only before it
    // returns.
    const List<Ref<Grow_TableItem>> ordered = OrderForList(
        *rows, [&](const Grow_TableItem& row) { return logic->CheckFinish(row.m_taskId); },
        [&](const Grow_TableItem& row) { return logic->IsGetReward(day, row.m_taskId); });
    for (const Ref<Grow_TableItem>& row : ordered)
        CreatSevenDateMissionItem(day, row);
}

void SevenDateMissionUI::CreatSevenDateMissionItem(int day, const Ref<Grow_TableItem>& row) {
    AddWidget<SevenDateMissionItem>(SevenDateMissionItem::Path, missionContent)->SetData(day, row);
}

// The event's value is used as the day to list, matching the day that a mission line passes when
// it claims. Rebuilding that day moves the claimed line to the end, and the points and bar follow
// the new sum.
void SevenDateMissionUI::RehreshMission(int day) {
    SetText(curScore, GetPlayerLogic<ISevenDateMissionLogic>()->data()->sumPoint);
    SelectDay(day);
    RefreshScoreSlider();
}

} // namespace game::seven_day_mission
