/*
 * Shows the page of one mission event: a header with dates, points, milestones and an optional
 * paid pack, and a list of missions, split by day where the track has several. CreateImpl reads
 * the track id from the activity, loads the header asynchronously if there is one, and then Build
 * makes day tabs or a single list. Rows send their own claims, and the page redraws when
 * GetActivityTaskRewardSuccess arrives for its activity. The rows on show are kept in
 * curShowMissions, while points and claims are read from the seven-day logic at each redraw.
 */
#include "economy/seven_day_mission/ui/ActivityMissionUI.h"

#include "base/Parse.h"
#include "economy/money/api/MoneyCostUI.h"
#include "economy/reward/api/ICountableGrid.h"
#include "economy/reward/api/IRewardLogic.h"
#include "economy/reward/api/RewardPublicPlugin.h"
#include "economy/seven_day_mission/SevenDateRecords.h"
#include "economy/seven_day_mission/Tables.h"
#include "economy/seven_day_mission/api/ISevenDateMissionPublicLogic.h"
#include "economy/seven_day_mission/ui/SevenDateMissionUI.h"
#include "economy/shop/api/Goods.h"
#include "economy/shop/api/IShopClientLogic.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/controls/Toggle.h"
#include "framework/log/MyLog.h"
#include "records/shop/ShopData.h"
#include "shell/player/Player.h"
#include "ui/core/Countdown.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/red_points/RedPointManager.h"
#include "ui/text/ClientString.h"
#include "ui/widgets/buttons/AButton.h"

namespace game::seven_day_mission {
namespace {

constexpr int DatesText = 300315;
constexpr const char* PaidFrame = "UI/SevenDateMission/yhzf_kuang";
constexpr const char* BoughtTip = "已经购买过了";

} // namespace

// Eight parts in the order the text takes them: month, day, hour and minute of the start, then of
// the end. Month and day are not padded, so 3 May gives "5" and "3".
List<std::string> EventDates(DateTime start, DateTime end) {
    return {std::to_string(start.month()),        std::to_string(start.day()),       Countdown::TwoDigits(start.hour()),
            Countdown::TwoDigits(start.minute()), std::to_string(end.month()),       std::to_string(end.day()),
            Countdown::TwoDigits(end.hour()),     Countdown::TwoDigits(end.minute())};
}

void ActivityMissionHead::Describe(Class<ActivityMissionHead>& c) {
    c.Base<UIItemWidget>();
    c.Field<&ActivityMissionHead::remainTime>();
    c.Field<&ActivityMissionHead::curScore>();
    c.Field<&ActivityMissionHead::rewardContent>();
    c.Field<&ActivityMissionHead::slider>();
    c.Field<&ActivityMissionHead::buyObjs>();
    c.Field<&ActivityMissionHead::moneyCostUI>();
    c.Field<&ActivityMissionHead::buyButton>();
    c.Method<&ActivityMissionHead::OnClickBuyBtn>();
}

void ActivityMissionHead::OnEnable() {
    UIItemWidget::OnEnable();
    GetPlayerLogic<shop::IShopClientLogic>()->RefreshShopItemEvent.Add<&ActivityMissionHead::OnShopBuy>(this);
}

void ActivityMissionHead::OnDisable() {
    UIItemWidget::OnDisable();
    // It also runs at a relogin's teardown, when the player has gone.
    if (const auto shops = FindPlayerLogic<shop::IShopClientLogic>())
        shops->RefreshShopItemEvent.Remove<&ActivityMissionHead::OnShopBuy>(this);
}

// Call it once for a head, as milestone widgets are added to rewardContent without removing
// earlier ones. Neither act nor row may be null, while the prefab's parts may be.
void ActivityMissionHead::SetData(const Ref<activity::BaseActivity>& act, const Ref<ActicityTask>& row) {
    activity = act;
    acticityTaskItem = row;
    if (remainTime) {
        const List<std::string> v = EventDates(act->startTime, act->endTime);
        SetText(remainTime, ClientText(DatesText, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]));
    }
    maxPoint = 0;
    for (const Ref<Grow_Count_TableItem>& milestone : row->growCountItems)
        maxPoint = std::max(maxPoint, milestone->m_ActiveCount);
    if (rewardContent) {
        for (const Ref<Grow_Count_TableItem>& milestone : row->growCountItems)
            AddWidget<SevenDateRewardItem>(SevenDateRewardItem::Path, rewardContent)->SetData(milestone, act->guid);
        if (slider)
            PlaceMilestones(*rewardContent, *slider, row->growCountItems);
    }
    RefreshScore();
    for (const Ref<Node>& obj : buyObjs)
        SetActive(obj, row->isCharge);
    // On a free track, or with a shop id below 1, no pack is looked up, and without one
    // OnClickBuyBtn does nothing.
    if (!row->isCharge || row->shopId < 1)
        return;
    pic = GetPlayerLogic<ISevenDateMissionLogic>()->GetShopItemPic(row->shopId);
    if (!pic)
        return;
    if (moneyCostUI)
        moneyCostUI->SetMoney(static_cast<money::Currency>(pic->money_id), shop::CostPrice(*pic),
                              pic->money_code.str());
    // One recorded purchase is enough to disable the button here.
    if (pic->dbItem && pic->dbItem->buyCount > 0)
        ShowBought();
}

void ActivityMissionHead::OnClickBuyBtn() {
    if (!acticityTaskItem || !acticityTaskItem->isCharge || !pic)
        return;
    // No limit counts as left to buy.
    if (const int left = shop::CanBuyCount(*pic); left >= 0 && left < 1) {
        // Reached only when left is exactly 0: both -1 and 1 go on to the purchase.
        MessageBoxMgr::singleton()->ShowTipMsg(std::string_view(BoughtTip));
        return;
    }
    GetPlayerLogic<shop::IShopClientLogic>()->BuyShopItem(pic, 1);
}

// Goods are matched by guid, so another object for the same goods still counts.
void ActivityMissionHead::OnShopBuy(const Ref<shop::ShopItem>& item) {
    if (pic && item && shop::GuidOf(*item) == shop::GuidOf(*pic))
        ShowBought();
}

void ActivityMissionHead::ShowBought() {
    if (buyButton)
        buyButton->SetEnable(false);
}

// Runs from SetData and again after a mission claim of this activity. The sum is 0 until a mission
// is claimed, as the activity has no entry before that.
void ActivityMissionHead::RefreshScore() {
    const Ref<ISevenDateMissionLogic> logic = GetPlayerLogic<ISevenDateMissionLogic>();
    if (!activity || !acticityTaskItem)
        return;
    const int sum = records::GetActivitySumPoint(*logic->data(), activity->guid);
    SetText(curScore, sum);
    SetBar(slider, PointsShare(sum, acticityTaskItem->growCountItems));
}

void screen::ActivityMissionItem::Describe(Class<screen::ActivityMissionItem>& c) {
    c.Base<SevenDateMissionItem>();
    c.Field<&screen::ActivityMissionItem::chargeRewardContent>();
}

void screen::ActivityMissionItem::SetData(Guid guid, const Ref<Grow_TableItem>& row, bool showBuy) {
    actGuid = guid;
    data = row;
    init = true;
    if (!Fill(row, "ActivityMissionItem SetData Achievement_condition_s_ITEM==null, id={0}"))
        return;
    // On a paid track the row also shows a second reward set, m_topreward, and its grids get the
    // paid frame; a missing set, grid or root node is passed over.
    if (showBuy && chargeRewardContent)
        if (const Ref<RewardSet> rewards = reward::RewardPublicPlugin::GetRewardsByID(row->m_topreward))
            for (const Ref<ICountableGrid>& grid :
                 GetPlayerLogic<reward::IRewardLogic>()->CreateRewardGrids(rewards, chargeRewardContent, true))
                if (const Ref<Node> root = grid ? grid->GetChildItemRoot() : nullptr)
                    AddGameInstanceAsync(PaidFrame, root, {});
    RefreshActivityState();
}

// The claim state is read again on every update, so a row follows changes without an event of its
// own.
void screen::ActivityMissionItem::OnUpdate() {
    if (init)
        RefreshActivityState();
}

void screen::ActivityMissionItem::RefreshActivityState() {
    const Ref<ISevenDateMissionLogic> logic = GetPlayerLogic<ISevenDateMissionLogic>();
    if (data)
        ShowState(logic->IsGetActivityReward(actGuid, data->m_id));
}

// The result is not used: a refused claim leaves the page as it is, and a granted one comes back
// through GetActivityTaskRewardSuccess.
void screen::ActivityMissionItem::Claim() {
    if (data)
        GetPlayerLogic<ISevenDateMissionLogic>()->GetActivityTaskReward(actGuid, data->m_id);
}

void ActivityMissionUI::Describe(Class<ActivityMissionUI>& c) {
    c.Base<ComplexChildWidget>();
    c.Field<&ActivityMissionUI::top>();
    c.Field<&ActivityMissionUI::missionContent>();
    c.Field<&ActivityMissionUI::dayContent>();
    c.Field<&ActivityMissionUI::toggleGroup>();
    c.Field<&ActivityMissionUI::scrollView>();
}

void ActivityMissionUI::OnEnable() {
    ComplexChildWidget::OnEnable();
    // Registered under this, the key by which RemoveAll takes the handler off in OnDisable.
    GetPlayerLogic<ISevenDateMissionLogic>()->GetActivityTaskRewardSuccess.Add(
        this, [this](Guid guid) { RefreshMission(guid); });
}

void ActivityMissionUI::OnDisable() {
    ComplexChildWidget::OnDisable();
    // It also runs at a relogin's teardown, when the player has gone.
    if (const Ref<ISevenDateMissionLogic> logic = FindPlayerLogic<ISevenDateMissionLogic>())
        logic->GetActivityTaskRewardSuccess.RemoveAll(this);
}

// Each failed check logs and returns before Build, which relies on acticityTaskItem being set.
void ActivityMissionUI::CreateImpl(const Ref<ComplexChildData>& data) {
    ComplexChildWidget::CreateImpl(data);
    const Ref<activity::UIActivityData> activityData = As<activity::UIActivityData>(data);
    if (!activityData || !activityData->activity) {
        MyLog::LogError("ActivityMissionUI CreateImpl UIActivityData==null");
        return;
    }
    const Ref<activity::BaseActivity> act = activityData->activity;
    // The activity's data is the id of its track row as text: "12" gives rowId 12, which also goes
    // into the red-point ids.
    if (act->data.empty() || !TryParseInt(act->data.str(), rowId)) {
        MyLog::LogError("ActivityMissionUI CreateImpl BaseActivity.data is null or string.empty");
        return;
    }
    actGuid = act->guid;
    acticityTaskItem = FindActicityTask(rowId);
    if (!acticityTaskItem) {
        MyLog::LogError("ActivityMissionUI CreateImpl acticityTaskItem==null");
        return;
    }
    const Ref<ISevenDateMissionLogic> logic = GetPlayerLogic<ISevenDateMissionLogic>();
    const Ref<activity::IActivityClientLogic> activities = logic->activityLogic();
    const Ref<activity::IActivityTemplate> header =
        activities ? activities->GetActivityTemplate(act->displayId) : nullptr;
    // Build runs at once when there is no header to load, otherwise from OnHead when the load
    // ends.
    if (header && top && !header->I_prefabImg().empty())
        AddGameInstanceAsync(header->I_prefabImg(), top,
                             Bind(this, [this, act](const Ref<Node>& made) { OnHead(act, made); }));
    else
        Build(act);
}

// The page may have been destroyed while the header loaded. A null node, or one without an
// ActivityMissionHead, still goes on to Build, so the missions show without a header.
void ActivityMissionUI::OnHead(const Ref<activity::BaseActivity>& act, const Ref<Node>& made) {
    if (hasDestroy())
        return;
    if (made)
        if (const Ref<ActivityMissionHead> head = made->Get<ActivityMissionHead>()) {
            activityMissionHead = head;
            head->SetData(act, acticityTaskItem);
        }
    Build(act);
}

void ActivityMissionUI::Build(const Ref<activity::BaseActivity>&) {
    const bool calendar = acticityTaskItem->isManyDayMission;
    if (scrollView)
        scrollView->SetSize({scrollView->size().x, calendar ? CalendarHeight : ListHeight});
    SetActive(dayContent, calendar);
    if (!calendar) {
        curShowMissions = acticityTaskItem->oneDayMission;
        RefreshMission(curShowMissions);
        return;
    }
    List<Ref<SevenDateItem>> tabs;
    // Days from 1 to maxDay get a tab even without missions: with missions on days 1, 2 and 5
    // there are five tabs, and 3 and 4 show an empty list.
    if (dayContent)
        for (int day = 1; day <= acticityTaskItem->maxDay; ++day) {
            const Ref<SevenDateItem> tab = tabs.Add(AddWidget<SevenDateItem>(SevenDateItem::Path, dayContent));
            tab->SetToggleGroup(toggleGroup);
            tab->SetData(
                day,
                [this](int chosen) {
                    const List<Ref<Grow_TableItem>>* rows = acticityTaskItem->GetMissionsByDay(chosen);
                    curShowMissions = rows ? *rows : List<Ref<Grow_TableItem>>{};
                    RefreshMission(curShowMissions);
                },
                actGuid);
            // Track and day share one number: row 12, day 3 gives 12000003. Tracks stay apart
            // while the day is below RedScale, and an int has room for row ids up to 2147.
            tab->SetRedPoint(RedPointEnum::PointType::ActivityMissionDay, day + rowId * Value::RedScale);
        }
    // For a calendar Build draws no missions itself; the tab callback does, so the first day is
    // selected once all tabs are in place.
    if (!tabs.IsEmpty())
        tabs[0]->Select();
}

void ActivityMissionUI::RefreshMission(const List<Ref<Grow_TableItem>>& rows) {
    const Ref<ISevenDateMissionLogic> logic = GetPlayerLogic<ISevenDateMissionLogic>();
    if (!missionContent)
        return;
    // The list is rebuilt from nothing, so the old rows must go first or they would stand beside
    // the new ones.
    ClearChildren(missionContent);
    // Finishing is asked by m_taskId but claiming by m_id, the id under which AddActivityTask
    // records a claim; the two must not be exchanged.
    const List<Ref<Grow_TableItem>> ordered = OrderForList(
        rows, [&](const Grow_TableItem& row) { return logic->CheckFinish(row.m_taskId); },
        [&](const Grow_TableItem& row) { return logic->IsGetActivityReward(actGuid, row.m_id); });
    for (const Ref<Grow_TableItem>& row : ordered)
        CreatSevenDateMissionItem(actGuid, row);
}

// The event carries an activity guid, and claims of other activities are ignored. The chosen day's
// rows are drawn again, so the order follows the new claim.
void ActivityMissionUI::RefreshMission(Guid guid) {
    if (guid != actGuid)
        return;
    RefreshMission(List<Ref<Grow_TableItem>>(curShowMissions));
    if (activityMissionHead)
        activityMissionHead->RefreshScore();
}

// A row whose node cannot be made, or has no ActivityMissionItem, gets no data, and the rows after
// it are still created.
void ActivityMissionUI::CreatSevenDateMissionItem(Guid guid, const Ref<Grow_TableItem>& row) {
    const Ref<Node> made = AddGameInstance(SevenDateMissionItem::Path, missionContent);
    if (const Ref<screen::ActivityMissionItem> line = made ? made->Get<screen::ActivityMissionItem>() : nullptr)
        line->SetData(guid, row, acticityTaskItem->isCharge);
}

} // namespace game::seven_day_mission
