#include "shell/payment/PayClientLogic.h"

#include "base/Log.h"
#include "framework/time/TimeMgr.h"
#include "records/pay/PaySwitchData.h"
#include "records/pay/Remote.h"
#include "shell/payment/OrderSaveMgr.h"
#include "shell/payment/Values.h"
#include "shell/platform/PlatformMgrClient.h"
#include "ui/messages/MessageBoxMgr.h"

namespace game::pay {

namespace {

bool IsPending(platform::EOrderStatus status) {
    using enum platform::EOrderStatus;
    return status == ClientCallBack || status == ThirdServerError || status == WaitVerify;
}

} // namespace

void PayClientLogic::Awake() {
    store = New<OrderSaveMgr>();
}

void PayClientLogic::OnStart() {
    ErrorOrderHandle();
    ErrorOrderTimeHandle = TimeMgr::singleton()->AddEvent(Values::Get().ClientErrorOrderCycleTime, TimeMgr::Endless,
                                                          Bind<&PayClientLogic::ErrorOrderHandle>(this));
}

void PayClientLogic::OnDestroy() {
    if (ErrorOrderTimeHandle)
        ErrorOrderTimeHandle->Cancle();
    if (store)
        store->ClearSingleton();
}

void PayClientLogic::BindPushes(PushTable& pushes) {
    pushes.On<&PayClientLogic::BuySuc>(IPayClient::BuySuc);
    pushes.On<&PayClientLogic::SetPayServiceId>(IPayClient::SetPayServiceId);
    pushes.On<&PayClientLogic::HandleOrderCallBack>(IPayClient::HandleOrderCallBack);
    pushes.On<&PayClientLogic::SetPaySwitch>(IPayClient::SetPaySwitch);
}

bool PayClientLogic::IsOpenPay() const {
    return switchData && switchData->isOpen;
}

void PayClientLogic::ClickShopItem(const ShopItemData& item, Guid orderdId) {
    RunGuarded("PayClientLogic ClickShopItem", [&] { StartPurchase(item, orderdId); });
}

void PayClientLogic::StartPurchase(const ShopItemData& item, Guid orderId) {
    if (!switchData)
        return MyLog::LogError("PayClientLogic ClickShopItem switchData==null");
    if (!switchData->isOpen)
        return ShowTip(switchData->msg.str());

    const Ref<PlatformSDK> sdk = FindSdk();
    EClickShopItem.Raise(item);
    // Held strongly: a paid order still has to be sent when another player has been selected meanwhile.
    sdk->PayModel()->SendOrderToServer = std::bind_front(&PayClientLogic::HandleOrder, Ref(this));
    sdk->PayModel()->BuyProduct(orderId, item);
}

Task<> PayClientLogic::HandleOrder(Ref<OrderParamBaseInfo> orderParam) {
    co_await ToApp(payServiceAppid).SendAsync(IPayService::PayVerify, orderParam);
}

void PayClientLogic::PayCallBack(const Ref<OrderParamBaseInfo>& param) {
    if (param)
        store->Save(param);
}

void PayClientLogic::ErrorOrderHandle() {
    if (const Ref<PlatformSDK> sdk = FindSdk(); sdk && sdk->PayModel())
        for (const Ref<OrderParamBaseInfo>& order : store->AllOrder().Values())
            if (order && order->plyid == guid())
                sdk->PayModel()->HandleErrorOrder(order);

    for (const Guid& orderId : std::exchange(deleteOrderList, {}))
        store->Delete(orderId);
}

void PayClientLogic::BuySuc(const Ref<OrderParamBaseInfo>& param) {
    EPaySuc.Raise(param);
    store->Delete(param->orderId);
}

void PayClientLogic::HandleOrderCallBack(const Ref<OrderParamBaseInfo>& orderParam) {
    if (!orderParam)
        MyLog::LogError("PayClientLogic HandleOrderCallBack info==null");
    else if (!IsPending(orderParam->status))
        deleteOrderList.Add(orderParam->orderId);
}

void PayClientLogic::SetPaySwitch(bool isOpen, const std::string& msg) {
    if (!switchData)
        switchData = New<PaySwitchData>();
    switchData->isOpen = isOpen;
    switchData->msg = msg;
}

} // namespace game::pay
