/*
 * Counts the diamonds spent against each running consume rebate and pays its steps when the client
 * claims them. A spend comes in through the money answers' onSpent, passes through Consumed and
 * ends in Spend, which stores the activity's total and pushes it to the client. Claim reads the
 * stored total and not the fallback `spent`, so an activity must have been through Spend, at a
 * selection or by a spend, before any step of it can be claimed.
 */
#include "standin/consume_rebate/ConsumeRebateAnswers.h"

#include "base/Numeric.h"
#include "framework/time/Clock.h"
#include "records/consume_rebate/Remote.h"
#include "standin/activity/ActivityAnswers.h"
#include "standin/money/MoneyAnswers.h"
#include "standin/reward/RewardAnswers.h"

namespace game::standin {

using namespace consume_rebate;

namespace {

constexpr Guid ConumeRewardLogicId{"C8A17D69-AA10-4538-B736-73F36FE854D2"};

} // namespace

ConsumeRebateAnswers::ConsumeRebateAnswers(GameServer& server)
    : Answers(server), db(Save<ConumeRewardPublicDatas>(ConumeRewardLogicId)) {
    gate.On(IConumeRewardServer::GetConsumeReward,
            [this](Guid activity, int orderId) { return Claim(activity, orderId); });
    // Both diamond currencies count alike toward the total; a spend in another currency leaves it
    // as it is.
    server.Get<MoneyAnswers>()->onSpent.Add(this, [this](MoneyAnswers::Currency type, int64_t count) {
        if (type == MoneyAnswers::Currency::SystemYB || type == MoneyAnswers::Currency::RechargeYB)
            Consumed(count);
    });
}

// Storing the total here turns the fallback into a record entry, after which a change of `spent`
// no longer reaches that activity.
void ConsumeRebateAnswers::PushOnSelection() {
    for (const Ref<activity::BaseActivity>& activity : server.Get<ActivityAnswers>()->activities)
        if (activity->type == activity::ActivityEnum::ConsumeRebate)
            Spend(activity->guid, Total(activity->guid));
}

// Reaches the activities that have no stored total yet, so it must come before the selection that
// stores one.
void ConsumeRebateAnswers::OnNewCharacter(DateTime) {
    spent = 0;
}

int ConsumeRebateAnswers::Total(Guid activity) const {
    const int* total = db->consumeRewardSum.Find(activity);
    return total ? *total : spent;
}

// The total that the record carries is an int: a spend that would pass it stops the total at its bound, never wraps.
void ConsumeRebateAnswers::Consumed(int64_t diamonds) {
    // Widened to 64 bits before the sum, so that the clamp sees the true value: 250 and a spend of
    // 100 give 350.
    const DateTime now = Clock::Current().LocalNow();
    for (const Ref<activity::BaseActivity>& activity : server.Get<ActivityAnswers>()->activities)
        if (activity->type == activity::ActivityEnum::ConsumeRebate &&
            ActivityAnswers::StateAt(*activity, now) == activity::ActivityState::Processing)
            Spend(activity->guid, ClampToInt(int64_t{Total(activity->guid)} + diamonds));
}

void ConsumeRebateAnswers::Spend(Guid activity, int total) {
    db->consumeRewardSum.Set(activity, total);
    gate.Push(IConumeRewardClient::SyncActConsume, activity, total);
}

bool ConsumeRebateAnswers::Claim(Guid activity, int orderId) {
    const auto rebate = As<ConumeRewardActivity>(server.Get<ActivityAnswers>()->activities.Find(
        [&](const Ref<activity::BaseActivity>& entry) { return entry->guid == activity; }));
    if (!rebate)
        return false;
    const Ref<DBConsumeRewardItem> stage =
        rebate->rebateList.Find([&](const Ref<DBConsumeRewardItem>& entry) { return entry->orderid == orderId; });
    const List<int>* claimed = db->consumeRewardGetList.Find(activity);
    const int* total = db->consumeRewardSum.Find(activity);
    // A total equal to the step's number is enough. The state test is wider than the one in
    // Consumed: an activity that is neither running nor closed counts no more diamonds but still
    // pays.
    if (!stage || (claimed && claimed->Contains(orderId)) || !total || *total < stage->num ||
        ActivityAnswers::StateAt(*rebate, Clock::Current().LocalNow()) == activity::ActivityState::Close)
        return false;
    List<Reward> rewards;
    for (const Reward& reward : *stage->rewardList)
        rewards.Add(reward);
    // Weighed before the step is marked, so a refusal for want of room leaves it to be claimed
    // later.
    if (!server.Get<RewardAnswers>()->Fits(rewards))
        return false;
    db->consumeRewardGetList.GetOrAdd(activity).Add(orderId);
    server.Get<RewardAnswers>()->Grant(rewards);
    return true;
}

} // namespace game::standin
