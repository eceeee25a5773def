/*
 * Books what the player pays and hands out what those payments earn: product diamonds, the
 * first-pay gift and the stages of top-up rebates. Control enters through two client requests and
 * through the pay service's onPaid event, to which the constructor subscribes. They share one
 * saved block, db, with the total paid, the products bought, the diamonds counted for each rebate
 * and the stages claimed. A payment adds its diamonds at once and raises these counts, while a
 * gift or a stage waits until the client asks for it.
 */
#include "standin/pay_shop/PayShopAnswers.h"

#include "economy/pay_shop/api/ValueRows.h"
#include "framework/time/Clock.h"
#include "records/pay_shop/Remote.h"
#include "standin/activity/ActivityAnswers.h"
#include "standin/money/MoneyAnswers.h"
#include "standin/payment/PayAnswers.h"
#include "standin/reward/RewardAnswers.h"

namespace game::standin {

using namespace pay_shop;

constexpr Guid PayShopLogicId{"E6CE8310-9F6E-4055-AED7-C87A9488DA63"};

PayShopAnswers::PayShopAnswers(GameServer& server) : Answers(server), db(Save<PayShopPublicDatas>(PayShopLogicId)) {
    gate.On(IPayShopServer::FetchFirstPayReward, [this] {
        // The gift of the first top-up's value row, which its window shows.
        const int gift = this->server.Value(pay_shop::rows::FirstPayRewardID, pay_shop::rows::FirstPayRewardOtherwise);
        if (db->sumMoney <= Decimal(0) || db->IsFetchFirstPayReward)
            return false;
        // The top-up paid for its diamonds; the gift beside it is a grant.
        const Ref<RewardAnswers> rewards = this->server.Get<RewardAnswers>();
        const List<Reward> given = rewards->RewardsAtTurn(gift);
        // The list that is checked is the list that is granted. A gift that does not fit is
        // refused before the flag is set, so it can be asked for again.
        if (!rewards->Fits(given))
            return false;
        db->IsFetchFirstPayReward = true;
        rewards->Grant(given);
        return true;
    });
    gate.On(IPayShopServer::GetPayRebateReward,
            [this](Guid actid, int orderId) { return ClaimRebate(actid, orderId); });
    server.Get<PayAnswers>()->onPaid.Add(this, [this](const Ref<platform::OrderParamBaseInfo>& order) {
        const SampleTable& pay = this->server.Table("pay");
        if (!pay.HasRow(order->productId))
            return;
        // Read before the product joins buyList, or a first purchase would look like a repeat.
        // With gold_now 60, gold_first 60 and gold_extra 5, the first purchase gives 120 diamonds
        // and a later one 65, yet a rebate counts 60 for either.
        const bool first = !db->buyList.Contains(order->productId);
        const int diamonds =
            pay.Int(order->productId, "gold_now") + pay.Int(order->productId, first ? "gold_first" : "gold_extra");
        if (first)
            db->buyList.Add(order->productId);
        this->server.Get<MoneyAnswers>()->Add(MoneyAnswers::Currency::RechargeYB, diamonds);
        CountTowardsRebates(pay.Int(order->productId, "gold_now"));
        db->sumMoney = db->sumMoney + order->payMoney;
        gate.Push(IPayShopClient::SetPayMoney, db->sumMoney);
    });
}

void PayShopAnswers::PushOnSelection() {
    gate.Push(IPayShopClient::SetPayMoney, db->sumMoney);
    // A rebate without a count is passed over, not sent as 0; its entry is made by the first
    // payment counted while it runs.
    for (const Ref<PayRebateActivity>& rebate : Rebates())
        if (const int* paid = db->sumPayDiamond.Find(rebate->guid))
            gate.Push(IPayShopClient::SyncActDiamond, rebate->guid, *paid);
}

// Unlike the onPaid handler, this adds no diamonds to the purse and takes the price from the
// caller.
void PayShopAnswers::PaidBefore(int productId, Decimal price) {
    db->sumMoney = db->sumMoney + price;
    if (!db->buyList.Contains(productId))
        db->buyList.Add(productId);
    // The selection tells the client.
    CountTowardsRebates(server.Table("pay").Int(productId, "gold_now"), false);
}

List<Ref<PayRebateActivity>> PayShopAnswers::Rebates() const {
    List<Ref<PayRebateActivity>> rebates;
    for (const Ref<activity::BaseActivity>& activity : server.Get<ActivityAnswers>()->activities)
        if (const auto rebate = As<PayRebateActivity>(activity);
            rebate && activity->type == activity::ActivityEnum::PayRebate)
            rebates.Add(rebate);
    return rebates;
}

// The diamonds of a product count, not its bonus: the stages name the diamonds topped up.
void PayShopAnswers::CountTowardsRebates(int diamonds, bool tell) {
    const DateTime now = Clock::Current().LocalNow();
    for (const Ref<PayRebateActivity>& rebate : Rebates()) {
        if (ActivityAnswers::StateAt(*rebate, now) != activity::ActivityState::Processing)
            continue;
        // A reference into the saved block, so the addition is kept and the push below sends the
        // new sum.
        int& paid = db->sumPayDiamond.GetOrAdd(rebate->guid);
        paid += diamonds;
        if (tell)
            gate.Push(IPayShopClient::SyncActDiamond, rebate->guid, paid);
    }
}

// A reached stage may still be claimed after the rebate's end, until it closes.
bool PayShopAnswers::ClaimRebate(Guid actid, int orderId) {
    const Ref<PayRebateActivity> rebate =
        Rebates().Find([&](const Ref<PayRebateActivity>& entry) { return entry->guid == actid; });
    if (!rebate || ActivityAnswers::StateAt(*rebate, Clock::Current().LocalNow()) == activity::ActivityState::Close)
        return false;
    const Ref<DBPayRebateItem> stage =
        rebate->rebateList.Find([&](const Ref<DBPayRebateItem>& entry) { return entry->orderid == orderId; });
    const int* paid = db->sumPayDiamond.Find(actid);
    const List<int>* claimed = db->payRebateGetRewardList.Find(actid);
    // With 300 diamonds counted, a stage that asks 300 is paid and one that asks 301 is refused.
    // No count at all refuses too, while a missing claimed list only means that nothing was
    // claimed yet.
    if (!stage || !paid || *paid < stage->num || (claimed && claimed->Contains(orderId)))
        return false;
    List<Reward> rewards;
    for (const Reward& reward : *stage->rewardList)
        rewards.Add(reward);
    if (!server.Get<RewardAnswers>()->Fits(rewards))
        return false;
    // Marked only after the rewards are known to fit, so a refused claim leaves the stage open.
    db->payRebateGetRewardList.GetOrAdd(actid).Add(orderId);
    server.Get<RewardAnswers>()->Grant(rewards);
    return true;
}

} // namespace game::standin
