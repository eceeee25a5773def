/*
 * Handles the claim of a risk mission's reward. The constructor loads the saved block and binds
 * the request to Claim, which works through its refusals first and touches saved data only once
 * they have all passed.
 */
#include "standin/risk_mission/RiskMissionAnswers.h"

#include "base/Format.h"
#include "records/risk_mission/Remote.h"
#include "standin/activity/ActivityAnswers.h"
#include "standin/reward/RewardAnswers.h"
#include "standin/statistics/StatisticsAnswers.h"

namespace game::standin {

using namespace risk_mission;

namespace {

constexpr Guid RiskMissionLogicId{"61FA51B2-4C20-4C87-9F0E-92000268D20E"};

} // namespace

RiskMissionAnswers::RiskMissionAnswers(GameServer& server)
    : Answers(server), db(Save<RiskMissionPublicDatas>(RiskMissionLogicId)) {
    gate.On(IRiskMissionServer::GetRiskMissionReward,
            [this](Guid activity, int orderId) { return Claim(activity, orderId); });
}

bool RiskMissionAnswers::Claim(Guid activity, int orderId) {
    const Ref<activity::BaseActivity> event = server.Get<ActivityAnswers>()->activities.Find(
        [&](const Ref<activity::BaseActivity>& entry) { return entry->guid == activity; });
    if (!event || event->type != activity::ActivityEnum::RiskMission || event->state == activity::ActivityState::Close)
        return false;
    const SampleTable& missions = server.Table("Grow");
    // The row test comes first, so no column is read for an unknown id. The activity carries its
    // group as text, so a type of 3 matches "3" but not "03".
    if (!missions.HasRow(orderId) || Format("{0}", missions.Int(orderId, "type")) != event->data.str())
        return false;
    // Claims are kept per activity, so the same mission can be claimed again under another
    // activity's id. An activity without claims has no list yet and passes.
    if (const List<int>* claimed = db->riskMissionRewardGetList.Find(activity); claimed && claimed->Contains(orderId))
        return false;
    if (!server.Get<StatisticsAnswers>()->Finished(missions.Int(orderId, "countr_condition1")))
        return false;
    const Ref<RewardAnswers> rewards = server.Get<RewardAnswers>();
    const List<Reward> given = rewards->RewardsAtTurn(missions.Int(orderId, "reward1"));
    // Refusing before the claim is recorded leaves the mission open to a later try.
    if (!rewards->Fits(given))
        return false;
    db->riskMissionRewardGetList.GetOrAdd(activity).Add(orderId);
    rewards->Grant(given);
    return true;
}

} // namespace game::standin
