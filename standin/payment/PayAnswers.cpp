/*
 * Answers each payment order as finished, but raises onPaid, where the goods are delivered, only
 * when the order id is new.
 */
#include "standin/payment/PayAnswers.h"

#include "records/pay/Remote.h"

namespace game::standin {

using namespace pay;

PayAnswers::PayAnswers(GameServer& server) : Answers(server) {
    gate.On(IPayService::PayVerify, [this](const Ref<platform::OrderParamBaseInfo>& order) {
        const auto done = New<platform::OrderParamBaseInfo>(*order);
        done->status = platform::EOrderStatus::Finish;
        // Add is false for an id already held; such a repeat gets the callback and never reaches
        // onPaid.
        if (!settled.Add(order->orderId)) {
            gate.Push(IPayClient::HandleOrderCallBack, done);
            return true;
        }
        onPaid.Raise(done);
        gate.Push(IPayClient::BuySuc, done);
        return true;
    });
}

void PayAnswers::PushOnSelection() {
    gate.Push(IPayClient::SetPayServiceId, ServiceAppId);
    gate.Push(IPayClient::SetPaySwitch, isOpen, "The store is closed for now.");
}

} // namespace game::standin
