#pragma once

#include "base/Enum.h"
#include "base/Event.h"
#include "base/Guid.h"
#include "base/Ref.h"
#include "economy/activity/api/IActivityClientLogic.h"
#include "records/seven_day_mission/SevenDateMissionData.h"

namespace game::shop {
class ShopItem;
}

namespace game::seven_day_mission {

/// The template of the seven-day logic and of its saved block.
constexpr Guid SevenDateMissionLogicId{"C16C6886-7F10-4D88-B38A-D4695D79E97E"};

GAME_ENUM(ERewardState, None = 0, Already = 1, Need = 2, CanNot = 3, Over = 4);

/// What the activities ask of the seven-day feature.
class ISevenDateMissionPublicLogic {
public:
    virtual ~ISevenDateMissionPublicLogic() = default;

    /// The seven-day reward track is open.
    virtual bool SevenDateRewardIsOpen() const = 0;
    /// The seven-day login track is open.
    virtual bool SevenLoginIsOpen() const = 0;
};

/// What the seven-day feature's own pages ask of it; they reach it as GetPlayerLogic<ISevenDateMissionLogic>().
class ISevenDateMissionLogic : public ISevenDateMissionPublicLogic {
public:
    /// 1 on the creation date.
    virtual double GetCreatePlyDays() const = 0;
    /// 1 on the activity's start date; -1 for a closed or unknown activity.
    virtual double GetActivityMissionOpenDays(Guid actGuid) const = 0;

    virtual bool CheckFinish(int taskId) const = 0;
    virtual bool IsGetReward(int day, int taskId) const = 0;
    virtual bool IsGetActivityReward(Guid actGuid, int id) const = 0;
    virtual bool AllMissionIsFineshedOfDay(int day) const = 0;
    virtual bool AllMissionIsFineshedOfDay(Guid actGuid, int day) const = 0;

    // Claims: false when refused here, and nothing is sent.
    virtual bool GetTaskReward(int day, int taskId) = 0;
    virtual bool GetIntegralReward(int id) = 0;
    virtual bool GetLoginReward(int groupId, int t_id, Guid guid) = 0;
    virtual bool GetActivityTaskReward(Guid actGuid, int growId) = 0;
    virtual bool GetActivityIntegralReward(Guid actGuid, int id) = 0;

    /// The pack of a paid event track: the first goods of that shop, or null.
    virtual Ref<shop::ShopItem> GetShopItemPic(int shopId) const = 0;

    virtual ERewardState GetIntegralRewardState(int id) const = 0;
    virtual ERewardState GetActivityIntegralRewardState(Guid actGuid, int id) const = 0;
    virtual ERewardState GetLoginRewardState(int groupId, int t_id, Guid guid) const = 0;

    virtual const Ref<SevenDateMissionPublicDatas>& data() const = 0;
    /// Null while there is no activity logic.
    virtual Ref<activity::IActivityClientLogic> activityLogic() const = 0;

    Event<int> GetTaskRewardSuccess;
    Event<int> GetLoginRewardSuccess;
    Event<int> GetIntegralRewardSuccess;
    Event<Guid> GetActivityTaskRewardSuccess;
    Event<Guid> GetActivityIntegralRewardSuccess;
};

} // namespace game::seven_day_mission
