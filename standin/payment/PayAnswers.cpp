#include "standin/payment/PayAnswers.h"

#include "records/pay/Remote.h"

namespace game::standin {

using namespace pay;

PayAnswers::PayAnswers(GameServer& server) : Answers(server) {
    gate.On(IPayService::PayVerify, [this](const Ref<platform::OrderParamBaseInfo>& order) {
        const auto settled = New<platform::OrderParamBaseInfo>(*order);
        settled->status = platform::EOrderStatus::Finish;
        onPaid.Raise(settled);
        gate.Push(IPayClient::BuySuc, settled);
        return true;
    });
}

void PayAnswers::PushOnSelection() {
    gate.Push(IPayClient::SetPayServiceId, ServiceAppId);
    gate.Push(IPayClient::SetPaySwitch, isOpen, "The store is closed for now.");
}

} // namespace game::standin
