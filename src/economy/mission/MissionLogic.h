#pragma once

// The player's missions. The server keeps them: it sends the whole block at login and at each reset, and single
// missions as their stored values change. The rules (MissionLogicRules.cpp) read that block and the statistics; the
// claims (MissionLogicClaims.cpp) ask the server and apply its answer at once; a scan of one row per kind and frame
// keeps the counts that the badges read (MissionLogicRed.cpp).

#include "base/Callback.h"
#include "base/Dict.h"
#include "base/Event.h"
#include "economy/mission/api/IMissionLogic.h"
#include "economy/mission/api/MissionTemplates.h"
#include "framework/entity/Componant.h"
#include "records/mission/MissionData.h"
#include "records/statistics/Enums.h"
#include "shell/player/PlayerLogicPublic.h"

namespace game {
class TimerBase;
}

namespace game::statistics {
class IStatisticsPublicLogic;
}

namespace game::oracle {
class OracleStage;
}

namespace game::mission {

class MissionLogic final : public PlayerLogicPublicSingleton<MissionLogic>, public IMissionLogic, public IUpdate {
public:
    static constexpr int ListMissionTip = 2302;

    // The rules, in MissionLogicRules.cpp

    Dict<eMissionMainType, Ref<MissionData>>& missionDatas() override;
    Dict<eMissionMainType, Ref<MissionActiveCountData>>& activeCountDatas();
    Ref<MissionData> GetMissionData(eMissionMainType type) override;
    Ref<MissionActiveCountData> GetActiveCountData(eMissionMainType type) override;

    bool IsMissionConditionsComplete(const List<int>& conditions) const override;
    bool IsMissionComplete(const Ref<IMissionTemplate>& item) const override;
    bool IsMissionComplete(eMissionMainType type, int id) const;
    using IMissionLogic::IsMissionGot;
    /// Neither complete nor collected.
    bool IsMissionStart(eMissionMainType type, int id);
    bool IsMissionAppear(const Ref<MissionData>& data, const Ref<IMissionTemplate>& item,
                         bool containsPre) const override;
    int64_t GetCountValue(eMissionMainType type, int id, int con_id) override;
    int GetAchievementPoint() const override;
    float GetAchievementComplete() const override;
    /// Logs the conditions' values, when the server refuses a claim.
    void WriteMissionValue(eMissionMainType type, int id) const;

    // The pushes and claims, in MissionLogicClaims.cpp

    void Init(const Ref<MissionDatas>& data);
    void ChangeMission(eMissionMainType type, const Ref<MissionItemData>& item);

    void GetMissionReward(eMissionMainType type, int id) override;
    void GetMissionActiveCountReward(eMissionMainType type, int id) override;
    void OneKeyGetDailyReward(eMissionMainType type) override;
    void OneKeyGetAchieveReward(const List<int>& missions) override;

    Ref<MissionItemData> GetMissionItemData(eMissionMainType type, int id);
    Ref<MissionActiveCountItemData> GetActiveCountItemData(eMissionMainType type, int id);
    std::optional<List<Ref<IMissionTemplate>>> GetSortMissionsByType(eMissionMainType type, int subType) override;

    // The badges, in MissionLogicRed.cpp

    int GetMissionRedDatasByMainType(eMissionMainType type) const;
    int GetMissionActiveCountRedDatasByMainType(eMissionMainType type) const;
    bool HasMissionZongLanRed() override;
    bool HasMissionRedByType(int subType) { return HasMissionRedByTypeImp(subType); }
    bool IsShowRed(const Ref<MissionData>& missionData, const Ref<IMissionTemplate>& item) const;

    // The scan's results.
    Dict<eMissionMainType, int> allCanGetRewardMissionCount;
    Dict<eMissionMainType, int> allCanGetRewardMissionActiveCount;
    Dict<eMissionMainType, Dict<int, bool>> CanGetRewardMissionsState;
    Dict<eMissionMainType, Dict<int, int>> CanGetMissionActiveCount;
    Dict<eMissionMainType, Dict<int, bool>> CanGetRewardActiveCountState;

    void Update(const FrameTimer& ft) override;

private:
    void Awake() override;
    void Load() override;
    void OnDestroy() override;
    void BindPushes(PushTable& pushes) override;
    void OnPeriodStart(int period_id, int call_times) override;
    void OnPeriodEnd(int period_id) override;

    void ApplyFinished(eMissionMainType type, const List<int>& ids);
    void OnTimer(const Ref<TimerBase>& timer, int res_id);
    void RegisterRedPoints();
    void UpdateMissionAsync();
    bool HasMissionRedByTypeImp(int subType);
    static int64_t FrameNumber();

    // Red-point hooks.
    void OnStatisticsChanged(int statisticsID);
    void OnHeroChanged(int flags);
    void OnOracleStageThrough(const Ref<oracle::OracleStage>& stage);
    void OnHolyCoreLevelUp(int level);
    static void ClearRedCache();

    SavedData<MissionDatas> db{this};
    Ref<statistics::IStatisticsPublicLogic> statisticsLogic;

    int64_t frameid = -1;
    bool lasHasMissionZongLanRed = false;
    bool calculateCount = true;
    int currentCount = 0;
    /// An answer of HasMissionRedByTypeImp and the frame that found it; older ones are asked again. Kept in place, so
    /// that the badge passes take no new memory.
    struct KnownRed {
        int64_t frame = -1;
        bool red = false;
    };
    Dict<int, KnownRed> hasMissionRedByTypeDic;
    int asyncUpdateIdx = 0;
};

} // namespace game::mission
