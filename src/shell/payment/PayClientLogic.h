#pragma once

// An order's road: the game server issues it, the channel's store takes the money, and the pay service verifies and
// settles it. One that a channel reports as paid is stored until then, and handed to the channel again at the player's
// start and on a fixed cycle.

#include "shell/payment/IPayClientLogic.h"
#include "shell/player/PlayerLogicPublic.h"

namespace game {
class IEventHandle;
}

namespace game::pay {

class OrderSaveMgr;
class PaySwitchData;

class PayClientLogic final : public PlayerLogicPublicSingleton<PayClientLogic>, public IPayClientLogic {
public:
    static constexpr std::string_view repeatError = "Game.Pay.PayClientLogic repeat s_singleton error!";

    static constexpr Guid logicGuid{"1F7E7935-CD8C-44BD-9852-18F5770C2963"};

    bool IsOpenPay() const override;
    void ClickShopItem(const ShopItemData& item, Guid orderdId) override;

    /// Has the pay service verify an order. The outcome comes as a push.
    Task<> HandleOrder(Ref<OrderParamBaseInfo> orderParam);
    /// Stores a paid order; null is ignored.
    void PayCallBack(const Ref<OrderParamBaseInfo>& param);

    /// -1 until the pay service has announced itself.
    int PayServerceAppId() const { return payServiceAppid; }

private:
    void Awake() override;
    void OnStart() override;
    void OnDestroy() override;
    void BindPushes(PushTable& pushes) override;

    void StartPurchase(const ShopItemData& item, Guid orderId);
    void ErrorOrderHandle();

    void BuySuc(const Ref<OrderParamBaseInfo>& param);
    void SetPayServiceId(int appid) { payServiceAppid = appid; }
    void HandleOrderCallBack(const Ref<OrderParamBaseInfo>& orderParam);
    void SetPaySwitch(bool isOpen, const std::string& msg);

    int payServiceAppid = -1;
    Ref<PaySwitchData> switchData;
    Ref<OrderSaveMgr> store;
    List<Guid> deleteOrderList; // settled; the next pass takes them out of the store
    Ref<IEventHandle> ErrorOrderTimeHandle;
};

} // namespace game::pay
