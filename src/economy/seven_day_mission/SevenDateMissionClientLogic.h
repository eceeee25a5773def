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

namespace game::shop {
class ShopItem;
}

namespace game::seven_day_mission {

GAME_ENUM(ERewardState, None = 0, Already = 1, Need = 2, CanNot = 3, Over = 4);

class SevenDateMissionClientLogic final : public PlayerLogicPublicSingleton<SevenDateMissionClientLogic>,
                                          public ISevenDateMissionPublicLogic {
public:
    static constexpr const char* MissionPath = "UI/SevenDateMission/SevenDateMissionUI";
    static constexpr const char* LoginPath = "UI/SevenDateMission/SevenDateLoginUI";
    static constexpr const char* ActivityMissionPath = "UI/SevenDateMission/ActivityMissionUI";

    /// Today's date by the game's clock.
    static DateTime Today();

    // Days and open rules
    /// 1 on the creation date.
    double GetCreatePlyDays() const;
    /// 1 on the activity's start date; -1 for a closed or unknown activity.
    double GetActivityMissionOpenDays(Guid actGuid) const;
    bool SevenDateRewardIsOpen() const override;
    bool SevenLoginIsOpen() const override;
    bool LoginRewardIsOpen(const LoginRewardItem& loginReward, int allCount) const;

    // Claim tests: the row to claim, or null; `log` starts every logged refusal.
    bool CheckFinish(int taskId) const;
    bool IsGetReward(int day, int taskId) const;
    bool IsGetActivityReward(Guid actGuid, int id) const;
    Ref<Grow_TableItem> CanGetReward(int day, int taskId, std::string_view log) const;
    Ref<Grow_Count_TableItem> CanGetIntegralReward(int id, std::string_view log) const;
    Ref<Grow_TableItem> CanGetActivityReward(Guid actGuid, int growId, std::string_view log) const;
    Ref<Grow_Count_TableItem> CanGetActivityIntegralReward(Guid actGuid, int id, std::string_view log) const;
    Ref<SevenDays_TableItem> CanGetLoginReward(int id, std::string_view log) const;
    Ref<SevenDays_TableItem> CanGetLoginReward(Guid actId, int id, std::string_view log) const;
    bool AllMissionIsFineshedOfDay(int day) const;
    bool AllMissionIsFineshedOfDay(Guid actGuid, int day) const;
    /// The "sevendays" group of a listed event login activity not closed; -1 otherwise.
    int GetActivityGroup(Guid actid) const;
    /// The track row that an event mission activity names in its data; null without one.
    Ref<ActicityTask> TaskOf(const activity::BaseActivity& act) const;

    // Claims: false when refused here, and nothing is sent.
    bool GetTaskReward(int day, int taskId);
    bool GetIntegralReward(int id);
    bool GetLoginReward(int groupId, int t_id, Guid guid);
    bool GetActivityTaskReward(Guid actGuid, int growId);
    bool GetActivityIntegralReward(Guid actGuid, int id);

    /// The pack of a paid event track: the first goods of that shop, or null.
    Ref<shop::ShopItem> GetShopItemPic(int shopId) const;

    ERewardState GetIntegralRewardState(int id) const;
    ERewardState GetActivityIntegralRewardState(Guid actGuid, int id) const;
    ERewardState GetLoginRewardState(int groupId, int t_id, Guid guid) const;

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

    const Ref<SevenDateMissionPublicDatas>& data() const { return publicData; }
    /// Null while there is no activity logic.
    Ref<activity::IActivityClientLogic> activityLogic() const;
    activity::IActivityPublicLogic* activities() const;

    Event<int> GetTaskRewardSuccess;
    Event<int> GetLoginRewardSuccess;
    Event<int> GetIntegralRewardSuccess;
    Event<Guid> GetActivityTaskRewardSuccess;
    Event<Guid> GetActivityIntegralRewardSuccess;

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
