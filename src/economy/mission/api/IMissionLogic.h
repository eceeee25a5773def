#pragma once

#include "base/Callback.h"
#include "base/Dict.h"
#include "base/Event.h"
#include "base/Guid.h"
#include "economy/mission/api/MissionTemplates.h"
#include "records/mission/MissionData.h"

#include <optional>

namespace game::mission {

constexpr Guid MissionLogicId{"6E9F163A-AFF0-479D-94D2-C018000E8FA5"};

/// What others read of the player's missions.
class IMissionPublicLogic {
public:
    virtual ~IMissionPublicLogic() = default;

    /// The points of the achievements collected.
    virtual int GetAchievementPoint() const = 0;
    /// Those points over all that the achievements give; 0 when they give none.
    virtual float GetAchievementComplete() const = 0;
};

/// The missions' own windows reach it as GetPlayerLogic<IMissionLogic>().
class IMissionLogic : public IMissionPublicLogic {
public:
    virtual Dict<eMissionMainType, Ref<MissionData>>& missionDatas() = 0;
    /// Never null: a missing kind is added empty.
    virtual Ref<MissionData> GetMissionData(eMissionMainType type) = 0;
    /// Null for a kind without boxes.
    virtual Ref<MissionActiveCountData> GetActiveCountData(eMissionMainType type) = 0;

    virtual bool IsMissionConditionsComplete(const List<int>& conditions) const = 0;
    /// A missing row counts as complete.
    virtual bool IsMissionComplete(const Ref<IMissionTemplate>& item) const = 0;
    static bool IsMissionGot(const Ref<MissionData>& data, int id) { return data && data->finished.Contains(id); }
    bool IsMissionGot(eMissionMainType type, int id) { return IsMissionGot(GetMissionData(type), id); }
    virtual bool IsMissionAppear(const Ref<MissionData>& data, const Ref<IMissionTemplate>& item,
                                 bool containsPre) const = 0;
    /// The condition's live value, or the one the server stored for the mission.
    virtual int64_t GetCountValue(eMissionMainType type, int id, int con_id) = 0;

    virtual void GetMissionReward(eMissionMainType type, int id) = 0;
    virtual void GetMissionActiveCountReward(eMissionMainType type, int id) = 0;
    virtual void OneKeyGetDailyReward(eMissionMainType type) = 0;
    virtual void OneKeyGetAchieveReward(const List<int>& missions) = 0;
    /// The rows of the kind and category that run and have appeared, in `Sorting` order; null without such a list.
    virtual std::optional<List<Ref<IMissionTemplate>>> GetSortMissionsByType(eMissionMainType type, int subType) = 0;

    virtual bool HasMissionZongLanRed() = 0;

    Event<> RefreshMissionEvent;
    /// A daily or weekly box was claimed: the action shows what it gave.
    Event<int, Action<>> GotRewardsEvent;
    Event<eMissionMainType, int> RefreshMissionItemEvent;
};

} // namespace game::mission
