#pragma once

// The page of an event mission activity: a header with the event's dates, points and milestones (it comes with the
// header art of the activity's row), the day tabs of a calendar track, and the mission lines.

#include "economy/activity/api/UIActivityData.h"
#include "economy/seven_day_mission/Tables.h"
#include "economy/seven_day_mission/ui/SevenDateWidgets.h"
#include "ui/windows/ComplexView.h"

namespace game {
class AButton;
class Slider;
class ToggleGroup;
} // namespace game

namespace game::money {
class MoneyCostUI;
}

namespace game::shop {
class ShopItem;
}

namespace game::seven_day_mission {

class ActivityMissionHead final : public UIItemWidget {
public:
    static void Describe(Class<ActivityMissionHead>& c);

    void SetData(const Ref<activity::BaseActivity>& act, const Ref<ActicityTask>& row);
    void RefreshScore();
    void OnClickBuyBtn();
    void OnShopBuy(const Ref<shop::ShopItem>& item);

    Ref<Label> remainTime;
    Ref<Label> curScore;
    Ref<Node> rewardContent;
    Ref<Slider> slider;
    /// Shown for a paid track only, as are the price and the buy button of its pack.
    List<Ref<Node>> buyObjs;
    Ref<money::MoneyCostUI> moneyCostUI;
    Ref<AButton> buyButton;
    Ref<activity::BaseActivity> activity;
    Ref<ActicityTask> acticityTaskItem;
    int maxPoint = 0;
    /// The pack of a paid track.
    Ref<shop::ShopItem> pic;

private:
    void OnEnable() override;
    void OnDisable() override;
    void ShowBought();
};

namespace screen {

/// A mission line of an event; the line template carries it beside the calendar's. (The saved progress of an event
/// bears the same name in the feature's namespace.)
class ActivityMissionItem final : public SevenDateMissionItem {
public:
    static void Describe(Class<ActivityMissionItem>& c);

    void SetData(Guid guid, const Ref<Grow_TableItem>& row, bool showBuy);
    void RefreshActivityState();

    Ref<Node> chargeRewardContent;
    Guid actGuid;

private:
    void Claim() override;
    void OnUpdate() override;
};

} // namespace screen

class ActivityMissionUI final : public ComplexChildWidget {
public:
    static void Describe(Class<ActivityMissionUI>& c);

    static constexpr float CalendarHeight = 205;
    static constexpr float ListHeight = 257;

    void CreateImpl(const Ref<ComplexChildData>& data) override;
    void RefreshMission(const List<Ref<Grow_TableItem>>& rows);
    void RefreshMission(Guid guid);
    void CreatSevenDateMissionItem(Guid guid, const Ref<Grow_TableItem>& row);

    Ref<Node> top;
    Ref<Node> missionContent;
    Ref<Node> dayContent;
    Ref<ToggleGroup> toggleGroup;
    Ref<Node> scrollView;
    Ref<ActivityMissionHead> activityMissionHead;
    Ref<ActicityTask> acticityTaskItem;
    Guid actGuid;
    int rowId = 0;
    List<Ref<Grow_TableItem>> curShowMissions;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Build(const Ref<activity::BaseActivity>& act);
    void OnHead(const Ref<activity::BaseActivity>& act, const Ref<Node>& made);
};

/// Message 300315's eight values: the start's month, day, hour, minute, then the end's; hours and minutes two-digit.
List<std::string> EventDates(DateTime start, DateTime end);

} // namespace game::seven_day_mission
