#pragma once

// The player's side of the seven-day feature: the calendar of missions counted from the player's creation, the
// seven-day and fifteen-day login tracks, and the event login and event mission tracks of activities. The server keeps
// the block and grants every reward; the client tests each claim before it sends it (so a refused one is never sent),
// and applies the granted one to its copy. The parts:
//   SevenDateMissionDays.cpp       days and open rules
//   SevenDateMissionClaimTests.cpp the tests of claims and of complete days
//   SevenDateRecords.cpp           the record operations of the block
//   SevenDateMissionClaims.cpp     the claims, the pushes, the registered panels and the reward states
//   SevenDateMissionRedPoints.cpp  the badges

#include "base/Event.h"
#include "economy/activity/api/IActivityClientLogic.h"
#include "economy/seven_day_mission/Tables.h"
#include "economy/seven_day_mission/api/ISevenDateMissionPublicLogic.h"
#include "records/seven_day_mission/SevenDateMissionData.h"
#include "shell/player/PlayerLogicPublic.h"

#include <string_view>

namespace game::seven_day_mission {

class SevenDateMissionClientLogic final : public PlayerLogicPublicSingleton<SevenDateMissionClientLogic>,
                                          public ISevenDateMissionLogic {
public:
    static constexpr std::string_view repeatError =
        "Game.SevenDateMission.SevenDateMissionClientLogic repeat s_singleton error!";

    static constexpr const char* MissionPath = "UI/SevenDateMission/SevenDateMissionUI";
    static constexpr const char* LoginPath = "UI/SevenDateMission/SevenDateLoginUI";
    static constexpr const char* ActivityMissionPath = "UI/SevenDateMission/ActivityMissionUI";

    /// Today's date by the game's clock.
    static DateTime Today();

    // Days and open rules
    double GetCreatePlyDays() const override;
    double GetActivityMissionOpenDays(Guid actGuid) const override;
    bool SevenDateRewardIsOpen() const override;
    bool SevenLoginIsOpen() const override;
    bool LoginRewardIsOpen(const LoginRewardItem& loginReward, int allCount) const;

    // Claim tests: the row to claim, or null; `log` starts every logged refusal.
    bool CheckFinish(int taskId) const override;
    bool IsGetReward(int day, int taskId) const override;
    bool IsGetActivityReward(Guid actGuid, int id) const override;
    Ref<Grow_TableItem> CanGetReward(int day, int taskId, std::string_view log) const;
    Ref<Grow_Count_TableItem> CanGetIntegralReward(int id, std::string_view log) const;
    Ref<Grow_TableItem> CanGetActivityReward(Guid actGuid, int growId, std::string_view log) const;
    Ref<Grow_Count_TableItem> CanGetActivityIntegralReward(Guid actGuid, int id, std::string_view log) const;
    Ref<SevenDays_TableItem> CanGetLoginReward(int id, std::string_view log) const;
    Ref<SevenDays_TableItem> CanGetLoginReward(Guid actId, int id, std::string_view log) const;
    bool AllMissionIsFineshedOfDay(int day) const override;
    bool AllMissionIsFineshedOfDay(Guid actGuid, int day) const override;
    /// The "sevendays" group of a listed event login activity not closed; -1 otherwise.
    int GetActivityGroup(Guid actid) const;
    /// The track row that an event mission activity names in its data; null without one.
    Ref<ActicityTask> TaskOf(const activity::BaseActivity& act) const;

    // Claims
    bool GetTaskReward(int day, int taskId) override;
    bool GetIntegralReward(int id) override;
    bool GetLoginReward(int groupId, int t_id, Guid guid) override;
    bool GetActivityTaskReward(Guid actGuid, int growId) override;
    bool GetActivityIntegralReward(Guid actGuid, int id) override;

    Ref<shop::ShopItem> GetShopItemPic(int shopId) const override;

    ERewardState GetIntegralRewardState(int id) const override;
    ERewardState GetActivityIntegralRewardState(Guid actGuid, int id) const override;
    ERewardState GetLoginRewardState(int groupId, int t_id, Guid guid) const override;

    // The pushes
    void SendSevenLoginData(DateTime nowTime);
    void AddActiveData(Guid id, const Ref<LoginRewardItem>& item);
    /// Panel 19 and a child of badge 71 for the track.
    void RegisterActivityLogin(Guid activityGuid);
    /// Panel 18 when the fifteen-day track is open.
    void CheckRegisterFifteenLogin(DateTime nowTime);

    // Badges
    bool HasNeedGetRewardDay() const;
    int HasNeedGetRewardDayById(int day) const;
    bool ActivityMissionHasReward(const activity::BaseActivity& act) const;
    /// The first listed, not closed activity of that row decides.
    int ActivityMissionHasRewardOfRow(int rowId) const;
    bool ActivityMissionHasRewardByDay(Guid actGuid, int day) const;
    int ActivityMissionHasRewardByRowDay(int rowId, int day) const;
    bool HasLoginReward(activity::ActivityEnum type, Guid guid) const;
    /// The badge of an event mission's tab.
    void RegActivityRed(const Ref<Node>& button, const Ref<activity::IActivity>& act);

    const Ref<SevenDateMissionPublicDatas>& data() const override { return publicData; }
    Ref<activity::IActivityClientLogic> activityLogic() const override;
    activity::IActivityPublicLogic* activities() const;

    int ActivityLoginCount = 0;

private:
    void Load() override;
    void OnLogin() override;
    void BindPushes(PushTable& pushes) override;
    void RegisterRedPoints();
    void RegisterPanel(activity::ActivityEnum type, const char* path, RedPointEnum::PointType point, int pointId) const;

    SavedData<SevenDateMissionPublicDatas> publicData{this, New<SevenDateMissionPublicDatas>()};
};

/// An activity's data as a decimal number; nullopt when it is not one.
std::optional<int> DataNumber(const activity::IActivity& act);

} // namespace game::seven_day_mission
