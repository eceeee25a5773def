#include "standin/consume_rebate/ConsumeRebateAnswers.h"

#include "records/consume_rebate/Remote.h"
#include "standin/activity/ActivityAnswers.h"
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
}

void ConsumeRebateAnswers::PushOnSelection() {
    for (const Ref<activity::BaseActivity>& activity : server.Get<ActivityAnswers>()->activities)
        if (activity->type == activity::ActivityEnum::ConsumeRebate)
            Spend(activity->guid,
                  db->consumeRewardSum.ContainsKey(activity->guid) ? db->consumeRewardSum.Get(activity->guid) : spent);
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
    if (!stage || (claimed && claimed->Contains(orderId)) || !total || *total < stage->num)
        return false;
    db->consumeRewardGetList.GetOrAdd(activity).Add(orderId);
    List<Reward> rewards;
    for (const Reward& reward : *stage->rewardList)
        rewards.Add(reward);
    server.Get<RewardAnswers>()->Grant(rewards);
    return true;
}

} // namespace game::standin
