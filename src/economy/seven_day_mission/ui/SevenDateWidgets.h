#pragma once

// The widgets that the seven-day calendar and the event missions share: a day tab, a mission line and a point
// milestone. Given an empty activity id they read the calendar; given one, that event.

#include "base/Guid.h"
#include "economy/seven_day_mission/Tables.h"
#include "engine/math/Color.h"
#include "records/common/PointType.h"
#include "ui/core/UIItemWidget.h"

#include <functional>

namespace game {
class Slider;
class Toggle;
class ToggleGroup;
class RedPointParentID;
class UIEffect;
} // namespace game

namespace game::seven_day_mission {

class SevenDateItem final : public UIItemWidget {
public:
    static constexpr const char* Path = "UI/SevenDateMission/SevenDateItem";

    static void Describe(Class<SevenDateItem>& c);

    void SetToggleGroup(const Ref<ToggleGroup>& group);
    void SetData(int day, std::function<void(int)> onClick, Guid actGuid);
    void SetRedPoint(RedPointEnum::PointType type, int id);
    void Select();
    void Refresh(int);
    void Refresh(Guid guid);
    void RefreshMissionStateOfDay(bool isAllFinished);
    void OnChangedVal(bool isOn);
    void OnClickLockTip();

    Ref<Node> lockIcon;
    Ref<Toggle> toggle;
    Ref<RedPointParentID> redPointParentID;
    Ref<Node> finishedGo;
    Ref<Node> languageTextGroup;
    Color dayOutlineColor{0.43f, 0.48f, 0.64f, 1};
    Guid actGuid;
    int day = 0;
    std::function<void(int)> OnClictAction;
    double curDay = 0;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void RefreshDay();
};

/// One mission of the calendar: its name, goal and points, its rewards, and go, claim or claimed.
class SevenDateMissionItem : public UIItemWidget {
public:
    static constexpr const char* Path = "UI/SevenDateMission/SevenDateMissionItem";

    static void Describe(Class<SevenDateMissionItem>& c);

    void SetData(int day, const Ref<Grow_TableItem>& row);
    void RefreshState();
    /// Both act for whichever line of the template was set up.
    void GotoBtn();
    void GetRewardBtn();

    Ref<Label> missionName;
    Ref<Label> missionDesc;
    Ref<Label> score;
    Ref<Node> rewardContent;
    Ref<Node> gotoObj;
    Ref<Node> gotoBtn;
    Ref<Node> getRewardBtn;
    Ref<Node> gotRewardSign;
    Ref<Slider> slider;
    Ref<Label> slideCountText;
    bool init = false;
    int growID = 0; // the calendar day of the line
    Ref<Grow_TableItem> data;

protected:
    virtual void Claim();
    /// Fills the texts and the rewards; false when the condition has no text row.
    bool Fill(const Ref<Grow_TableItem>& row, std::string_view logLine);
    void ShowState(bool claimed);
    void OnUpdate() override;
};

class SevenDateRewardItem final : public UIItemWidget {
public:
    static constexpr const char* Path = "UI/SevenDateMission/SevenDateRewardItem";
    static constexpr const char* ShineEffect = "Ui_Shine_Ty_07";

    static void Describe(Class<SevenDateRewardItem>& c);

    void SetData(const Ref<Grow_Count_TableItem>& row, Guid actGuid);
    void RefreshRewardState();
    void OnClickGetRewardBtn();

    Ref<Label> score;
    Ref<Node> gotRewardIcon;
    Ref<Node> noGetRewardIcon;
    Ref<Node> rewardContent;
    Ref<Node> getRewardBtn;
    Ref<UIEffect> uIEffect;
    Ref<Grow_Count_TableItem> data;
    Guid actGuid;
    bool isActivity() const { return actGuid != Guid(); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnReward(Guid guid);
    void OnAnyReward(int);
    int State() const;
};

} // namespace game::seven_day_mission
