#pragma once

// The growth targets: a fixed chain of goals, each completed by the state of another feature (level, main line,
// calendar period, board mode, days since creation, statistics). Completion is worked out anew at every start and
// held in memory; which rewards were fetched and which pages entered is the server's, changed here only after it said
// yes. The hooks into the other features and the badge end with the component.

#include "base/Event.h"
#include "base/Task.h"
#include "economy/growth_target/Tables.h"
#include "economy/growth_target/api/IGrowthTargetLogic.h"
#include "framework/entity/Componant.h"
#include "records/growth_target/GrowthTargetPublicDatas.h"
#include "shell/player/PlayerLogicPublic.h"

namespace game::oracle {
class OracleStage;
}

namespace game {
class TimerBase;
class View;
class Value;
} // namespace game

namespace game::growth_target {

constexpr Guid GrowthTargetLogicId{"1A858429-392B-4341-BE04-E13099E81B8C"};

class GrowthTargetClientLogic final : public PlayerLogicPublicSingleton<GrowthTargetClientLogic>,
                                      public IGrowthTargetLogic,
                                      public IUpdate {
public:
    static constexpr std::string_view repeatError =
        "Game.GrowthTarget.GrowthTargetClientLogic repeat s_singleton error!";

    // The saved block
    bool IsFatchReward(int growthTargetID) const override;
    bool IsEnterPage(int growthTargetID) const override;
    void FatchReward(int growthTargetID);
    void EnterPage(int growthTargetID);
    DateTime GetTargetDateTime(int configID) const override;
    void InitTargetDateTime();

    // Completion
    bool IsGrowthTargetComplete(int growthTargetID) override;
    /// Records the target unless it is complete already; raises nothing.
    void CompleteTarget(int growthTargetID);
    bool IsReachLevel(int level) const;
    bool IsOpenPeriod(int periodID) const;
    bool IsReachCreateDay(int configID) const;
    bool isFinishStatics(const List<int>& staticIDs) const;
    /// False while there is no main line.
    bool IsPassMainLine(int mainLineID) const;
    /// False while there is no board mode.
    bool IsPassOracle(int oracleID) const;
    void OnLevelUp(int level);
    void OnPassMainLine(int mainLineID);
    void OnPassOracle(int oracleID);
    void OnOpenPeriodTime(int periodID);
    void Update(const FrameTimer& ft) override;

    const List<Ref<Growthtarget_ITEM>>& GetConfigList() override;
    List<Ref<Growthtarget_ITEM>> GetPushTargets() override;

    // Requests, and what they feed
    Task<bool> RequestFatchReward(int growthTargetID) override;
    Task<bool> RequestEnterPage(int growthTargetID) override;
    bool IsHaveNotFatchReward() override;
    bool IsHaveCanEnterItem() override;
    int GetGrowthTargetRewaaardCount();
    void OnViewOpen(const Ref<View>& v);
    void OnTabActivate(const Ref<View>& v, int memberId, const Value& memberValue);
    void OnSystemSwitchMenuEnter(int systemSwitchID);

    float tickTime = 0;

private:
    void Load() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnLevelUpEvent(int level, int oldLevel);
    void OnPassMainLineEvent(int mainLineID);
    void OnPassOracleEvent(const Ref<oracle::OracleStage>& oracleStage);
    void OnTimerStart(const Ref<TimerBase>& timer, int id);
    void CompleteKind(GrowthTargetType kind, const std::function<bool(const Growthtarget_ITEM&)>& reached);

    SavedData<GrowthTargetPublicDatas> publicData{this, New<GrowthTargetPublicDatas>()};
    Dict<int, DateTime> targetDateCacheDic;
    Dict<int, bool> growthTargetDic;
    List<Ref<Growthtarget_ITEM>> configList;
    Dict<int, Ref<Growthtarget_ITEM>> createDayItemDic;
    List<int> completeIDList;
};

} // namespace game::growth_target
