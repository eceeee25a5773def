/*
 * Decides which risk mission rewards a player can claim, and claims them. An activity's data text
 * names a group of table rows; a row is ready when its condition is met in the statistics and its
 * id is not yet in the list of claims kept for that activity. The client part adds the activity
 * page and its red point, and enters a claim in that list once the server has granted it. The
 * activity and statistics logics are locked for each query, and a missing one counts as nothing to
 * claim.
 */
#include "modes/risk_mission/RiskMissionClientLogic.h"

#include "economy/activity/api/IActivityClientLogic.h"
#include "modes/risk_mission/Tables.h"
#include "records/risk_mission/Remote.h"
#include "social/statistics/api/IStatisticsLogic.h"
#include "ui/red_points/RedPointManager.h"

#include <charconv>
#include <optional>

namespace game::risk_mission {

using activity::ActivityEnum;
using activity::ActivityState;

namespace {

/// Used when the kind has no "Activity" row, whose page comes first.
constexpr const char* PagePath = "UI/RiskMission/RiskMissionUI";

// The whole text must be one decimal number: "12" gives 12, while "12a", " 12", an empty text or a
// number too large for an int give nullopt.
std::optional<int> GroupOf(const activity::IActivity& act) {
    const std::string data = act.act_data().str();
    int value = 0;
    const auto [end, error] = std::from_chars(data.data(), data.data() + data.size(), value);
    if (data.empty() || error != std::errc() || end != data.data() + data.size())
        return std::nullopt;
    return value;
}

} // namespace

void RiskMissionPublicLogic::Load() {
    PlayerLogicPublic::Load();
    activityLogic = FindPlayerLogic<activity::IActivityPublicLogic>();
    statisticLogic = GetPlayerLogic<statistics::IStatisticsPublicLogic>();
}

// An activity that is null or has unreadable data gives an empty list, so callers can loop over
// the result without a test.
List<Ref<RiskMission_ITEM>> RiskMissionPublicLogic::GetRiskMissionItems(const Ref<activity::IActivity>& act) const {
    const std::optional<int> group = act ? GroupOf(*act) : std::nullopt;
    const Ref<RiskMission_table> rows = RiskMission_table::singleton();
    if (!group || !rows)
        return {};
    return rows->GetRewardGroup(*group);
}

bool RiskMissionPublicLogic::RiskMissionIsGetReward(Guid actid, int orderId) const {
    // Null until the first claim in this activity, which reads as not claimed.
    const List<int>* claimed = publicData->riskMissionRewardGetList.Find(actid);
    return claimed && claimed->Contains(orderId);
}

// Gives the row only if actid is among the listed risk mission activities; otherwise, or without
// the activity logic, the result is null.
Ref<RiskMission_ITEM> RiskMissionPublicLogic::GetRiskMissionItem(Guid actid, int orderId) const {
    const Ref<activity::IActivityPublicLogic> activities = activityLogic.Lock();
    if (!activities)
        return nullptr;
    for (const Ref<activity::BaseActivity>& act : activities->GetActivitiesByType(ActivityEnum::RiskMission, true))
        if (act && act->guid == actid)
            return RiskMission_table::Find(orderId);
    return nullptr;
}

// Tests the activity and the condition but not whether the reward was already taken;
// RiskMissionIsGetReward answers that separately.
bool RiskMissionPublicLogic::CanGetConsumeRebateReward(Guid actid, int orderId) const {
    const Ref<activity::IActivityPublicLogic> activities = activityLogic.Lock();
    const Ref<activity::BaseActivity> act = activities ? activities->GetActivityByGuid(actid) : nullptr;
    if (!act || act->IsState(ActivityState::Close))
        return false;
    const Ref<RiskMission_ITEM> row = GetRiskMissionItem(actid, orderId);
    const Ref<statistics::IStatisticsPublicLogic> statistics = statisticLogic.Lock();
    return row && statistics && statistics->CheckFinish(row->condition);
}

void RiskMissionClientLogic::Load() {
    RiskMissionPublicClientLogic::Load();
    const auto activities = GetPlayerLogic<activity::IActivityClientLogic>();
    activityClient = activities;
    const auto page = New<ComplexChild>(PagePath);
    page->redPointType = PointType::RiskMission;
    activities->RegisterActivity(ActivityEnum::RiskMission, page);
    // The red point asks again through this callback, so no ready state is stored here.
    RedPointManager::RegisterRedData(PointType::RiskMission, this, [this] { return CanGetRebat(); });
}

// Stops at the first row that is finished and unclaimed, in any activity that is not closed.
bool RiskMissionClientLogic::HasRiskMissionReady() const {
    const Ref<activity::IActivityPublicLogic> activities = activityLogic.Lock();
    const Ref<statistics::IStatisticsPublicLogic> statistics = statisticLogic.Lock();
    if (!activities || !statistics)
        return false;
    for (const Ref<activity::BaseActivity>& act : activities->GetActivitiesByType(ActivityEnum::RiskMission, true)) {
        if (!act || act->IsState(ActivityState::Close))
            continue;
        // The lookup in the claim list comes first, so conditions are checked only for rows still
        // unclaimed.
        for (const Ref<RiskMission_ITEM>& row : GetRiskMissionItems(act))
            if (!RiskMissionIsGetReward(act->guid, row->id) && statistics->CheckFinish(row->condition))
                return true;
    }
    return false;
}

void RiskMissionClientLogic::TrtGetReward(Guid actGuid, const Ref<RiskMission_ITEM>& crItemId) {
    if (!crItemId)
        return;
    const int orderId = crItemId->id;
    // The callback holds a reference to this logic, which keeps it alive until the answer, and
    // carries the row's id instead of the row.
    SendR(IRiskMissionServer::GetRiskMissionReward, actGuid, orderId)
        .SetCallback([self = Ref(this), actGuid, orderId](bool answered, bool granted) {
            // No answer and a refusal are treated alike: the claim list stays unchanged and the
            // reward remains claimable.
            if (!answered || !granted)
                return;
            // Recorded before the refresh, so that whatever it redraws already sees the reward as
            // claimed.
            self->AddRiskMissionReward(actGuid, orderId);
            self->RefreshRiskMission();
        });
}

void RiskMissionClientLogic::AddRiskMissionReward(Guid actid, int orderid) {
    // The first claim in an activity creates its list.
    publicData->riskMissionRewardGetList.GetOrAdd(actid).Add(orderid);
}

} // namespace game::risk_mission
