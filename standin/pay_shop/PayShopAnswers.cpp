#include "standin/pay_shop/PayShopAnswers.h"

#include "records/pay_shop/Remote.h"
#include "standin/money/MoneyAnswers.h"
#include "standin/payment/PayAnswers.h"
#include "standin/reward/RewardAnswers.h"

namespace game::standin {

using namespace pay_shop;

constexpr Guid PayShopLogicId{"E6CE8310-9F6E-4055-AED7-C87A9488DA63"};

PayShopAnswers::PayShopAnswers(GameServer& server) : Answers(server), db(Save<PayShopPublicDatas>(PayShopLogicId)) {
    gate.On(IPayShopServer::FetchFirstPayReward, [this] {
        if (db->sumMoney <= Decimal(0) || db->IsFetchFirstPayReward)
            return false;
        db->IsFetchFirstPayReward = true;
        this->server.Get<RewardAnswers>()->Grant(FirstPayReward);
        return true;
    });
    // A stage is paid once; the rebates live in activities, which the stand-in does not run.
    gate.On(IPayShopServer::GetPayRebateReward, [this](Guid actid, int orderId) {
        List<int>& claimed = db->payRebateGetRewardList.GetOrAdd(actid);
        if (claimed.Contains(orderId))
            return false;
        claimed.Add(orderId);
        return true;
    });
    server.Get<PayAnswers>()->onPaid.Add(this, [this](const Ref<platform::OrderParamBaseInfo>& order) {
        const SampleTable& pay = this->server.Table("pay");
        if (!pay.HasRow(order->productId))
            return;
        const bool first = !db->buyList.Contains(order->productId);
        const int diamonds =
            pay.Int(order->productId, "gold_now") + pay.Int(order->productId, first ? "gold_first" : "gold_extra");
        if (first)
            db->buyList.Add(order->productId);
        this->server.Get<MoneyAnswers>()->Add(MoneyAnswers::Currency::RechargeYB, diamonds);
        db->sumMoney = db->sumMoney + order->payMoney;
        gate.Push(IPayShopClient::SetPayMoney, db->sumMoney);
    });
}

void PayShopAnswers::PushOnSelection() {
    gate.Push(IPayShopClient::SetPayMoney, db->sumMoney);
}

} // namespace game::standin
