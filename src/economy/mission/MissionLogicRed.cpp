/*
 * Answers the badges and listens for what can change them. Daily, weekly and time-limited badges
 * read the counts left by the frame scan, while achievement badges use the box data and
 * MissionsRedMgr, with each answer kept for the current frame. Load subscribes to statistics,
 * heroes, oracle stages and holy cores, and the handlers translate these signals into condition
 * types for MissionsRedMgr. A period's start or end clears its whole cache.
 */
#include "economy/mission/MissionLogic.h"
#include "economy/mission/MissionRecords.h"
#include "economy/mission/MissionsRedMgr.h"
#include "economy/mission/Values.h"
#include "economy/mission/api/MissionPublicPlugin.h"
#include "economy/mission/api/MissionRules.h"
#include "framework/calendar/ResTimerMgr.h"
#include "framework/time/TimeMgr.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "heroes/holy_mark/api/IHolyMarkLogic.h"
#include "modes/oracle/api/IOracleLogic.h"
#include "social/statistics/api/IStatisticsLogic.h"
#include "social/statistics/api/Tables.h"
#include "social/system_open/api/ISystemOpenLogic.h"
#include "ui/red_points/RedPointManager.h"

#include <climits>

namespace game::mission {

using statistics::eConditionType;

// Start and end share a handler, since either can change which time-limited missions are running.
void MissionLogic::Awake() {
    if (const Ref<ResTimerMgr> timers = ResTimerMgr::singleton()) {
        timers->OnTimerStart.Add<&MissionLogic::OnTimer>(this);
        timers->OnTimerEnd.Add<&MissionLogic::OnTimer>(this);
    }
}

void MissionLogic::Load() {
    const auto statistics = GetPlayerLogic<statistics::IStatisticsLogic>();
    // From here on the rules can check conditions; before it, IsMissionComplete answers true and
    // IsMissionAppear false.
    statisticsLogic = statistics;
    statistics->EChangeStatistics.Add<&MissionLogic::OnStatisticsChanged>(this);
    GetPlayerLogic<hero::IHeroLogic>()->onHeroChanged.Add(
        this, [this](hero::eHeroChangeType flags, const auto&...) { OnHeroChanged(static_cast<int>(flags)); });
    GetPlayerLogic<oracle::IOracleLogic>()->ThroughStageChange.Add<&MissionLogic::OnOracleStageThrough>(this);
    GetPlayerLogic<holy_mark::IHolyMarkLogic>()->CoreLevelUp.Add<&MissionLogic::OnHolyCoreLevelUp>(this);
    // Gives each kind an entry in the scan's dictionaries before Update has visited it. Kind 0 is
    // left out, as in the scan.
    for (int kind = 1; kind < static_cast<int>(eMissionMainType::Max); ++kind) {
        const auto type = static_cast<eMissionMainType>(kind);
        CanGetRewardMissionsState.GetOrAdd(type);
        CanGetRewardActiveCountState.GetOrAdd(type);
        CanGetMissionActiveCount.GetOrAdd(type);
    }
    RegisterRedPoints();
}

void MissionLogic::OnDestroy() {
    // The rules then fall back to their answers for missing statistics.
    statisticsLogic = nullptr;
}

void MissionLogic::OnTimer(const Ref<TimerBase>&, int) {
    RefreshMissionEvent.Raise();
}

void MissionLogic::OnPeriodStart(int, int) {
    // A period change names no single condition type, so the entire cache goes.
    ClearRedCache();
}

void MissionLogic::OnPeriodEnd(int) {
    ClearRedCache();
}

void MissionLogic::OnStatisticsChanged(int statisticsID) {
    const Ref<statistics::statistics_ITEM> row = statistics::statistics_Table::Find(statisticsID);
    const Ref<MissionsRedMgr> red = MissionsRedMgr::singleton();
    // The event carries a statistics ID while the manager takes a condition type, so the row
    // translates one into the other. An unknown ID is ignored.
    if (row && red)
        red->ChangeEventType(row->type());
}

void MissionLogic::OnOracleStageThrough(const Ref<oracle::OracleStage>&) {
    if (const Ref<MissionsRedMgr> red = MissionsRedMgr::singleton())
        red->ChangeEventType(eConditionType::PassOracleIDStarNum);
}

void MissionLogic::OnHolyCoreLevelUp(int) {
    if (const Ref<MissionsRedMgr> red = MissionsRedMgr::singleton()) {
        red->ChangeEventType(eConditionType::HeroHolyCoreLevel);
        red->ChangeEventType(eConditionType::HolyCoreLevelHeroNum);
    }
}

void MissionLogic::OnHeroChanged(int flags) {
    const Ref<MissionsRedMgr> red = MissionsRedMgr::singleton();
    if (!red)
        return;
    // Only a single flag says what changed; a combination clears nothing.
    switch (static_cast<hero::eHeroChangeType>(flags)) {
    case hero::eHeroChangeType::level:
        red->ChangeEventType(eConditionType::HeroLevel);
        red->ChangeEventType(eConditionType::HeroLevelNum);
        break;
    case hero::eHeroChangeType::star:
        red->ChangeEventType(eConditionType::HeroStar);
        break;
    case hero::eHeroChangeType::quality:
        red->ChangeEventType(eConditionType::HeroQualityNum);
        red->ChangeEventType(eConditionType::HeroQuality);
        break;
    case hero::eHeroChangeType::battleValue:
        red->ChangeEventType(eConditionType::HeroBattlePower);
        break;
    default:
        break;
    }
}

void MissionLogic::RegisterRedPoints() {
    // Captures only this and is copied into the lambdas below, which are still called after this
    // method has returned.
    const auto isOpen = [this](int systemID) {
        return GetPlayerLogic<system_open::ISystemOpenPublicLogic>()->GetOpenState(systemID);
    };
    RedPointManager::RegisterRedData(PointType::MissionDaily, this, [this, isOpen] {
        return isOpen(Values::Get().DailySystemOpenID) && GetMissionRedDatasByMainType(eMissionMainType::Daily) > 0;
    });
    RedPointManager::RegisterRedData(PointType::MissionWeek, this, [this, isOpen] {
        return isOpen(Values::Get().WeekSystemOpenID) && GetMissionRedDatasByMainType(eMissionMainType::Week) > 0;
    });
    // Unlike the daily and weekly badges, this one asks for no system-open state.
    RedPointManager::RegisterRedData(PointType::MissionTimeLimit, this, [this] {
        return GetMissionRedDatasByMainType(eMissionMainType::TimeLimit) > 0 ? 1 : 0;
    });
    // A closed system gives 0 at once; then come the overview boxes and subtypes 1 to 5, stopping
    // at the first hit.
    RedPointManager::RegisterRedData(PointType::MissionAchieveMent, this, [this, isOpen] {
        if (!isOpen(Values::Get().ActiveMentySystemOpenID))
            return 0;
        if (HasMissionZongLanRed())
            return 1;
        for (int subType = 1; subType <= 5; ++subType)
            if (HasMissionRedByType(subType))
                return 1;
        return 0;
    });
    RedPointManager::RegisterRedData(PointType::MissionZongLan, this,
                                     [this] { return HasMissionZongLanRed() ? 1 : 0; });
    // The position sets the subtype: index 0 serves subtype 1 and index 4 serves subtype 5. A new
    // category needs a place here and a higher bound in both loops over subtypes.
    const PointType categories[] = {PointType::MissionMaoXian, PointType::MissionLiLian, PointType::MissionJingJi,
                                    PointType::MissionSheJiao, PointType::MissionOther};
    for (int subType = 1; subType <= 5; ++subType)
        RedPointManager::RegisterRedData(categories[subType - 1], this,
                                         [this, subType] { return HasMissionRedByType(subType) ? 1 : 0; });
}

// Missions and boxes add up: 2 claimable missions and 1 box that can be opened give 3.
int MissionLogic::GetMissionRedDatasByMainType(eMissionMainType type) const {
    return allCanGetRewardMissionCount.Get(type) + allCanGetRewardMissionActiveCount.Get(type);
}

int MissionLogic::GetMissionActiveCountRedDatasByMainType(eMissionMainType type) const {
    return allCanGetRewardMissionActiveCount.Get(type);
}

int64_t MissionLogic::FrameNumber() {
    const Ref<TimeMgr> time = TimeMgr::singleton();
    // Without a TimeMgr the frame is 0. The caches start at -1, so their first question is still
    // worked out.
    return time ? time->total_frames.load() : 0;
}

// A null item ends as false: IsMissionComplete answers true for it, but IsMissionAppear doesn't.
bool MissionLogic::IsShowRed(const Ref<MissionData>& missionData, const Ref<IMissionTemplate>& item) const {
    return IsMissionComplete(item) && !IsMissionGot(missionData, item ? item->I_id() : 0) &&
           MissionPublicPlugin::IsTimeLimitRunning(item) && IsMissionAppear(missionData, item, true);
}

bool MissionLogic::HasMissionZongLanRed() {
    const int64_t frame = FrameNumber();
    // Two badges use this answer, and the second to ask within a frame gets the stored one.
    if (frame == frameid)
        return lasHasMissionZongLanRed;
    frameid = frame;
    // The total is kept across frames and redone only on the first call or after ApplyFinished has
    // set the flag.
    if (calculateCount) {
        calculateCount = false;
        currentCount =
            GetTotalCount(*GetMissionData(eMissionMainType::AchieveMent), eMissionMainType::AchieveMent, true, -1);
    }
    bool red = false;
    if (const Ref<MissionActiveCountData> boxes = GetActiveCountData(eMissionMainType::AchieveMent))
        for (const Ref<MissionActiveCountItemData>& box : boxes->items) {
            if (!box || box->bgot_reward)
                continue;
            const auto row = MissionPublicPlugin::GetMissionActiveCountTemplate(eMissionMainType::AchieveMent, box->id);
            if (row && BoxOpens(currentCount, row->I_active_count())) {
                red = true;
                break;
            }
        }
    lasHasMissionZongLanRed = red;
    return red;
}

bool MissionLogic::HasMissionRedByTypeImp(int subType) {
    const int64_t frame = FrameNumber();
    // Answers are kept per subtype and frame: subtype 3 asked twice in frame 100 is worked out
    // once, and again in frame 101.
    if (const KnownRed* known = hasMissionRedByTypeDic.Find(subType); known && known->frame == frame)
        return known->red;
    const Ref<MissionsRedMgr> red = MissionsRedMgr::singleton();
    // Without a MissionsRedMgr the answer is no red, and that too is kept for the frame.
    const bool result = red && red->HasMissionRedByType(*this, subType, GetMissionData(eMissionMainType::AchieveMent));
    hasMissionRedByTypeDic.Set(subType, {frame, result});
    return result;
}

} // namespace game::mission
