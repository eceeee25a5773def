/*
 * Runs the small widgets of the mission pages: day tabs, mission lines and milestone rewards. Tabs
 * and milestones serve both the calendar and the events, and carry a guid that tells which
 * activity they belong to. They redraw when ISevenDateMissionLogic raises a success event, whereas
 * a mission line polls its state on each update once SetData has run. Claims only send a request
 * to that logic; the widgets then show whatever state it reports.
 */
#include "economy/seven_day_mission/ui/SevenDateWidgets.h"

#include "economy/backpack/api/IItemGrid.h"
#include "economy/reward/api/ICountableGrid.h"
#include "economy/reward/api/IRewardLogic.h"
#include "economy/reward/api/RewardPublicPlugin.h"
#include "economy/seven_day_mission/Tables.h"
#include "economy/seven_day_mission/api/ISevenDateMissionPublicLogic.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/graphics/Outline.h"
#include "engine/canvas/layout/LayoutElement.h"
#include "framework/log/MyLog.h"
#include "shell/player/Player.h"
#include "social/statistics/api/IStatisticsLogic.h"
#include "social/statistics/api/StatisticsPublicPlugin.h"
#include "social/statistics/api/Tables.h"
#include "tables/SystemSwitchMgr.h"
#include "ui/effects/UIEffect.h"
#include "ui/effects/UIEffectMgr.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/red_points/RedPointParent.h"
#include "ui/text/ClientString.h"

namespace game::seven_day_mission {
namespace {

constexpr int DayText = 9506;
constexpr int ProgressText = 2601;
constexpr int LockedTip = 4105;
constexpr int NotEnoughPointsTip = 4100;
constexpr float ShineScale = 0.8f;

// In this scope the plain name Outline means this function, so the component class has to be
// written game::Outline.
void Outline(const Ref<Node>& label, Color color) {
    if (!label)
        return;
    for (const Ref<game::Outline>& outline : label->GetAllBelow<game::Outline>(Search::All))
        outline->SetColor(color);
}

} // namespace

void SevenDateItem::Describe(Class<SevenDateItem>& c) {
    c.Base<UIItemWidget>();
    c.Field<&SevenDateItem::lockIcon>();
    c.Field<&SevenDateItem::toggle>();
    c.Field<&SevenDateItem::redPointParentID>();
    c.Field<&SevenDateItem::finishedGo>();
    c.Field<&SevenDateItem::languageTextGroup>();
    c.Field<&SevenDateItem::dayOutlineColor>();
    c.Method<&SevenDateItem::OnClickLockTip>();
}

// The toggle is hooked up once, at creation, so a repeated SetData cannot add a second listener.
// It may fire before SetData has supplied an action, which OnChangedVal checks for.
void SevenDateItem::OnCreate() {
    UIItemWidget::OnCreate();
    if (toggle)
        toggle->onValueChanged.Add<&SevenDateItem::OnChangedVal>(this);
}

void SevenDateItem::OnEnable() {
    UIItemWidget::OnEnable();
    const Ref<ISevenDateMissionLogic> logic = GetPlayerLogic<ISevenDateMissionLogic>();
    // The calendar event carries an int and the activity event a Guid; each lambda picks the
    // matching Refresh overload. Both are registered under this, which RemoveAll in OnDisable
    // relies on.
    logic->GetTaskRewardSuccess.Add(this, [this](int claimed) { Refresh(claimed); });
    logic->GetActivityTaskRewardSuccess.Add(this, [this](Guid guid) { Refresh(guid); });
}

void SevenDateItem::OnDisable() {
    UIItemWidget::OnDisable();
    // It also runs at a relogin's teardown, when the player has gone.
    if (const Ref<ISevenDateMissionLogic> logic = FindPlayerLogic<ISevenDateMissionLogic>()) {
        logic->GetTaskRewardSuccess.RemoveAll(this);
        logic->GetActivityTaskRewardSuccess.RemoveAll(this);
    }
}

void SevenDateItem::SetToggleGroup(const Ref<ToggleGroup>& group) {
    if (toggle)
        toggle->SetGroup(group);
}

void SevenDateItem::SetData(int newDay, std::function<void(int)> onClick, Guid guid) {
    day = newDay;
    node()->SetName(Format("Day{0}", day));
    OnClictAction = std::move(onClick);
    actGuid = guid;
    const Ref<ISevenDateMissionLogic> logic = GetPlayerLogic<ISevenDateMissionLogic>();
    // An empty guid means the calendar, which counts the player's days; an event counts the days
    // since it opened. The value is read only here, so a tab's lock changes only when SetData runs
    // again.
    curDay = actGuid == Guid() ? logic->GetCreatePlyDays() : logic->GetActivityMissionOpenDays(actGuid);
    if (languageTextGroup)
        for (const Ref<Label>& label : languageTextGroup->GetAllBelow<Label>(Search::All))
            SetText(label, ClientText(DayText, day));
    // On day 3, tabs 1 to 3 are open and those from 4 on are locked.
    const bool locked = curDay < day;
    SetActive(lockIcon, locked);
    SetInteractable(toggle, !locked);
    if (locked)
        Outline(languageTextGroup, dayOutlineColor);
    RefreshDay();
}

// Asks the logic afresh whether the day is complete, for the calendar or for the tab's own event.
// A day below 1 is not a day to ask about, and the tab keeps its look.
void SevenDateItem::RefreshDay() {
    const Ref<ISevenDateMissionLogic> logic = GetPlayerLogic<ISevenDateMissionLogic>();
    if (day < 1)
        return;
    RefreshMissionStateOfDay(actGuid == Guid() ? logic->AllMissionIsFineshedOfDay(day)
                                               : logic->AllMissionIsFineshedOfDay(actGuid, day));
}

// The value is ignored: any calendar claim makes each calendar tab check its own day again, while
// event tabs stay out.
void SevenDateItem::Refresh(int) {
    if (actGuid == Guid())
        RefreshDay();
}

// The first test keeps calendar tabs out: their guid is empty and would otherwise match an event
// raised with an empty one.
void SevenDateItem::Refresh(Guid guid) {
    if (actGuid != Guid() && guid == actGuid)
        RefreshDay();
}

// The finished sign and the day text take turns; exactly one of them is meant to be active.
void SevenDateItem::RefreshMissionStateOfDay(bool isAllFinished) {
    SetActive(finishedGo, isAllFinished);
    SetActive(languageTextGroup, !isAllFinished);
}

// A toggle also reports being switched off, which is ignored so that only the newly chosen day is
// listed. The day is compared again because Select can call this directly, past the interactable
// flag, and a locked tab must not open its day.
void SevenDateItem::OnChangedVal(bool isOn) {
    if (isOn && curDay >= day && OnClictAction)
        OnClictAction(day);
}

void SevenDateItem::OnClickLockTip() {
    ShowTip(LockedTip);
}

void SevenDateItem::Select() {
    if (!toggle)
        return;
    // The group may have switched its first toggle on already, which raised nothing yet.
    if (toggle->isOn())
        OnChangedVal(true);
    else
        toggle->SetOn(true);
}

void SevenDateItem::SetRedPoint(RedPointEnum::PointType type, int id) {
    if (!redPointParentID)
        return;
    redPointParentID->SetPointType(type);
    redPointParentID->SetID(id);
}

void SevenDateMissionItem::Describe(Class<SevenDateMissionItem>& c) {
    c.Base<UIItemWidget>();
    c.Field<&SevenDateMissionItem::missionName>();
    c.Field<&SevenDateMissionItem::missionDesc>();
    c.Field<&SevenDateMissionItem::score>();
    c.Field<&SevenDateMissionItem::rewardContent>();
    c.Field<&SevenDateMissionItem::gotoObj>();
    c.Field<&SevenDateMissionItem::gotoBtn>();
    c.Field<&SevenDateMissionItem::getRewardBtn>();
    c.Field<&SevenDateMissionItem::gotRewardSign>();
    c.Field<&SevenDateMissionItem::slider>();
    c.Field<&SevenDateMissionItem::slideCountText>();
    c.Method<&SevenDateMissionItem::GotoBtn>();
    c.Method<&SevenDateMissionItem::GetRewardBtn>();
}

// The day is kept as growID and, with the task id, forms the key for asking and claiming. init
// marks this component as the one in use on its node, which the button handlers below depend on.
void SevenDateMissionItem::SetData(int day, const Ref<Grow_TableItem>& row) {
    growID = day;
    init = true;
    data = row;
    if (!Fill(row, "SevenDateMissionItem SetData Achievement_condition_s_ITEM==null, id={0}"))
        return;
    RefreshState();
}

// Fills the parts of a line that do not change with progress. The logLine argument is a format
// with the task id at {0}, so each caller can name itself in the log. When the condition row is
// missing it returns false before touching any label, and SetData then skips its state refresh.
bool SevenDateMissionItem::Fill(const Ref<Grow_TableItem>& row, std::string_view logLine) {
    const Ref<statistics::Achievement_condition_s_ITEM> condition =
        statistics::Achievement_condition_s_Table::Find(row->m_taskId);
    if (!condition) {
        MyLog::LogError(Format(logLine, row->m_taskId));
        return false;
    }
    // A row without an entry in Grow_s_Table keeps the name label as it was; the rest of the line
    // is still filled.
    if (const Ref<Grow_s_Item> name = Grow_s_Table::Find(row->m_id))
        SetText(missionName, name->m_name);
    SetText(score, row->m_integral);
    SetText(missionDesc, condition->des);
    if (rewardContent)
        if (const Ref<RewardSet> rewards = reward::RewardPublicPlugin::GetRewardsByID(row->m_reward))
            GetPlayerLogic<reward::IRewardLogic>()->CreateRewardGrids(rewards, rewardContent, true);
    return true;
}

// Progress is polled, so the count and the buttons follow the statistics without any event. Lines
// that were never given data stay idle.
void SevenDateMissionItem::OnUpdate() {
    if (init)
        RefreshState();
}

// Finds out whether the reward was claimed by day and task id, and leaves the display to
// ShowState, which takes that answer as an argument and so does not depend on where it came from.
void SevenDateMissionItem::RefreshState() {
    const Ref<ISevenDateMissionLogic> logic = GetPlayerLogic<ISevenDateMissionLogic>();
    if (!data)
        return;
    ShowState(logic->IsGetReward(growID, data->m_taskId));
}

void SevenDateMissionItem::ShowState(bool claimed) {
    const Ref<ISevenDateMissionLogic> logic = GetPlayerLogic<ISevenDateMissionLogic>();
    const bool finished = logic->CheckFinish(data->m_taskId);
    // These defaults stand when no running condition is found: the line shows 0 of 1, or 1 of 1
    // once finished, and the bar never gets a target of 0 from here.
    int64_t current = 0, target = 1;
    const auto statistics = statistics::StatisticsPublicPlugin::singleton();
    const Ref<statistics::ConditionActionData> running =
        statistics ? statistics->GetRunningConditionActionData(data->m_countr_condition) : nullptr;
    if (running && running->data) {
        target = running->data->value;
        // A task with no statistics recorded yet counts as 0.
        current = statistics->HasStatisticsData(data->m_taskId)
                      ? GetPlayerLogic<statistics::IStatisticsPublicLogic>()->GetStatisticsData(data->m_taskId)
                      : 0;
    }
    // A finished mission shows its bar full and its count reached beside Claim, whatever its counter says now.
    if (finished)
        current = target;
    // A count of 3 with a target of 10 shows as 3 and 10. If the mission is finished while its
    // counter says 4, the step above makes it 10 and 10.
    SetText(slideCountText, ClientText(ProgressText, current, target));
    SetBar(slider, static_cast<double>(current), static_cast<double>(target));
    // Exactly one of the three is on: go while unfinished, claim when finished and unclaimed, the
    // sign when finished and claimed.
    SetActive(gotoObj, !finished);
    SetActive(getRewardBtn, finished && !claimed);
    SetActive(gotRewardSign, finished && claimed);
}

// A node can carry more than one kind of mission line, and the button may be wired to one that was
// not filled. That one hands the call to the filled line. Skipping itself lets the filled line
// fall through to its own data below. This relies on at most one line per node being filled; two
// would pass the call back and forth without end.
void SevenDateMissionItem::GotoBtn() {
    for (const Ref<SevenDateMissionItem>& line : node()->GetAll<SevenDateMissionItem>())
        if (line->init && line != this)
            return line->GotoBtn();
    if (data)
        SystemSwitchMgr::singleton()->SwitchToSystem(data->m_menuId);
}

// Here the filled line may be this one, since the loop ends in Claim and not in this method again.
// Claim is virtual, so an event's line claims in its own way. With no filled line, nothing
// happens.
void SevenDateMissionItem::GetRewardBtn() {
    for (const Ref<SevenDateMissionItem>& line : node()->GetAll<SevenDateMissionItem>())
        if (line->init)
            return line->Claim();
}

// Sends the request only. The line changes on a later OnUpdate, once IsGetReward reports the
// claim.
void SevenDateMissionItem::Claim() {
    if (data)
        GetPlayerLogic<ISevenDateMissionLogic>()->GetTaskReward(growID, data->m_taskId);
}

void SevenDateRewardItem::Describe(Class<SevenDateRewardItem>& c) {
    c.Base<UIItemWidget>();
    c.Field<&SevenDateRewardItem::score>();
    c.Field<&SevenDateRewardItem::gotRewardIcon>();
    c.Field<&SevenDateRewardItem::noGetRewardIcon>();
    c.Field<&SevenDateRewardItem::rewardContent>();
    c.Field<&SevenDateRewardItem::getRewardBtn>();
    c.Method<&SevenDateRewardItem::OnClickGetRewardBtn>();
}

// Mission claims matter here as well as milestone claims, because a mission adds points and can
// make a milestone claimable. Each of the four listeners must have its counterpart in OnDisable.
void SevenDateRewardItem::OnEnable() {
    UIItemWidget::OnEnable();
    const Ref<ISevenDateMissionLogic> logic = GetPlayerLogic<ISevenDateMissionLogic>();
    logic->GetActivityIntegralRewardSuccess.Add<&SevenDateRewardItem::OnReward>(this);
    logic->GetActivityTaskRewardSuccess.Add<&SevenDateRewardItem::OnReward>(this);
    logic->GetIntegralRewardSuccess.Add<&SevenDateRewardItem::OnAnyReward>(this);
    logic->GetTaskRewardSuccess.Add<&SevenDateRewardItem::OnAnyReward>(this);
}

void SevenDateRewardItem::OnDisable() {
    UIItemWidget::OnDisable();
    // It also runs at a relogin's teardown, when the player has gone.
    if (const Ref<ISevenDateMissionLogic> logic = FindPlayerLogic<ISevenDateMissionLogic>()) {
        logic->GetActivityIntegralRewardSuccess.Remove<&SevenDateRewardItem::OnReward>(this);
        logic->GetActivityTaskRewardSuccess.Remove<&SevenDateRewardItem::OnReward>(this);
        logic->GetIntegralRewardSuccess.Remove<&SevenDateRewardItem::OnAnyReward>(this);
        logic->GetTaskRewardSuccess.Remove<&SevenDateRewardItem::OnAnyReward>(this);
    }
}

// Events raised for another activity are ignored.
void SevenDateRewardItem::OnReward(Guid guid) {
    if (guid == actGuid)
        RefreshRewardState();
}

// The int events name no activity, so every milestone reads its state again, those of events
// included. For them that just repeats the current look.
void SevenDateRewardItem::OnAnyReward(int) {
    RefreshRewardState();
}

// A null row is still stored, so that State reports None for this widget from then on instead of
// the state of an earlier row.
void SevenDateRewardItem::SetData(const Ref<Grow_Count_TableItem>& row, Guid guid) {
    data = row;
    actGuid = guid;
    if (!row)
        return;
    SetText(score, row->m_ActiveCount);
    if (rewardContent)
        if (const Ref<RewardSet> rewards = reward::RewardPublicPlugin::GetRewardsByID(row->m_Reward))
            for (const Ref<ICountableGrid>& grid :
                 GetPlayerLogic<reward::IRewardLogic>()->CreateRewardGrids(rewards, rewardContent, true))
                if (grid) {
                    // The frame is hidden on every reward cell, but the second background exists
                    // only on item grids, hence the cast.
                    grid->SetRectBoardVisible(false);
                    if (const auto item = As<backpack::IItemGrid>(grid))
                        item->SetTongYongBgVisible(false);
                }
    RefreshRewardState();
}

// The state is passed as an int, and callers cast it back to ERewardState. Events are looked up by
// guid and row id, the calendar by row id alone.
int SevenDateRewardItem::State() const {
    const Ref<ISevenDateMissionLogic> logic = GetPlayerLogic<ISevenDateMissionLogic>();
    if (!data)
        return static_cast<int>(ERewardState::None);
    return static_cast<int>(isActivity() ? logic->GetActivityIntegralRewardState(actGuid, data->m_Id)
                                         : logic->GetIntegralRewardState(data->m_Id));
}

// Each icon belongs to one state, so at most one is on, and None hides all three.
void SevenDateRewardItem::RefreshRewardState() {
    const auto state = static_cast<ERewardState>(State());
    SetActive(gotRewardIcon, state == ERewardState::Already);
    SetActive(noGetRewardIcon, state == ERewardState::CanNot);
    SetActive(getRewardBtn, state == ERewardState::Need);
    if (state == ERewardState::Need) {
        // Reward events can call this again and again while the state stays Need; checking
        // uIEffect keeps a single shine instead of stacking them.
        if (!uIEffect && rewardContent) {
            uIEffect = UIEffectMgr::singleton()->CreateEffect(ShineEffect, rewardContent);
            if (uIEffect) {
                uIEffect->node()->SetLocalScale({ShineScale, ShineScale, ShineScale});
                uIEffect->node()->GetOrAdd<LayoutElement>()->SetIgnoreLayout(true); // over the row of cells
            }
        }
    } else if (uIEffect) {
        // The reference is cleared along with the node, so that the test above can create a new
        // shine if the state returns to Need.
        DeleteInstance(uIEffect->node(), true);
        uIEffect = nullptr;
    }
}

// The state is read at the click, not taken from the last refresh. Too few points give a tip, Need
// sends the claim to the event or the calendar, and an already claimed milestone does nothing.
void SevenDateRewardItem::OnClickGetRewardBtn() {
    const Ref<ISevenDateMissionLogic> logic = GetPlayerLogic<ISevenDateMissionLogic>();
    if (!data)
        return;
    const auto state = static_cast<ERewardState>(State());
    if (state == ERewardState::CanNot)
        ShowTip(NotEnoughPointsTip);
    else if (state == ERewardState::Need) {
        if (isActivity())
            logic->GetActivityIntegralReward(actGuid, data->m_Id);
        else
            logic->GetIntegralReward(data->m_Id);
    }
}

} // namespace game::seven_day_mission
